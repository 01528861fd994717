/*
 * Checks, for each kind of exception thrown from an OnClick handler, that the click ends in an
 * error box with the expected French text. It also checks that the handler ran under a wait cursor
 * that is gone again before the box shows, and that a second click on the same button, which does
 * not fail, shows no box. Each FailureCase pairs a throwing function with its expected message,
 * and the connected lambda reaches it through GetParam.
 */
#include "ErrorBoxWatch.h"
#include "Exceptions.h"
#include "TButton.h"

#include <QApplication>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <optional>
#include <stdexcept>

namespace {

using namespace Qt::StringLiterals;

struct FailureCase {
    const char* Name;
    std::function<void()> Fail;
    QString Shown;
};

class ButtonFailure : public ::testing::TestWithParam<FailureCase> {};

// A null override cursor becomes nullopt, so "no override" can be told apart from every shape.
std::optional<Qt::CursorShape> OverrideCursor()
{
    if (const QCursor* Cursor = QApplication::overrideCursor())
        return Cursor->shape();
    return std::nullopt;
}

// Whatever leaves a click handler stops at the button and is shown, after
// the busy cursor of the handler is gone; the button goes on working.
TEST_P(ButtonFailure, IsShownInTheErrorBox)
{
    TButton Button;
    Button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Button));
    QObject* Seen = nullptr;
    std::optional<Qt::CursorShape> CursorInHandler;
    bool Failing = true;
    QObject::connect(&Button, &TButton::OnClick, [&](QObject* Sender) {
        Seen = Sender;
        CursorInHandler = OverrideCursor();
        // Failing is cleared after the first click, so the same connection serves the click that
        // does not fail.
        if (Failing)
            GetParam().Fail();
    });

    // The click uses click() instead of mouse events, so only the signal path is exercised.
    const auto Box = WatchForErrorBox([&] { Button.click(); });
    ASSERT_TRUE(Box.has_value()) << "no error box";
    EXPECT_EQ(Box->Text, GetParam().Shown);
    EXPECT_FALSE(Box->BusyCursor);
    EXPECT_EQ(Seen, &Button);
    EXPECT_EQ(CursorInHandler, Qt::WaitCursor);
    EXPECT_EQ(OverrideCursor(), std::nullopt);

    Failing = false;
    Seen = nullptr;
    CursorInHandler.reset();
    EXPECT_EQ(WatchForErrorBox([&] { Button.click(); }), std::nullopt);
    EXPECT_EQ(Seen, &Button);
    EXPECT_EQ(CursorInHandler, Qt::WaitCursor);
    EXPECT_EQ(OverrideCursor(), std::nullopt);
}

// The expected texts show that a full stop is added and that what() is read as UTF-8. The last
// argument names each instance after its Name.
INSTANTIATE_TEST_SUITE_P(
    Failures, ButtonFailure,
    ::testing::Values(
        FailureCase{"PlatformException", [] { throw EOutOfResources(); }, u"Ressources système insuffisantes."_s},
        FailureCase{"StandardExceptionInUtf8", [] { throw std::length_error("Ligne trop longue pour être comparée"); },
                    u"Ligne trop longue pour être comparée."_s},
        FailureCase{"OutOfMemory", [] { throw std::bad_alloc(); }, u"Mémoire insuffisante."_s},
        FailureCase{"AnythingElse", [] { throw 42; }, u"Erreur inattendue."_s}),
    [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
