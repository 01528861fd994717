// A screen reader announces every control of the window by a name and a role.
#include "TButton.h"
#include "TMemo.h"
#include "Unit1.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>

#include <gtest/gtest.h>

#include <string>

namespace {

QWidget* ControlOf(TForm1& Form, const char* Name)
{
    // findChild searches the form's children by object name and returns null when none has it,
    // which the test then reports.
    return Form.findChild<QWidget*>(QString::fromLatin1(Name));
}

class Accessibility : public ::testing::TestWithParam<std::pair<const char*, QAccessible::Role>> {};

TEST_P(Accessibility, ControlHasANameAndItsRole)
{
    const auto [Name, Role] = GetParam();
    TForm1 Form;
    QWidget* Control = ControlOf(Form, Name);
    ASSERT_NE(Control, nullptr);
    // There may be no accessible interface for a widget, so a null result fails the test before it
    // is used.
    QAccessibleInterface* Accessible = QAccessible::queryAccessibleInterface(Control);
    ASSERT_NE(Accessible, nullptr);
    // Trimming makes a name made only of spaces count as no name.
    EXPECT_FALSE(Accessible->text(QAccessible::Name).trimmed().isEmpty());
    EXPECT_EQ(Accessible->role(), Role);
}

// The generator names each instance after its control, so a failure shows, for example, Button2.
INSTANTIATE_TEST_SUITE_P(Window, Accessibility,
                         ::testing::Values(std::pair{"Label1", QAccessible::StaticText},
                                           std::pair{"Button1", QAccessible::Button},
                                           std::pair{"Button2", QAccessible::Button},
                                           std::pair{"Button3", QAccessible::Button},
                                           std::pair{"Memo1", QAccessible::EditableText}),
                         [](const auto& Info) { return std::string(Info.param.first); });

// A screen reader reads the editing area's text through its text interface.
TEST(AccessibilityOfMemo1, ExposesItsText)
{
    TForm1 Form;
    // The text holds two lines, each ended by CR LF.
    Form.Memo1->ReplaceText(u"poire\r\nabricot\r\n");
    QAccessibleInterface* Accessible = QAccessible::queryAccessibleInterface(Form.Memo1);
    ASSERT_NE(Accessible, nullptr);
    QAccessibleTextInterface* Text = Accessible->textInterface();
    ASSERT_NE(Text, nullptr);
    // Reading from 0 to characterCount takes the whole text, so the check covers both line ends as
    // the memo holds them.
    EXPECT_EQ(Text->text(0, Text->characterCount()).toStdString(), "poire\r\nabricot\r\n");
}

} // namespace
