#pragma once

#include "TControl.h"

// A panel: a surface in the button-face colour that holds other controls,
// framed by a raised bevel one pixel wide, showing no text of its own.
class TPanel final : public TControl {
public:
    TPanel(const TComponentLayout& Layout, HWND Parent);

private:
    static LRESULT CALLBACK WindowProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam);
};
