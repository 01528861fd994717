/*
 * A push button that turns its BN_CLICKED notification into a call of its OnClick handler, run as
 * one command.
 */
#include "TButton.h"

#include "Command.h"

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

void TButton::Click()
{
    RunCommand(this, [this] {
        // A button without a handler does nothing on a click.
        if (OnClick)
            OnClick(this);
    });
}
