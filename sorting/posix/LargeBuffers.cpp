#include "LargeBuffers.h"

#include <cstdint>
#include <limits>

#include <sys/mman.h>
#include <unistd.h>

namespace lindavo {

namespace {

// Smaller blocks are the C library's: they are many and short-lived.
constexpr std::size_t MappedFrom = std::size_t{1} << 20;
// Linux backs memory with huge pages of this size (on x86-64) only where a
// program asks for them (the usual "madvise" setting): each then costs one
// fault instead of 512.
constexpr std::size_t HugePageBytes = std::size_t{2} << 20;

std::size_t PageBytes()
{
    static const std::size_t Bytes = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return Bytes;
}

// The part of a block past its last whole huge page is faulted in 4 KiB at a
// time. Where that part is nearly a whole huge page, the block takes one more
// (a sixteenth of the block at most): only what is written of it is taken.
std::size_t MappedLength(std::size_t Bytes)
{
    const std::size_t Page = PageBytes();
    if (Bytes > std::numeric_limits<std::size_t>::max() - HugePageBytes)
        return 0;
    const std::size_t Whole = (Bytes + HugePageBytes - 1) / HugePageBytes * HugePageBytes;
    return Whole - Bytes <= Bytes / 16 ? Whole : (Bytes + Page - 1) / Page * Page;
}

// Fills the pages wholly inside [Begin, End) in one call, which costs about
// half of faulting them in one by one.
void Populate(std::uintptr_t Begin, std::uintptr_t End) noexcept
{
    const std::size_t Page = PageBytes();
    const std::uintptr_t Start = (Begin + Page - 1) / Page * Page;
    const std::uintptr_t Stop = End / Page * Page;
    if (Start < Stop)
        ::madvise(reinterpret_cast<void*>(Start), Stop - Start, MADV_POPULATE_WRITE);
}

} // namespace

void* AllocateLarge(std::size_t Bytes)
{
    if (Bytes < MappedFrom)
        return ::operator new(Bytes);
    const std::size_t Length = MappedLength(Bytes);
    // Only whole huge pages can be huge: the block starts on one, from an
    // area mapped with room to move the start there.
    const std::size_t Slack = Length >= HugePageBytes ? HugePageBytes - PageBytes() : 0;
    if (Length == 0 || Length + Slack < Length)
        throw std::bad_alloc();
    void* const Area = ::mmap(nullptr, Length + Slack, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (Area == MAP_FAILED)
        throw std::bad_alloc();
    auto* const AreaStart = static_cast<std::uint8_t*>(Area);
    if (Slack == 0)
        return AreaStart;
    const std::uintptr_t Address = reinterpret_cast<std::uintptr_t>(AreaStart);
    std::uint8_t* const Start = AreaStart + ((HugePageBytes - Address % HugePageBytes) % HugePageBytes);
    if (Start != AreaStart)
        ::munmap(AreaStart, static_cast<std::size_t>(Start - AreaStart));
    if (std::uint8_t* const AreaEnd = AreaStart + Length + Slack; Start + Length != AreaEnd)
        ::munmap(Start + Length, static_cast<std::size_t>(AreaEnd - (Start + Length)));
    // Without huge pages in the kernel the block is simply made of small ones.
    ::madvise(Start, Length, MADV_HUGEPAGE);
    return Start;
}

void PrepareLargeBlock(void* Block, std::size_t Bytes) noexcept
{
    // Only the whole huge pages inside the block can be huge; the small pages
    // before and after them (under 4 MiB, whatever size the block claims)
    // are filled at once.
    const std::uintptr_t Begin = reinterpret_cast<std::uintptr_t>(Block);
    const std::uintptr_t End = Begin + Bytes;
    const std::uintptr_t Start = (Begin + HugePageBytes - 1) / HugePageBytes * HugePageBytes;
    const std::uintptr_t Stop = End / HugePageBytes * HugePageBytes;
    if (Start >= Stop) {
        Populate(Begin, End);
        return;
    }
    ::madvise(reinterpret_cast<void*>(Start), Stop - Start, MADV_HUGEPAGE);
    Populate(Begin, Start);
    Populate(Stop, End);
}

void FreeLarge(void* Block, std::size_t Bytes) noexcept
{
    if (Bytes < MappedFrom)
        ::operator delete(Block);
    else
        ::munmap(Block, MappedLength(Bytes));
}

} // namespace lindavo
