/*
 * Reads a selection owner's pipe in a loop that interleaves compositor events with reads. Before
 * each wait it checks whether the offer was withdrawn and whether the owner's deadline has passed.
 */
#include "WaylandPipe.h"

#include "OwnerDeadline.h"
#include "WaylandQueue.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

std::optional<SelectionRead::Outcome> ReadPipe(WaylandQueue& Queue, int Pipe, std::string& Data,
                                               const std::function<std::optional<SelectionRead::Outcome>()>& Withdrawn)
{
    using Outcome = SelectionRead::Outcome;
    // Each read gets at least 1 MiB of free room, and capacity at least doubles when it grows, so
    // a large text takes few reallocations.
    constexpr std::size_t Step = std::size_t{1} << 20;
    OwnerDeadline Deadline;
    for (;;) {
        if (const std::optional<Outcome> Gone = Withdrawn())
            return Gone;
        if (Deadline.Passed())
            return Outcome::Silent;
        switch (Queue.Wait(Pipe, Deadline.Left())) {
        case WaylandQueue::Woken::Lost:
            return Outcome::NoDisplay;
        case WaylandQueue::Woken::Events:
            continue;
        case WaylandQueue::Woken::Readable:
            break;
        }
        const std::size_t Held = Data.size();
        if (Data.capacity() - Held < Step)
            Data.reserve(std::max(Data.capacity() * 2, Held + Step));
        // The string is grown to its capacity so read writes straight into it, then cut back to
        // what was read; a failed read, with Got negative, adds nothing.
        Data.resize(Data.capacity());
        const ssize_t Got = ::read(Pipe, Data.data() + Held, Data.size() - Held);
        Data.resize(Held + static_cast<std::size_t>(std::max<ssize_t>(Got, 0)));
        // End of file: the whole text is in Data.
        if (Got == 0)
            return std::nullopt;
        if (Got > 0)
            Deadline.Received(static_cast<std::size_t>(Got));
        else if (errno != EINTR && errno != EAGAIN)
            return Outcome::OwnerQuit;
    }
}
