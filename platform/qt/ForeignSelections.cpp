#include "ForeignSelections.h"

#include "WaylandSelection.h"
#include "X11Selection.h"

namespace {

using Outcome = SelectionRead::Outcome;

ForeignReader ChooseReader()
{
    if (OnX11()) {
        WatchX11Drops();
        return ForeignReader::X11;
    }
    if (OnWayland())
        return WatchWaylandSelections() ? ForeignReader::DataControl : ForeignReader::XWaylandRelay;
    return ForeignReader::Qt;
}

SelectionRead ReadOnX11(SelectionKind Selection)
{
    SelectionRead Read = ReadX11Selection(Selection);
    // A drag's source that will not give UTF-8 text may give it in the
    // formats it announced with the drag, which Qt reads.
    if (Selection == SelectionKind::Dropped && Read.Result == Outcome::Refused)
        Read.Result = Outcome::NotSeen;
    return Read;
}

SelectionRead ReadThroughXWayland(SelectionKind Selection)
{
    // GNOME's compositor gives drags to Qt's device only.
    if (Selection == SelectionKind::Dropped)
        return {Outcome::NotSeen, {}};
    SelectionRead Read = ReadX11Selection(Selection);
    // An owner on Wayland that closes its pipe without writing cannot be
    // told from one offering an empty text.
    if (Read.Result == Outcome::Text && Read.Text.empty())
        Read.Result = Outcome::Refused;
    if (Read.Result == Outcome::NoDisplay || Read.Result == Outcome::NoText)
        Read.Result = Outcome::NotSeen;
    return Read;
}

} // namespace

ForeignReader SessionReader()
{
    static const ForeignReader Chosen = ChooseReader();
    return Chosen;
}

void WatchForeignSelections()
{
    SessionReader();
}

SelectionRead ReadForeignSelection(SelectionKind Selection)
{
    switch (SessionReader()) {
    case ForeignReader::X11:
        return ReadOnX11(Selection);
    case ForeignReader::DataControl:
        return ReadWaylandSelection(Selection);
    case ForeignReader::XWaylandRelay:
        return ReadThroughXWayland(Selection);
    case ForeignReader::Qt:
        break;
    }
    return {Outcome::NotSeen, {}};
}
