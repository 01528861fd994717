#include "TPanel.h"

#include "Exceptions.h"
#include "TApplication.h"

namespace {

constexpr wchar_t WindowClass[] = L"TPanel";

const wchar_t* RegisteredClass(WNDPROC Procedure)
{
    WNDCLASSEXW Class{};
    Class.cbSize = sizeof Class;
    if (!GetClassInfoExW(Application->Instance(), WindowClass, &Class)) {
        // The bevel runs along the edges: redraw it all when the size changes.
        Class.style = CS_HREDRAW | CS_VREDRAW;
        Class.lpfnWndProc = Procedure;
        Class.hInstance = Application->Instance();
        Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        Class.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        Class.lpszClassName = WindowClass;
        if (!RegisterClassExW(&Class))
            throw EOSError(GetLastError());
    }
    return WindowClass;
}

} // namespace

TPanel::TPanel(const TComponentLayout& Layout, HWND Parent)
    // Tab moves on into the controls it holds.
    : TControl(Layout, Parent, RegisteredClass(&TPanel::WindowProc), WS_CLIPCHILDREN, WS_EX_CONTROLPARENT)
{
}

LRESULT CALLBACK TPanel::WindowProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam)
{
    LRESULT Result = 0;
    if (DispatchFromParent(Message, WParam, LParam, Result))
        return Result;
    if (Message == WM_PAINT) {
        PAINTSTRUCT Paint;
        const HDC DC = BeginPaint(Window, &Paint);
        RECT Edge;
        GetClientRect(Window, &Edge);
        // Raised, one pixel: light along the top and left, shadow along the bottom and right.
        DrawEdge(DC, &Edge, BDR_RAISEDINNER, BF_RECT);
        EndPaint(Window, &Paint);
        return 0;
    }
    return DefWindowProcW(Window, Message, WParam, LParam);
}
