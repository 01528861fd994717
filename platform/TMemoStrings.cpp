/*
 * Lets a memo serve as a line list: its text is lent, and replaced whole.
 */
#include "TMemoStrings.h"

#include "TMemo.h"

TMemoStrings::TMemoStrings(TMemo& Memo)
    : Memo(Memo)
{
}

std::string_view TMemoStrings::Text() const
{
    return Memo.Utf8Text();
}

void TMemoStrings::SetText(std::size_t Bytes, const TextWriter& Write)
{
    Memo.ReplaceText(Bytes, Write);
}
