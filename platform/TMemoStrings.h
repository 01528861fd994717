#pragma once

#include "TStrings.h"

class TMemo;

// The lines of a memo (its Lines), as a line list reads and writes them:
// the memo's whole text, and its replacement as one undo step.
class TMemoStrings final : public TStrings {
public:
    explicit TMemoStrings(TMemo& Memo);

    std::string_view Text() const override;
    void SetText(std::size_t Bytes, const TextWriter& Write) override;

private:
    TMemo& Memo;
};
