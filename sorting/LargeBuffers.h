#pragma once

#include <cstddef>
#include <limits>
#include <new>
#include <vector>

namespace lindavo {

// Memory for the large buffers of a command over a long text: the line list,
// the sort keys, the text read. Such a buffer is written whole right after it
// is taken, and touching fresh memory page by page is a good part of a
// command's time, so each platform gives large blocks in the way its system
// fills fastest. Blocks go back to the system as soon as they are freed.
void* AllocateLarge(std::size_t Bytes);
void FreeLarge(void* Block, std::size_t Bytes) noexcept;
// For memory about to be written whole (a large block that another allocator
// gave, a string's or the toolkit's, or the next part of one of ours): asks
// the system to fill it in the fastest way it can. Only a hint; nothing
// changes for the block's owner.
void PrepareLargeBlock(void* Block, std::size_t Bytes) noexcept;

// Allocates from the above. Elements made without a value are left
// uninitialised, as they are written before being read.
template <class T>
struct LargeAllocator {
    using value_type = T;

    LargeAllocator() = default;
    template <class U>
    LargeAllocator(const LargeAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t N)
    {
        if (N > std::numeric_limits<std::size_t>::max() / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(AllocateLarge(N * sizeof(T)));
    }
    void deallocate(T* Block, std::size_t N) noexcept { FreeLarge(Block, N * sizeof(T)); }

    template <class U>
    void construct(U* Place) noexcept(noexcept(::new (static_cast<void*>(Place)) U))
    {
        ::new (static_cast<void*>(Place)) U;
    }
    template <class U, class... Args>
    void construct(U* Place, Args&&... Values)
    {
        ::new (static_cast<void*>(Place)) U(static_cast<Args&&>(Values)...);
    }

    template <class U>
    bool operator==(const LargeAllocator<U>&) const noexcept
    {
        return true;
    }
};

template <class T>
using LargeVector = std::vector<T, LargeAllocator<T>>;

} // namespace lindavo
