#include "LargeBuffers.h"

namespace lindavo {

// Windows gives large pages only to accounts granted the right to lock
// memory; other blocks are the C library's, which hands large ones back to
// the system when they are freed.
void* AllocateLarge(std::size_t Bytes)
{
    return ::operator new(Bytes);
}

void FreeLarge(void* Block, std::size_t) noexcept
{
    ::operator delete(Block);
}

void PrepareLargeBlock(void*, std::size_t) noexcept
{
}

} // namespace lindavo
