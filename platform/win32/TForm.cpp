/*
 * Builds a form's top-level window and the child controls its layout names, owning them in one
 * list. The window procedure finds the form through the user data, set at WM_NCCREATE, and hands
 * messages to HandleMessage. That answers control notifications and places the controls again on
 * resize and dpi changes. It gives the focus back on reactivation and ends the message loop when
 * the main form is destroyed. Sizes are given at 96 dpi and scaled to the current dpi, with the
 * font made again at each change. Once every component is created, Loaded sets the tab order and
 * places them; Show centres the window the first time.
 */
#include "TForm.h"

#include "Exceptions.h"
#include "Placement.h"
#include "TApplication.h"
#include "TButton.h"
#include "TLabel.h"
#include "TMemo.h"
#include "TPanel.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

// Clipping the children keeps the form's background painting off its controls.
constexpr DWORD FormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
// Tab moves on into the controls of its panels.
constexpr DWORD FormExStyle = WS_EX_CONTROLPARENT;

void RegisterFormClass(const std::wstring& Name, WNDPROC Procedure)
{
    WNDCLASSEXW Class{};
    Class.cbSize = sizeof Class;
    // Forms sharing a name reuse the class already registered, so each name is registered once.
    if (GetClassInfoExW(Application->Instance(), Name.c_str(), &Class))
        return;
    Class.lpfnWndProc = Procedure;
    Class.hInstance = Application->Instance();
    Class.hIcon = LoadIconW(Application->Instance(), L"MAINICON");
    // Loaded at the system's small-icon size; if the load fails the field stays null.
    Class.hIconSm = static_cast<HICON>(LoadImageW(Application->Instance(), L"MAINICON", IMAGE_ICON,
                                                  GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    Class.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    Class.lpszClassName = Name.c_str();
    if (!RegisterClassExW(&Class))
        throw EOSError(GetLastError());
}

} // namespace

TForm::TForm(const TFormLayout& Layout)
    : Description(Layout)
{
    // Copied into strings so that the system calls get NUL-terminated text.
    const std::wstring ClassName(Layout.Name);
    const std::wstring Caption(Layout.Caption);
    RegisterFormClass(ClassName, &TForm::WindowProc);
    // this is passed as the creation parameter. WindowProc stores it at WM_NCCREATE, so messages
    // sent during creation already reach the form.
    Window = CreateWindowExW(FormExStyle, ClassName.c_str(), Caption.c_str(), FormStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, Application->Instance(), this);
    if (!Window)
        throw EOSError(GetLastError());
    // The font and the scale follow the dpi of the window's monitor before its size is worked out.
    ChangeDpi(GetDpiForWindow(Window));
    // The client size is scaled, then grown by the frame and title bar: 400 by 300 at 144 dpi
    // becomes 600 by 450 before AdjustWindowRectExForDpi adds them.
    RECT Frame{0, 0, Scale(Layout.ClientWidth), Scale(Layout.ClientHeight)};
    AdjustWindowRectExForDpi(&Frame, FormStyle, FALSE, FormExStyle, CurrentDpi);
    SetWindowPos(Window, nullptr, 0, 0, Frame.right - Frame.left, Frame.bottom - Frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

TForm::~TForm()
{
    // The form takes itself off the application, so the application no longer shows it or owns the
    // error box with it.
    if (Application && Application->MainForm() == this)
        Application->SetMainForm(nullptr);
    if (Window) {
        // The user data is cleared first, so the messages sent during destruction go to
        // DefWindowProcW and not to this object. Window is null when the window was already
        // destroyed.
        SetWindowLongPtrW(Window, GWLP_USERDATA, 0);
        DestroyWindow(Window);
    }
}

TControl& TForm::CreateComponent(const TComponentLayout& Layout)
{
    // A parent named like the form is the form's window. Any other parent must already be created,
    // or FindComponent throws out_of_range, so parents come before their children.
    const HWND Parent = Layout.Parent == Description.Name ? Window : FindComponent(Layout.Parent).Handle();
    std::unique_ptr<TControl> Component;
    switch (Layout.Kind) {
    case TComponentKind::Panel:
        Component = std::make_unique<TPanel>(Layout, Parent);
        break;
    case TComponentKind::Label:
        Component = std::make_unique<TLabel>(Layout, Parent);
        break;
    case TComponentKind::Button:
        Component = std::make_unique<TButton>(Layout, Parent);
        break;
    case TComponentKind::Memo:
        Component = std::make_unique<TMemo>(Layout, Parent);
        break;
    }
    // Each control gets the form's current font. FALSE asks for no redraw, since the control is
    // not placed yet.
    SendMessageW(Component->Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(Font.get()), FALSE);
    Components.push_back(std::move(Component));
    // The reference points at the component on the heap, so it stays valid as the list grows.
    return *Components.back();
}

TControl& TForm::FindComponent(std::wstring_view Name) const
{
    for (const auto& Component : Components) {
        if (Component->Layout().Name == Name)
            return *Component;
    }
    throw std::out_of_range("no component of that name");
}

void TForm::Loaded()
{
    // The focus moves through sibling windows in their z-order.
    std::vector<const TControl*> Order;
    // Components with a negative TabOrder are left where they are in the z-order.
    for (const auto& Component : Components) {
        if (Component->Layout().TabOrder >= 0)
            Order.push_back(Component.get());
    }
    // stable_sort keeps components with equal TabOrder in their creation order.
    std::stable_sort(Order.begin(), Order.end(),
                     [](const TControl* A, const TControl* B) { return A->Layout().TabOrder < B->Layout().TabOrder; });
    // Sending each to the bottom in turn leaves them last, in tab order: A, B, C each sent to the
    // bottom end as ..., A, B, C.
    for (const TControl* Component : Order)
        SetWindowPos(Component->Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Placed only now, once every component exists.
    PlaceComponents();
}

void TForm::Show()
{
    // Centred only the first time; a later Show keeps the place the window was moved to.
    if (!Shown) {
        // Centred on the work area of the screen, title bar kept on it.
        RECT Frame;
        GetWindowRect(Window, &Frame);
        const RECT Work = WorkAreaOf(Window);
        // The work area is both what the window is centred over and what it is kept in.
        const POINT Place = CentredOver(Work, {Frame.right - Frame.left, Frame.bottom - Frame.top}, Work);
        SetWindowPos(Window, nullptr, Place.x, Place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        Shown = true;
    }
    ShowWindow(Window, SW_SHOWNORMAL);
    UpdateWindow(Window);
    if (ActiveControl)
        SetFocus(ActiveControl->Handle());
    else if (const HWND First = GetNextDlgTabItem(Window, nullptr, FALSE))
        SetFocus(First);
}

void TForm::ChangeDpi(unsigned NewDpi)
{
    // A dpi of zero falls back to 96.
    CurrentDpi = NewDpi ? NewDpi : USER_DEFAULT_SCREEN_DPI;
    const std::wstring FontName(Description.FontName);
    HFONT NewFont = CreateFontW(Scale(Description.FontHeight), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                                FontName.c_str());
    if (!NewFont)
        throw EOSError(GetLastError());
    for (const auto& Component : Components)
        SendMessageW(Component->Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(NewFont), TRUE);
    Font.reset(NewFont);
}

void TForm::PlaceComponents()
{
    RECT Client;
    GetClientRect(Window, &Client);
    // What aligned components leave of the client area.
    RECT Free = Client;
    // The moves are batched into one. If a DeferWindowPos call gives null, the remaining
    // components are skipped.
    const HDWP Batch = BeginDeferWindowPos(static_cast<int>(Components.size()));
    HDWP Positions = Batch;
    for (const auto& Component : Components) {
        const TComponentLayout& Layout = Component->Layout();
        const TBounds& B = Layout.Bounds;
        int Left = Scale(B.Left), Top = Scale(B.Top), Width = Scale(B.Width), Height = Scale(B.Height);
        switch (Layout.Align) {
        case TAlign::alNone: {
            const SIZE Adjusted = Component->AdjustedSize(Width, Height);
            Width = Adjusted.cx;
            Height = Adjusted.cy;
            break;
        }
        // Takes the full free width and at most the free height, then shrinks the free area from
        // the top. In a 600-high client, two alTop controls of 50 leave the free top at 100 for an
        // alClient.
        case TAlign::alTop:
            Left = Free.left;
            Top = Free.top;
            Width = Free.right - Free.left;
            Height = std::min<int>(Height, Free.bottom - Free.top);
            Free.top += Height;
            break;
        // Takes all that is left without shrinking it, so a later aligned component would cover
        // the same area.
        case TAlign::alClient:
            Left = Free.left;
            Top = Free.top;
            Width = Free.right - Free.left;
            Height = Free.bottom - Free.top;
            break;
        }
        if (Positions)
            Positions = DeferWindowPos(Positions, Component->Handle(), nullptr, Left, Top, std::max(Width, 0),
                                       std::max(Height, 0), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (Positions)
        EndDeferWindowPos(Positions);
}

LRESULT CALLBACK TForm::WindowProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam)
{
    if (Message == WM_NCCREATE) {
        const auto* Create = reinterpret_cast<const CREATESTRUCTW*>(LParam);
        // lpCreateParams is the form passed to CreateWindowExW.
        auto* Created = static_cast<TForm*>(Create->lpCreateParams);
        // Known from here on, before CreateWindowExW returns it.
        Created->Window = Window;
        SetWindowLongPtrW(Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(Created));
    }
    // Messages that come before WM_NCCREATE, or after the destructor cleared the user data, find
    // no form.
    auto* Form = reinterpret_cast<TForm*>(GetWindowLongPtrW(Window, GWLP_USERDATA));
    if (!Form)
        return DefWindowProcW(Window, Message, WParam, LParam);
    // Exceptions never travel through the system's message dispatch.
    try {
        return Form->HandleMessage(Message, WParam, LParam);
    } catch (...) {
        // The failure is shown here, and the message counts as handled with 0.
        Application->HandleException(Form);
        return 0;
    }
}

LRESULT TForm::HandleMessage(UINT Message, WPARAM WParam, LPARAM LParam)
{
    LRESULT Result = 0;
    // Notifications and label colours for the controls are answered before anything else.
    if (TControl::DispatchFromParent(Message, WParam, LParam, Result))
        return Result;
    switch (Message) {
    case WM_SIZE:
        PlaceComponents();
        return 0;
    case WM_DPICHANGED: {
        // The system suggests where the window goes at its new size.
        ChangeDpi(HIWORD(WParam));
        const auto* Suggested = reinterpret_cast<const RECT*>(LParam);
        SetWindowPos(Window, nullptr, Suggested->left, Suggested->top, Suggested->right - Suggested->left,
                     Suggested->bottom - Suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        // Placed again even when SetWindowPos leaves the size unchanged and sends no WM_SIZE,
        // since the scale has changed.
        PlaceComponents();
        return 0;
    }
    case WM_ACTIVATE:
        // Activated again (once the error box is closed, or back from another
        // program), the system would give the focus to the window itself,
        // where no key does anything: the control that had it gets it back.
        if (LOWORD(WParam) == WA_INACTIVE) {
            // On deactivation the form remembers which of its controls had the focus.
            const HWND Focused = GetFocus();
            if (Focused && IsChild(Window, Focused))
                FocusedControl = Focused;
            return 0;
        }
        // A nonzero HIWORD means the window is minimised, so the default handling takes over.
        if (FocusedControl && IsChild(Window, FocusedControl) && !HIWORD(WParam)) {
            SetFocus(FocusedControl);
            return 0;
        }
        return DefWindowProcW(Window, Message, WParam, LParam);
    case WM_DESTROY:
        // Only the main form ends the loop, and Run then returns 0.
        if (Application->MainForm() == this)
            PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY: {
        // Window is set to null so the destructor does not destroy the window a second time.
        const HWND Destroyed = std::exchange(Window, nullptr);
        return DefWindowProcW(Destroyed, Message, WParam, LParam);
    }
    default:
        return DefWindowProcW(Window, Message, WParam, LParam);
    }
}
