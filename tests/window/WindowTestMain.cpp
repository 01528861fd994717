#include "TApplication.h"

#include <gtest/gtest.h>

// The window's tests run inside the application object, as the program does.
// Listing the tests needs no display.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    TApplication Application(argc, argv);
    return RUN_ALL_TESTS();
}
