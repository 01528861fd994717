#pragma once

#include <QApplication>

// The application object: the Qt application, with the title and the error
// box for failures that leave a click handler.
class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& Argc, char** Argv);

    // The running application object.
    static TApplication& Instance();

    // The executable's name by the title rule.
    QString Title() const;

    // Shows the failure being handled (call it inside a catch block) in the
    // error box; Sender is what the failure came from.
    void HandleException(QObject* Sender);
};
