#include "TTextLines.h"

#include "LineText.h"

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
