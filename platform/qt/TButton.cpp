#include "TButton.h"

#include "Command.h"

TButton::TButton(QWidget* Parent)
    : QPushButton(Parent)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &TButton::Click);
}

void TButton::Click()
{
    RunCommand(this, [this] { emit OnClick(this); });
}
