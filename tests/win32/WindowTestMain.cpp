// Runs the window tests inside the application object, which is made only
// when tests run (listing them needs no display).
#include "TApplication.h"

#include "WinApi.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        const INITCOMMONCONTROLSEX Controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&Controls);
        App = std::make_unique<TApplication>(GetModuleHandleW(nullptr));
    }
    void TearDown() override { App.reset(); }

private:
    std::unique_ptr<TApplication> App;
};

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);
    return RUN_ALL_TESTS();
}
