#pragma once

#include "TControl.h"

#include <functional>

// A push button whose click runs its OnClick handler as one command (the
// busy cursor meanwhile, a failure shown in the application's error box). A
// click with the mouse leaves the focus where it was, so that the keys
// (Ctrl+Z) still reach the editing area; Tab still stops at the button.
class TButton final : public TControl {
public:
    TButton(const TComponentLayout& Layout, HWND Parent);

    std::function<void(TObject* Sender)> OnClick;

    void Notify(WORD Code) override;

private:
    void Click();
};
