#pragma once

#include <chrono>
#include <cstddef>

// When another program that hands over its text (the clipboard's owner, a
// drag's source) has failed to answer: 2 seconds without progress. Progress
// is an answer to a request, 64 KiB of text since the last progress, or the
// end of the text, so that an owner that trickles a few bytes at a time
// cannot hold the window. Every reader of every session keeps this rule.
class OwnerDeadline {
public:
    OwnerDeadline();

    // The owner answered a request: its format list, the start of its text.
    void Answered();
    // The owner sent Bytes more of its text.
    void Received(std::size_t Bytes);

    // How long a wait for the owner may last from now: zero once the
    // deadline has passed.
    std::chrono::milliseconds Left() const;
    bool Passed() const { return Left().count() <= 0; }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point LastProgress;
    std::size_t SinceProgress = 0;
};
