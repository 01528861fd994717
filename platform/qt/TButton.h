#pragma once

#include <QPushButton>

// A push button whose click runs its OnClick handlers as one command: the
// busy cursor meanwhile, a failure shown in the application's error box. A
// click with the mouse leaves the focus where it was; Tab reaches the button.
class TButton : public QPushButton {
    Q_OBJECT

public:
    explicit TButton(QWidget* Parent = nullptr);

signals:
    void OnClick(QObject* Sender);

private:
    void Click();
};
