/*
 * Reads back from the system where a window sits, its client size, its text and its class, for
 * tests to compare with what the form asked for.
 */
#include "FormTesting.h"

#include <ostream>

TBounds PlaceInParent(HWND Window)
{
    RECT Frame;
    GetWindowRect(Window, &Frame);
    // The window rectangle's two corners, mapped from the screen into the parent's client
    // coordinates.
    MapWindowPoints(nullptr, GetParent(Window), reinterpret_cast<POINT*>(&Frame), 2);
    return {Frame.left, Frame.top, Frame.right - Frame.left, Frame.bottom - Frame.top};
}

SIZE ClientSize(HWND Window)
{
    RECT Client;
    GetClientRect(Window, &Client);
    return {Client.right, Client.bottom};
}

std::wstring WindowText(HWND Window)
{
    const LRESULT Length = SendMessageW(Window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring Text(static_cast<std::size_t>(Length) + 1, L'\0');
    const LRESULT Copied =
        SendMessageW(Window, WM_GETTEXT, static_cast<WPARAM>(Text.size()), reinterpret_cast<LPARAM>(Text.data()));
    // Keeps only the copied characters, dropping the slot left for the NUL.
    Text.resize(static_cast<std::size_t>(Copied));
    return Text;
}

std::wstring ClassName(HWND Window)
{
    wchar_t Name[256] = {};
    GetClassNameW(Window, Name, 256);
    return Name;
}

void PrintTo(const TBounds& Bounds, std::ostream* Out)
{
    *Out << "{" << Bounds.Left << ", " << Bounds.Top << ", " << Bounds.Width << ", " << Bounds.Height << "}";
}
