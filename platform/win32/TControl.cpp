/*
 * Creates a control's child window and links the window back to its component through the user
 * data. A parent's WM_COMMAND can then reach the component, and WM_CTLCOLORSTATIC is answered for
 * it. Also scales values given at 96 dpi.
 */
#include "TControl.h"

#include "Exceptions.h"
#include "TApplication.h"

int ScaleFrom96(int Value, unsigned Dpi)
{
    // MulDiv rounds to the nearest value: 7 at 120 dpi is 8.75, so it becomes 9.
    return MulDiv(Value, static_cast<int>(Dpi), USER_DEFAULT_SCREEN_DPI);
}

TControl::TControl(const TComponentLayout& Layout, HWND Parent, const wchar_t* WindowClass, DWORD Style, DWORD ExStyle)
    : Description(Layout)
{
    const std::wstring Text(Layout.Caption);
    // Placed and sized by the form once they all exist, at its dpi.
    Window = CreateWindowExW(ExStyle, WindowClass, Text.c_str(), WS_CHILD | WS_VISIBLE | Style, 0, 0, 0, 0, Parent,
                             nullptr, Application->Instance(), nullptr);
    if (!Window)
        throw EOSError(GetLastError());
    // FromHandle reads this back, so it has to be set before any notification from the window is
    // routed.
    SetWindowLongPtrW(Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

std::wstring TControl::Caption() const
{
    // One more than the length, for the NUL that GetWindowTextW writes, then cut to the count it
    // reports.
    std::wstring Text(static_cast<std::size_t>(GetWindowTextLengthW(Window)) + 1, L'\0');
    Text.resize(static_cast<std::size_t>(GetWindowTextW(Window, Text.data(), static_cast<int>(Text.size()))));
    return Text;
}

void TControl::Notify(WORD)
{
}

SIZE TControl::AdjustedSize(int Width, int Height) const
{
    return {Width, Height};
}

TControl* TControl::FromHandle(HWND Window)
{
    return reinterpret_cast<TControl*>(GetWindowLongPtrW(Window, GWLP_USERDATA));
}

bool TControl::DispatchFromParent(UINT Message, WPARAM WParam, LPARAM LParam, LRESULT& Result)
{
    switch (Message) {
    case WM_COMMAND:
        // Menu and accelerator commands carry no control window, so they are left to the caller.
        if (LParam == 0)
            return false;
        if (TControl* Control = FromHandle(reinterpret_cast<HWND>(LParam)))
            Control->Notify(HIWORD(WParam));
        // Counted as handled even when the window has no component, so the parent does not pass it
        // on.
        Result = 0;
        return true;
    case WM_CTLCOLORSTATIC: {
        // Labels show the panel's face through their background.
        const auto DC = reinterpret_cast<HDC>(WParam);
        SetBkMode(DC, TRANSPARENT);
        SetTextColor(DC, GetSysColor(COLOR_WINDOWTEXT));
        Result = reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        return true;
    }
    default:
        return false;
    }
}
