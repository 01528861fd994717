#pragma once

#include "FilterSystem.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace lindavo {

// A failure, with what it happened to.
struct NamedFailure {
    std::string Subject;
    FileFailure Failure;
    bool Writing;
};

// Text that is not UTF-8: the input and the offset of its first bad byte.
struct InvalidInput {
    // A copy: the names it was read from are gone once the failure leaves the sort.
    std::string Name;
    std::uint64_t Offset;
};

// Too little room for the scratch files in Folder.
struct NoScratchRoom {
    std::string Folder;
    std::uint64_t Needed;
    std::uint64_t Free;
};

} // namespace lindavo
