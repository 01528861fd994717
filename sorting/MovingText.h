#pragma once

#include <string_view>

namespace lindavo {

// A text that lists read in place while its owner may move it: the same
// bytes, at another address (an editing area copies its text aside before
// writing its new text over the old). The owner says where the text now
// stands; readers look here each time, so they must not outlive it.
class MovingText {
public:
    MovingText() = default;
    MovingText(const MovingText&) = delete;
    MovingText& operator=(const MovingText&) = delete;

    std::string_view View() const { return Bytes; }
    // The text is now Bytes: the same bytes moved, or a new text that no
    // list reads yet.
    void Set(std::string_view NewBytes) { Bytes = NewBytes; }

private:
    std::string_view Bytes;
};

} // namespace lindavo
