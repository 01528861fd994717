#pragma once

#include "TLayout.h"
#include "TObject.h"

#include "WinApi.h"

#include <string>
#include <string_view>

// A component with a window of its own, inside a parent window. It keeps its
// place and size at 96 dpi, as its layout gives them; the form scales them.
class TControl : public TObject {
public:
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    HWND Handle() const { return Window; }
    const TComponentLayout& Layout() const { return Description; }
    std::wstring Caption() const;

    // A notification (the code of a WM_COMMAND) from this control's window.
    virtual void Notify(WORD Code);

    // The size the control takes when its layout, scaled, gives it Width and
    // Height: those, unless it sizes itself to its content.
    virtual SIZE AdjustedSize(int Width, int Height) const;

    // The component behind a window made by TControl, or null.
    static TControl* FromHandle(HWND Window);

    // The parent window's share of WM_COMMAND and WM_CTLCOLORSTATIC for the
    // controls in it: true (and Result) when Message was one of them.
    static bool DispatchFromParent(UINT Message, WPARAM WParam, LPARAM LParam, LRESULT& Result);

protected:
    TControl(const TComponentLayout& Layout, HWND Parent, const wchar_t* WindowClass, DWORD Style, DWORD ExStyle = 0);

private:
    TComponentLayout Description;
    HWND Window;
};
