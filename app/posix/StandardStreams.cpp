#include "StandardStreams.h"

#include "SortFilterTexts.h"

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace lindavo {

void PrepareProcess()
{
    // A reader that stops early ends the program quietly, as it does any
    // filter, even when the program was started with the signal ignored.
    std::signal(SIGPIPE, SIG_DFL);
}

const std::string_view UserOrderHelp = SortFilterTexts::UserOrderPosix;

void WriteError(std::string_view Text)
{
    while (!Text.empty()) {
        const ssize_t N = ::write(STDERR_FILENO, Text.data(), Text.size());
        if (N < 0 && errno == EINTR)
            continue;
        // Nowhere left to report a failure to report.
        if (N <= 0)
            return;
        Text.remove_prefix(static_cast<std::size_t>(N));
    }
}

} // namespace lindavo
