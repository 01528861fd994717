#pragma once

#include <QPushButton>

// A push button whose click runs its OnClick handlers. This is where a
// click enters the program's own code, so a failure leaving a handler is
// caught here and shown by the application: exceptions never travel
// through Qt's event loop.
class TButton : public QPushButton {
    Q_OBJECT

public:
    explicit TButton(QWidget* Parent = nullptr);

signals:
    void OnClick(QObject* Sender);

private:
    void Click();
};
