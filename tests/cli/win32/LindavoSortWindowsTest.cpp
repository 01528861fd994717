#include "LindavoSortRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Standard streams in binary mode: a lone LF or Ctrl+Z is data, not text-mode
// conversion or an end of file.
TEST_F(LindavoSortTest, KeepsBytesAsTheyAre)
{
    const Outcome Result = Run("b\x1A\nz\na\n");
    EXPECT_EQ(Result.Status, 0) << Result.Err;
    EXPECT_EQ(Result.Out, "a\r\nb\x1A\r\nz\r\n");
}

} // namespace
