/*
 * Checks the main form against fixed pixel geometry: where each control sits, its caption, fonts,
 * bevel, tab order and icon sizes. The WindowLayout fixture shows and exposes a fresh TForm1 for
 * every test. The parameterised WindowResize suite reuses that fixture and resizes the form
 * through ResizeClient. It checks that panel and memo stretch with the client area while the label
 * and buttons keep their coordinates. A last test without the fixture checks that the form is
 * centred on the screen when shown.
 */
#include "ScreenPlacement.h"
#include "TButton.h"
#include "TMemo.h"
#include "Unit1.h"
#include "WindowSetUp.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class WindowLayout : public ::testing::Test {
protected:
    // A fatal failure in SetUp stops the test body, so no geometry is read from a window that was
    // never exposed.
    void SetUp() override { ASSERT_TRUE(ShowAndExpose(Form)); }

    // Resizes the client area and lets the form lay out its children.
    void ResizeClient(int Width, int Height)
    {
        Form.resize(Width, Height);
        // activate() applies the layout at once; processEvents then delivers the pending resize
        // events so the geometries are final before the caller reads them.
        Form.layout()->activate();
        QCoreApplication::processEvents();
    }

    TForm1 Form;
};

struct Placement {
    const char* Name;
    QRect Geometry; // relative to the parent's client area
    const char* Parent;
    const char* Caption;
};

// The panel is 81 px high at the top and the memo fills the rest from y = 81: 81 + 694 = 775, the
// form's height. The buttons are 75 wide and start 104 px apart (368, 472, 576).
const Placement Placements[] = {
    {"Panel1", {0, 0, 681, 81}, "Form1", ""},          {"Button1", {368, 19, 75, 25}, "Panel1", "Coller"},
    {"Button2", {472, 19, 75, 25}, "Panel1", "Trier"}, {"Button3", {576, 19, 75, 25}, "Panel1", "Copier"},
    {"Memo1", {0, 81, 681, 694}, "Form1", ""},
};

TEST_F(WindowLayout, ControlsSitAtTheirPlacesWithTheirCaptions)
{
    EXPECT_EQ(Form.size(), QSize(681, 775));
    EXPECT_EQ(Form.windowTitle(), "Lindavo");
    for (const Placement& P : Placements) {
        // Names the failing row, since one test covers all placements.
        SCOPED_TRACE(P.Name);
        const auto* Control = Form.findChild<QWidget*>(P.Name);
        ASSERT_NE(Control, nullptr);
        EXPECT_EQ(Control->geometry(), P.Geometry);
        EXPECT_EQ(Control->parentWidget()->objectName(), P.Parent);
        // Caption, default flags and accessible name are only checked for push buttons; the
        // panel's and memo's empty captions go unused.
        if (const auto* Button = qobject_cast<const QPushButton*>(Control)) {
            EXPECT_EQ(Button->text(), P.Caption);
            EXPECT_FALSE(Button->isDefault());
            EXPECT_FALSE(Button->autoDefault());
            EXPECT_FALSE(Button->accessibleName().isEmpty());
        }
    }
    EXPECT_FALSE(Form.Memo1->accessibleName().isEmpty());
    EXPECT_TRUE(Form.Memo1->Text().isEmpty());
}

TEST_F(WindowLayout, PublishedFieldsAreTheLayoutsControls)
{
    EXPECT_EQ(Form.Panel1, Form.findChild<QFrame*>("Panel1"));
    EXPECT_EQ(Form.Label1, Form.findChild<QLabel*>("Label1"));
    EXPECT_EQ(Form.Memo1, Form.findChild<TMemo*>("Memo1"));
    EXPECT_EQ(Form.Button1, Form.findChild<TButton*>("Button1"));
    EXPECT_EQ(Form.Button2, Form.findChild<TButton*>("Button2"));
    EXPECT_EQ(Form.Button3, Form.findChild<TButton*>("Button3"));
}

TEST_F(WindowLayout, LabelShowsItsWholeCaption)
{
    const QLabel& Label = *Form.Label1;
    EXPECT_EQ(Label.text(), "Ce programme trie par ordre alphabétique une liste cde mots");
    EXPECT_EQ(Label.parentWidget(), Form.Panel1);
    EXPECT_EQ(Label.pos(), QPoint(32, 24));
    EXPECT_EQ(Label.height(), 13);
    // 291 px in Tahoma; a wider fallback font makes the label grow, never clip.
    EXPECT_GE(Label.width(), 291);
    EXPECT_GE(Label.width(), QFontMetrics(Label.font()).horizontalAdvance(Label.text()));
    // Where the window font has a narrower face, the caption fits left of Coller.
    QFont Condensed = Form.font();
    Condensed.setStretch(QFont::Condensed);
    // The label and Coller must not overlap only when a condensed face of the form font fits the
    // gap between them. That gap is 368 − 32 = 336 px.
    if (QFontMetrics(Condensed).horizontalAdvance(Label.text()) < Form.Button1->x() - Label.x()) {
        EXPECT_FALSE(Label.geometry().intersects(Form.Button1->geometry()));
    }
    // Qt paints later siblings on top, so an overlapping label must come after Coller in Panel1's
    // children to stay readable.
    if (Label.geometry().intersects(Form.Button1->geometry())) {
        const QObjectList& Stack = Form.Panel1->children();
        EXPECT_GT(Stack.indexOf(Form.Label1), Stack.indexOf(Form.Button1)) << "the caption is hidden under Coller";
    }
    EXPECT_FALSE(Label.accessibleName().isEmpty());
}

TEST_F(WindowLayout, PanelIsARaisedOnePixelBevel)
{
    EXPECT_EQ(Form.Panel1->frameShape(), QFrame::Panel);
    EXPECT_EQ(Form.Panel1->frameShadow(), QFrame::Raised);
    EXPECT_EQ(Form.Panel1->lineWidth(), 1);
    EXPECT_EQ(Form.Panel1->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(Form.Label1->focusPolicy(), Qt::NoFocus);
}

TEST_F(WindowLayout, EveryControlUsesTheWindowFontElevenPixelsHigh)
{
    EXPECT_EQ(Form.font().family(), "Tahoma");
    EXPECT_EQ(Form.font().pixelSize(), 11);
    const QWidget* Controls[] = {Form.Button1, Form.Button2, Form.Button3, Form.Memo1};
    for (const QWidget* Control : Controls) {
        SCOPED_TRACE(Control->objectName().toStdString());
        EXPECT_EQ(Control->font(), Form.font());
    }
    // The label may take a narrower face of the same family to fit its caption.
    EXPECT_EQ(Form.Label1->font().family(), Form.font().family());
    EXPECT_EQ(Form.Label1->font().pixelSize(), 11);
    // The editor draws its text in that font too.
    char Family[256] = {};
    Form.Memo1->SendScintilla(QsciScintillaBase::SCI_STYLEGETFONT, QsciScintillaBase::STYLE_DEFAULT, Family);
    EXPECT_STREQ(Family, "Tahoma");
    const long Hundredths =
        Form.Memo1->SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZEFRACTIONAL, QsciScintillaBase::STYLE_DEFAULT);
    // Scintilla gives the size in hundredths of a point, and points × dpi / 72 gives pixels. For
    // example, 825 at 96 dpi gives 8.25 × 96 / 72 = 11.0 px.
    EXPECT_NEAR(Hundredths / 100.0 * Form.Memo1->logicalDpiY() / 72.0, 11.0, 0.05);
}

TEST_F(WindowLayout, TabGoesThroughTheButtonsThenTheMemo)
{
    // Button1 appears again at the end, so the chain must wrap from Memo1 back to the first
    // button.
    const QWidget* Expected[] = {Form.Button1, Form.Button2, Form.Button3, Form.Memo1, Form.Button1};
    for (std::size_t I = 0; I + 1 < std::size(Expected); ++I) {
        const QWidget* Next = Expected[I]->nextInFocusChain();
        // Skips widgets that take no focus, are hidden, or hand focus to a proxy, leaving only the
        // stops Tab really reaches.
        while (Next->focusPolicy() == Qt::NoFocus || !Next->isVisibleTo(&Form) || Next->focusProxy())
            Next = Next->nextInFocusChain();
        EXPECT_EQ(Next, Expected[I + 1]) << "after " << Expected[I]->objectName().toStdString();
    }
}

TEST_F(WindowLayout, WindowCarriesTheApplicationIcon)
{
    const QList<QSize> Sizes = Form.windowIcon().availableSizes();
    // availableSizes lists the pixmap sizes the icon holds; each of the five squares must be among
    // them.
    for (const int Side : {16, 24, 32, 48, 256})
        EXPECT_TRUE(Sizes.contains(QSize(Side, Side))) << Side << " px";
}

struct ResizeCase {
    const char* Name;
    QSize Client;
};

class WindowResize : public WindowLayout, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(WindowResize, PanelAndMemoFollowTheWindowButtonsStayPut)
{
    const QSize Client = GetParam().Client;
    ResizeClient(Client.width(), Client.height());
    // The later checks assume the form took the requested size. For example, {400, 300} puts the
    // memo at (0, 81, 400, 219).
    ASSERT_EQ(Form.size(), Client);
    EXPECT_EQ(Form.Panel1->geometry(), QRect(0, 0, Client.width(), 81));
    EXPECT_EQ(Form.Memo1->geometry(), QRect(0, 81, Client.width(), Client.height() - 81));
    EXPECT_EQ(Form.Label1->pos(), QPoint(32, 24));
    EXPECT_EQ(Form.Button1->geometry(), QRect(368, 19, 75, 25));
    EXPECT_EQ(Form.Button2->geometry(), QRect(472, 19, 75, 25));
    // Narrower than 651 px, the right-hand part of Copier is hidden, not moved.
    EXPECT_EQ(Form.Button3->geometry(), QRect(576, 19, 75, 25));
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowResize,
                         ::testing::Values(ResizeCase{"NarrowerThanCopier", {600, 775}},
                                           ResizeCase{"NarrowAndLow", {400, 300}},
                                           ResizeCase{"WiderAndTaller", {1000, 900}}, ResizeCase{"Lower", {681, 200}}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// No fixture here: ShowCentredOnScreen has to show the form itself.
TEST(WindowPlacement, ShownCentredOnTheScreenKeepingItsCornerOnIt)
{
    TForm1 Form;
    ShowCentredOnScreen(Form);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
    const QRect Available = Form.screen()->availableGeometry();
    const QRect Placed = Form.frameGeometry();
    EXPECT_TRUE(Form.isVisible());
    EXPECT_EQ(Form.size(), QSize(681, 775));
    // One pixel of slack allows for halving an odd difference in width. When the frame is taller
    // than the work area, its top must sit on the area's top rather than be centred above it.
    EXPECT_LE(std::abs(Placed.center().x() - Available.center().x()), 1);
    if (Placed.height() <= Available.height())
        EXPECT_LE(std::abs(Placed.center().y() - Available.center().y()), 1);
    else
        EXPECT_EQ(Placed.top(), Available.top());
}

} // namespace
