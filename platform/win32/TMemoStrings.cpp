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
    const std::u16string Text = lindavo::WriteLines(Source);
    Memo.ReplaceAll(AsWide(Text));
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
