// The window as its layout describes it, at 96 dpi and scaled to other
// densities, and how it follows resizing.
#include "FormTesting.h"
#include "TButton.h"
#include "TLabel.h"
#include "TMemo.h"
#include "TPanel.h"
#include "Unit1.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The form is made at the system's density (96 dpi here) and moved to
// another as the system does when the monitor changes.
class Layout : public ::testing::Test {
protected:
    // Does what the system does on a monitor change. It scales the 681 × 775 client area by Dpi /
    // 96 (at 144, MulDiv rounds 1021.5 and 1162.5 to 1022 × 1163), grows it into a frame for that
    // density, and sends WM_DPICHANGED with it as the suggested rectangle.
    void MoveToDpi(unsigned Dpi)
    {
        RECT Frame{0, 0, 0, 0};
        Frame.right = MulDiv(681, static_cast<int>(Dpi), 96);
        Frame.bottom = MulDiv(775, static_cast<int>(Dpi), 96);
        AdjustWindowRectExForDpi(&Frame, GetWindowLongW(Form.Handle(), GWL_STYLE), FALSE,
                                 GetWindowLongW(Form.Handle(), GWL_EXSTYLE), Dpi);
        // The adjusted frame starts at negative coordinates; shifting it puts its top-left corner
        // at 10, 10.
        OffsetRect(&Frame, 10 - Frame.left, 10 - Frame.top);
        SendMessageW(Form.Handle(), WM_DPICHANGED, MAKEWPARAM(Dpi, Dpi), reinterpret_cast<LPARAM>(&Frame));
    }

    // Each test gets a new form, made at the system's density.
    TForm1 Form;
};

// What one density must give: the panel's height, the bounds of the label and buttons within the
// panel, and the fonts' lfHeight.
struct Placement {
    const char* Name;
    unsigned Dpi;
    int PanelHeight;
    TBounds Label1, Button1, Button2, Button3;
    int FontHeight;
};

class LayoutAtDpi : public Layout, public ::testing::WithParamInterface<Placement> {};

TEST_P(LayoutAtDpi, EveryComponentWhereTheLayoutPutsIt)
{
    const Placement& P = GetParam();
    // The 96-dpi case needs no move when the system already runs at 96 dpi. The assertion stops
    // the test if a move did not take.
    if (P.Dpi != Form.Dpi())
        MoveToDpi(P.Dpi);
    ASSERT_EQ(Form.Dpi(), P.Dpi);
    // The client area is what the system gave the window (the screen may be
    // smaller); the panel and the memo share it.
    const SIZE Client = ClientSize(Form.Handle());
    EXPECT_EQ(PlaceInParent(Form.Panel1->Handle()), (TBounds{0, 0, Client.cx, P.PanelHeight}));
    // The label is at least as large as the layout says; a wider font than
    // the layout expected makes it longer so that its whole caption shows.
    const TBounds Label = PlaceInParent(Form.Label1->Handle());
    EXPECT_EQ(Label.Left, P.Label1.Left);
    EXPECT_EQ(Label.Top, P.Label1.Top);
    EXPECT_GE(Label.Width, P.Label1.Width);
    EXPECT_EQ(Label.Height, P.Label1.Height);
    EXPECT_EQ(PlaceInParent(Form.Button1->Handle()), P.Button1);
    EXPECT_EQ(PlaceInParent(Form.Button2->Handle()), P.Button2);
    EXPECT_EQ(PlaceInParent(Form.Button3->Handle()), P.Button3);
    // At 96 dpi with a 681 × 775 client this is {0, 81, 681, 694}.
    EXPECT_EQ(PlaceInParent(Form.Memo1->Handle()), (TBounds{0, P.PanelHeight, Client.cx, Client.cy - P.PanelHeight}));
    // The label, a button and the memo must each carry the scaled Tahoma.
    for (const TControl* Control : {static_cast<TControl*>(Form.Label1), static_cast<TControl*>(Form.Button1),
                                    static_cast<TControl*>(Form.Memo1)}) {
        const auto Font = reinterpret_cast<HFONT>(SendMessageW(Control->Handle(), WM_GETFONT, 0, 0));
        LOGFONTW Description{};
        ASSERT_TRUE(GetObjectW(Font, sizeof Description, &Description));
        EXPECT_EQ(Description.lfHeight, P.FontHeight);
        EXPECT_STREQ(Description.lfFaceName, L"Tahoma");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Densities, LayoutAtDpi,
    ::testing::Values(
        Placement{"At96Dpi", 96, 81, {32, 24, 291, 13}, {368, 19, 75, 25}, {472, 19, 75, 25}, {576, 19, 75, 25}, -11},
        // 1.5 times, halves rounded up.
        Placement{
            "At144Dpi", 144, 122, {48, 36, 437, 20}, {552, 29, 113, 38}, {708, 29, 113, 38}, {864, 29, 113, 38}, -17},
        Placement{
            "At192Dpi", 192, 162, {64, 48, 582, 26}, {736, 38, 150, 50}, {944, 38, 150, 50}, {1152, 38, 150, 50}, -22}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Asks GDI which face the label's font really draws with, so a substituted face shows here even
// when LOGFONT still says Tahoma. The label's width goes into the test report for comparison.
TEST_F(Layout, TheFontDrawnIsTahoma)
{
    const auto Font = reinterpret_cast<HFONT>(SendMessageW(Form.Label1->Handle(), WM_GETFONT, 0, 0));
    const HDC DC = GetDC(Form.Label1->Handle());
    const HGDIOBJ Previous = SelectObject(DC, Font);
    wchar_t Face[LF_FACESIZE] = {};
    GetTextFaceW(DC, LF_FACESIZE, Face);
    SelectObject(DC, Previous);
    ReleaseDC(Form.Label1->Handle(), DC);
    EXPECT_STREQ(Face, L"Tahoma") << "another face stands in for Tahoma";
    RecordProperty("Label1Width", PlaceInParent(Form.Label1->Handle()).Width);
}

TEST_F(Layout, ClientAreaAt96DpiIsTheLayouts)
{
    const SIZE Client = ClientSize(Form.Handle());
    EXPECT_EQ(Client.cx, 681);
    EXPECT_EQ(Client.cy, 775);
}

// The rounding at 144 dpi must leave no trace after coming back: the 96-dpi bounds return exactly,
// and the memo's height is 775 − 81 = 694.
TEST_F(Layout, BackAtTheFirstDensityEverythingIsAsBefore)
{
    MoveToDpi(144);
    MoveToDpi(96);
    EXPECT_EQ(PlaceInParent(Form.Button3->Handle()), (TBounds{576, 19, 75, 25}));
    EXPECT_EQ(PlaceInParent(Form.Memo1->Handle()), (TBounds{0, 81, 681, 694}));
}

// Captions and window classes as the system holds them, and which window parents each control: the
// label and buttons sit in the panel, the memo directly in the form.
TEST_F(Layout, CaptionsAndKinds)
{
    EXPECT_EQ(WindowText(Form.Handle()), L"Lindavo");
    EXPECT_EQ(WindowText(Form.Label1->Handle()), L"Ce programme trie par ordre alphabétique une liste cde mots");
    EXPECT_EQ(WindowText(Form.Button1->Handle()), L"Coller");
    EXPECT_EQ(WindowText(Form.Button2->Handle()), L"Trier");
    EXPECT_EQ(WindowText(Form.Button3->Handle()), L"Copier");
    EXPECT_EQ(WindowText(Form.Panel1->Handle()), L"");
    EXPECT_EQ(WindowText(Form.Memo1->Handle()), L"");
    EXPECT_EQ(ClassName(Form.Memo1->Handle()), L"Edit");
    EXPECT_EQ(GetParent(Form.Label1->Handle()), Form.Panel1->Handle());
    EXPECT_EQ(GetParent(Form.Button1->Handle()), Form.Panel1->Handle());
    EXPECT_EQ(GetParent(Form.Memo1->Handle()), Form.Handle());
}

TEST_F(Layout, ResizableFrameWithSystemMenuAndBoxes)
{
    const LONG Style = GetWindowLongW(Form.Handle(), GWL_STYLE);
    for (const LONG Flag : {WS_THICKFRAME, WS_SYSMENU, WS_MINIMIZEBOX, WS_MAXIMIZEBOX, WS_CAPTION})
        EXPECT_EQ(Style & Flag, Flag);
}

// Style flags are checked one at a time, so a failure names the missing one. A limit of at least
// 0x7FFFFFFE means the edit control's default limit was raised.
TEST_F(Layout, MemoScrollsBothWaysWithoutLimitAndTakesEnter)
{
    const LONG Style = GetWindowLongW(Form.Memo1->Handle(), GWL_STYLE);
    for (const LONG Flag :
         {ES_MULTILINE, ES_WANTRETURN, ES_AUTOVSCROLL, ES_AUTOHSCROLL, WS_VSCROLL, WS_HSCROLL, WS_TABSTOP})
        EXPECT_EQ(Style & Flag, Flag);
    EXPECT_GE(SendMessageW(Form.Memo1->Handle(), EM_GETLIMITTEXT, 0, 0), 0x7FFFFFFE);
    EXPECT_TRUE(GetWindowLongW(Form.Memo1->Handle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
}

TEST_F(Layout, NoButtonIsADefaultButton)
{
    // BS_TYPEMASK isolates the button kind, so a BS_DEFPUSHBUTTON would fail here.
    for (const TButton* Button : {Form.Button1, Form.Button2, Form.Button3})
        EXPECT_EQ(GetWindowLongW(Button->Handle(), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
}

TEST_F(Layout, TabGoesThroughTheButtonsThenTheMemoAndAround)
{
    // The first tab stop is Button1; after the memo, the order wraps back to Button1.
    const HWND Expected[] = {Form.Button1->Handle(), Form.Button2->Handle(), Form.Button3->Handle(),
                             Form.Memo1->Handle(), Form.Button1->Handle()};
    Form.Show();
    HWND Current = GetNextDlgTabItem(Form.Handle(), nullptr, FALSE);
    // Focus itself starts on the memo after Show, whatever the tab order's first stop is.
    EXPECT_EQ(GetFocus(), Form.Memo1->Handle()) << "the keys go to the text from the start";
    // Checks the first four stops; the last step, the wrap, is checked after the loop.
    for (std::size_t I = 0; I + 1 < std::size(Expected); ++I) {
        EXPECT_EQ(Current, Expected[I]) << "step " << I;
        Current = GetNextDlgTabItem(Form.Handle(), Current, FALSE);
    }
    EXPECT_EQ(Current, Expected[std::size(Expected) - 1]);
}

TEST_F(Layout, TabInTheMemoMovesTheFocusAndInsertsNothing)
{
    Form.Show();
    SetFocus(Form.Memo1->Handle());
    MSG Tab{Form.Memo1->Handle(), WM_KEYDOWN, VK_TAB, 0, 0, {}};
    // IsDialogMessageW handles the Tab itself and moves to the wrapped stop, Button1, so the memo
    // never sees the key.
    EXPECT_TRUE(IsDialogMessageW(Form.Handle(), &Tab));
    EXPECT_EQ(GetFocus(), Form.Button1->Handle());
    EXPECT_EQ(WindowText(Form.Memo1->Handle()), L"");
}

TEST_F(Layout, EnterInTheMemoIsTheMemos)
{
    Form.Show();
    SetFocus(Form.Memo1->Handle());
    MSG Enter{Form.Memo1->Handle(), WM_KEYDOWN, VK_RETURN, 0, 0, {}};
    // The memo asks for every key along with Enter, so the dialog does not take it. Once typed,
    // Enter becomes a CR LF pair, giving "a\r\nb".
    const LRESULT Code = SendMessageW(Form.Memo1->Handle(), WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&Enter));
    EXPECT_TRUE(Code & DLGC_WANTALLKEYS);
    SendMessageW(Form.Memo1->Handle(), WM_CHAR, L'a', 0);
    SendMessageW(Form.Memo1->Handle(), WM_CHAR, VK_RETURN, 0);
    SendMessageW(Form.Memo1->Handle(), WM_CHAR, L'b', 0);
    EXPECT_EQ(WindowText(Form.Memo1->Handle()), L"a\r\nb");
}

struct Resize {
    const char* Name;
    SIZE Client;
};

class Resizing : public Layout, public ::testing::WithParamInterface<Resize> {};

TEST_P(Resizing, PanelAndMemoFollowLabelAndButtonsStay)
{
    const SIZE Client = GetParam().Client;
    // Turns the wanted client size into a frame at the form's density.
    RECT Frame{0, 0, Client.cx, Client.cy};
    AdjustWindowRectExForDpi(&Frame, GetWindowLongW(Form.Handle(), GWL_STYLE), FALSE,
                             GetWindowLongW(Form.Handle(), GWL_EXSTYLE), Form.Dpi());
    SetWindowPos(Form.Handle(), nullptr, 0, 0, Frame.right - Frame.left, Frame.bottom - Frame.top,
                 SWP_NOMOVE | SWP_NOZORDER);
    // The system may give a different client size than the one asked for, so the checks use Now.
    const SIZE Now = ClientSize(Form.Handle());
    // The panel stays 81 high unless the client is lower. For example, 681 × 50 gives a 50-high
    // panel and a memo at 50 with height 0.
    EXPECT_EQ(PlaceInParent(Form.Panel1->Handle()), (TBounds{0, 0, Now.cx, std::min<int>(81, Now.cy)}));
    EXPECT_EQ(PlaceInParent(Form.Memo1->Handle()),
              (TBounds{0, std::min<int>(81, Now.cy), Now.cx, std::max<int>(Now.cy - 81, 0)}));
    EXPECT_EQ(PlaceInParent(Form.Button1->Handle()), (TBounds{368, 19, 75, 25}));
    // Narrower than 651 px, the right of "Copier" is hidden; the button does not move.
    EXPECT_EQ(PlaceInParent(Form.Button3->Handle()), (TBounds{576, 19, 75, 25}));
}

INSTANTIATE_TEST_SUITE_P(Sizes, Resizing,
                         ::testing::Values(Resize{"Wider", {1000, 900}}, Resize{"Narrower", {600, 500}},
                                           Resize{"LowerThanThePanel", {681, 50}}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Halving odd sums truncates, hence the tolerance of 1 px. A window taller than the work area
// cannot be centred in it, so that case is skipped.
TEST_F(Layout, FirstShownCentredOnTheScreen)
{
    Form.Show();
    RECT Frame;
    GetWindowRect(Form.Handle(), &Frame);
    MONITORINFO Monitor{};
    Monitor.cbSize = sizeof Monitor;
    GetMonitorInfoW(MonitorFromWindow(Form.Handle(), MONITOR_DEFAULTTOPRIMARY), &Monitor);
    const RECT& Work = Monitor.rcWork;
    if (Frame.bottom - Frame.top > Work.bottom - Work.top)
        GTEST_SKIP() << "screen lower than the window";
    EXPECT_NEAR((Frame.left + Frame.right) / 2, (Work.left + Work.right) / 2, 1);
    EXPECT_NEAR((Frame.top + Frame.bottom) / 2, (Work.top + Work.bottom) / 2, 1);
}

} // namespace
