#pragma once

#include "TStrings.h"

#include <cstddef>
#include <string>
#include <string_view>

// An editing area's text in memory, as line lists read and write it. A
// replacement keeps the old text aside, as an editor keeps it for its undo
// step, and spoils the bytes it stood in before the new text is written:
// whatever still reads the old text where Text gave it reads garbage.
class EditorText final : public TStrings {
public:
    explicit EditorText(std::string Initial = {});

    std::string_view Text() const override { return Current; }
    // Throws std::logic_error when Write writes other than Bytes bytes.
    void SetText(std::size_t Bytes, const TextWriter& Write) override;

    // How many replacements were made, and the text the last one replaced.
    int Steps() const { return StepCount; }
    const std::string& Replaced() const { return Held; }

private:
    std::string Current;
    std::string Held;
    int StepCount = 0;
};
