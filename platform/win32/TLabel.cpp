/*
 * Builds the label's static control and widens it to fit its caption, measured in the font the
 * control actually uses.
 */
#include "TLabel.h"

#include <algorithm>

TLabel::TLabel(const TComponentLayout& Layout, HWND Parent)
    // "&" is shown as it is, never as an accelerator.
    : TControl(Layout, Parent, L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX)
{
}

SIZE TLabel::AdjustedSize(int Width, int Height) const
{
    const std::wstring Text = Caption();
    const HDC DC = GetDC(Handle());
    const HGDIOBJ Previous = SelectObject(DC, reinterpret_cast<HGDIOBJ>(SendMessageW(Handle(), WM_GETFONT, 0, 0)));
    SIZE Needed{};
    GetTextExtentPoint32W(DC, Text.c_str(), static_cast<int>(Text.size()), &Needed);
    SelectObject(DC, Previous);
    ReleaseDC(Handle(), DC);
    // Width only grows: a layout width of 40 with a 55-pixel caption gives 55, and the height
    // stays as given.
    return {std::max<LONG>(Width, Needed.cx), Height};
}
