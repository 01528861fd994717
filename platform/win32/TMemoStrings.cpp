#include "TMemoStrings.h"

#include "LineText.h"
#include "TMemo.h"
#include "WideText.h"

TMemoStrings::TMemoStrings(TMemo& Memo)
    : Memo(Memo)
{
}

std::size_t TMemoStrings::Count() const
{
    Refresh();
    return Lines.size();
}

std::u16string_view TMemoStrings::Get(std::size_t Index) const
{
    Refresh();
    return Lines.at(Index);
}

TObject* TMemoStrings::GetObject(std::size_t Index) const
{
    Refresh();
    (void)Lines.at(Index);
    return nullptr;
}

void TMemoStrings::Assign(const TStrings& Source)
{
    const std::u16string Text = lindavo::WriteLines(Source);
    Memo.ReplaceAll(AsWide(Text));
}

void TMemoStrings::Invalidate() noexcept
{
    Stale = true;
}

void TMemoStrings::Refresh() const
{
    if (!Stale)
        return;
    Snapshot = Memo.Text();
    Lines = lindavo::ReadLines(AsUtf16(Snapshot));
    Stale = false;
}
