#include "TButton.h"

#include "TApplication.h"

TButton::TButton(const TComponentLayout& Layout, HWND Parent)
    // Neither a default nor a cancel button.
    : TControl(Layout, Parent, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP)
{
}

void TButton::Notify(WORD Code)
{
    if (Code == BN_CLICKED)
        Click();
}

namespace {

// The busy cursor for as long as it lives: a command of a large text takes
// seconds, with no message handled meanwhile.
class BusyCursor {
public:
    BusyCursor()
        : Before(SetCursor(LoadCursorW(nullptr, IDC_WAIT)))
    {
    }
    ~BusyCursor() { SetCursor(Before); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    HCURSOR Before;
};

} // namespace

void TButton::Click()
{
    // The cursor is back before a failure's error box shows.
    try {
        const BusyCursor Busy;
        if (OnClick)
            OnClick(this);
    } catch (...) {
        Application->HandleException(this);
    }
}
