/*
 * Builds the lines lazily: the first Count, Get or GetObject while stale copies the subclass's
 * UTF-16 snapshot into a UTF-8 string, then cuts it into views that point into that string. The
 * snapshot is released right after conversion. Invalidate drops both the views and the string.
 * AssignTo on stale lines gives the converted text straight to the list, without building the
 * views.
 */
#include "TTextLines.h"

#include "LineText.h"
#include "SortFilterUtf8.h"
#include "TStringList.h"

std::size_t TTextLines::Count() const
{
    Refresh();
    return Lines.size();
}

std::string_view TTextLines::Get(std::size_t Index) const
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
    List.SetText(TakeSnapshot());
}

void TTextLines::Invalidate() noexcept
{
    Stale = true;
    // Swapping with empty containers frees their memory, which clear would keep. The views are
    // dropped before the text they point into.
    std::vector<std::string_view>().swap(Lines);
    std::string().swap(Text);
    ReleaseText();
}

std::string TTextLines::TakeSnapshot() const
{
    // Releases the snapshot on every exit, including when the conversion throws.
    struct Release {
        const TTextLines& Lines;
        ~Release() { Lines.ReleaseText(); }
    } ReleaseSnapshot {*this};
    std::string Bytes;
    lindavo::AppendUtf8(SnapshotText(), Bytes, lindavo::SurrogateForms::Kept);
    return Bytes;
}

void TTextLines::Refresh() const
{
    if (!Stale)
        return;
    Text = TakeSnapshot();
    Lines.clear();
    const std::string_view View = Text;
    lindavo::ForEachLine(View, [&](std::size_t Offset, std::size_t Length) { Lines.push_back(View.substr(Offset, Length)); });
    Stale = false;
}
