#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

// Where a writer hands on the text it writes, piece by piece, in UTF-8.
using TextSink = std::function<void(std::string_view Piece)>;

// Writes a new text to Out. Held is the text being replaced: the very bytes
// TStrings::Text gave, where they now stand (an editing area keeps them for
// its undo step while it writes over its own). Whatever was read in place
// from Text is read again from Held.
using TextWriter = std::function<void(std::string_view Held, const TextSink& Out)>;

// The text of an editing area as a line list reads and writes it (a memo's
// Lines): viewed where it is held, and replaced whole from a writer.
class TStrings {
public:
    virtual ~TStrings() = default;

    // The whole text in UTF-8 (an editor may also hold bytes that are not),
    // every line break as held; valid until the text changes. Reading it
    // changes nothing, the undo history included.
    virtual std::string_view Text() const = 0;
    // Makes the text Write writes, Bytes in all, the whole text, as one undo
    // step and one redraw.
    virtual void SetText(std::size_t Bytes, const TextWriter& Write) = 0;

protected:
    TStrings() = default;
    TStrings(const TStrings&) = default;
    TStrings& operator=(const TStrings&) = default;
};
