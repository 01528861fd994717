#pragma once

#include "TControl.h"

#include <functional>

// A push button whose click runs its OnClick handler as one command (the
// busy cursor meanwhile, a failure shown in the application's error box).
class TButton final : public TControl {
public:
    TButton(const TComponentLayout& Layout, HWND Parent);

    std::function<void(TObject* Sender)> OnClick;

    void Notify(WORD Code) override;

private:
    void Click();
};
