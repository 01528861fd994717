#pragma once

#include "TControl.h"

#include <functional>

// A push button whose click runs its OnClick handler. This is where a click
// enters the program's own code, so a failure leaving the handler is caught
// here and shown by the application: exceptions never travel through the
// system's message dispatch.
class TButton final : public TControl {
public:
    TButton(const TComponentLayout& Layout, HWND Parent);

    std::function<void(TObject* Sender)> OnClick;

    void Notify(WORD Code) override;

private:
    void Click();
};
