#include "TTextLines.h"

#include "LineText.h"
#include "TStringList.h"

std::size_t TTextLines::Count() const
{
    Refresh();
    return Lines.size();
}

std::u16string_view TTextLines::Get(std::size_t Index) const
{
    Refresh();
    return Lines.at(Index);
}

TObject* TTextLines::GetObject(std::size_t Index) const
{
    Refresh();
    (void)Lines.at(Index);
    return nullptr;
}

void TTextLines::AssignTo(TStringList& List) const
{
    if (!Stale) {
        TStrings::AssignTo(List);
        return;
    }
    struct Release {
        const TTextLines& Lines;
        ~Release() { Lines.ReleaseText(); }
    } ReleaseSnapshot {*this};
    List.Clear();
    lindavo::AddLines(List, SnapshotText());
}

void TTextLines::Invalidate() noexcept
{
    Stale = true;
    std::vector<std::u16string_view>().swap(Lines);
    ReleaseText();
}

void TTextLines::Refresh() const
{
    if (!Stale)
        return;
    Lines = lindavo::ReadLines(SnapshotText());
    Stale = false;
}
