#include "TButton.h"

#include "TApplication.h"

TButton::TButton(QWidget* Parent)
    : QPushButton(Parent)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &TButton::Click);
}

void TButton::Click()
{
    try {
        emit OnClick(this);
    } catch (...) {
        TApplication::Instance().HandleException(this);
    }
}
