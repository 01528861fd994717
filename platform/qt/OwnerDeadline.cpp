/*
 * Tracks an owner's last progress; a reader waits at most Left, and Answered or Received push the
 * deadline back.
 */
#include "OwnerDeadline.h"

#include <algorithm>

namespace {

using namespace std::chrono_literals;

constexpr auto WithoutProgress = 2s;
// A pipe's worth of text.
constexpr std::size_t ProgressBytes = std::size_t{64} << 10;

} // namespace

OwnerDeadline::OwnerDeadline()
    : LastProgress(Clock::now())
{
}

void OwnerDeadline::Answered()
{
    LastProgress = Clock::now();
    SinceProgress = 0;
}

void OwnerDeadline::Received(std::size_t Bytes)
{
    SinceProgress += Bytes;
    // Counts add up across calls: 40 KiB then 30 KiB reach 64 KiB, count as progress and reset.
    if (SinceProgress >= ProgressBytes)
        Answered();
}

std::chrono::milliseconds OwnerDeadline::Left() const
{
    const auto Left = std::chrono::ceil<std::chrono::milliseconds>(LastProgress + WithoutProgress - Clock::now());
    return std::max(Left, std::chrono::milliseconds::zero());
}
