#include "ButtonFocus.h"

#include "Exceptions.h"

#include <commctrl.h>

namespace {

constexpr UINT_PTR SubclassId = 1;

// The window that had the focus when the button was pressed is the
// subclass's data while the button is held down; 0 otherwise.
LRESULT CALLBACK ButtonSubclass(HWND Button, UINT Message, WPARAM WParam, LPARAM LParam, UINT_PTR,
                                DWORD_PTR FocusBefore)
{
    switch (Message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        SetWindowSubclass(Button, &ButtonSubclass, SubclassId, reinterpret_cast<DWORD_PTR>(GetFocus()));
        break;
    case WM_LBUTTONUP: {
        // The click, and any error box it shows, runs inside the release.
        const LRESULT Result = DefSubclassProc(Button, Message, WParam, LParam);
        SetWindowSubclass(Button, &ButtonSubclass, SubclassId, 0);
        const auto Before = reinterpret_cast<HWND>(FocusBefore);
        const HWND Window = GetAncestor(Button, GA_ROOT);
        if (Before && Before != Button && GetFocus() == Button && IsChild(Window, Before))
            SetFocus(Before);
        return Result;
    }
    case WM_NCDESTROY:
        RemoveWindowSubclass(Button, &ButtonSubclass, SubclassId);
        break;
    default:
        break;
    }
    return DefSubclassProc(Button, Message, WParam, LParam);
}

} // namespace

void LeaveFocusOnMouseClick(HWND Button)
{
    if (!SetWindowSubclass(Button, &ButtonSubclass, SubclassId, 0))
        throw EOSError(GetLastError());
}
