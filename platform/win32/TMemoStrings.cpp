#include "TMemoStrings.h"

#include "LineText.h"
#include "TMemo.h"
#include "WideText.h"

TMemoStrings::TMemoStrings(TMemo& Memo)
    : Memo(Memo)
{
}

void TMemoStrings::Assign(const TStrings& Source)
{
    std::wstring Text(lindavo::WrittenLength(Source), L'\0');
    lindavo::WriteLinesTo(Source, reinterpret_cast<char16_t*>(Text.data()));
    // As a paste of the text already there, writing the very same text
    // again is no change: no undo step, no redraw.
    if (Text == Memo.Text())
        return;
    Memo.ReplaceAll(Text);
}

void TMemoStrings::ReleaseText() const noexcept
{
    std::wstring().swap(Snapshot);
}

std::u16string_view TMemoStrings::SnapshotText() const
{
    Snapshot = Memo.Text();
    return AsUtf16(Snapshot);
}
