#include "TButton.h"

#include "Command.h"

TButton::TButton(QWidget* Parent)
    : QPushButton(Parent)
{
    setAutoDefault(false);
    // A click leaves the focus where it was, so that the keys (Ctrl+Z) still
    // reach the editing area; Tab still stops at the button.
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QPushButton::clicked, this, &TButton::Click);
}

void TButton::Click()
{
    RunCommand(this, [this] { emit OnClick(this); });
}
