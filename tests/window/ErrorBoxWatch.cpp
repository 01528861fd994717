#include "ErrorBoxWatch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

std::optional<SeenBox> WatchForErrorBox(const std::function<void()>& Action)
{
    std::optional<SeenBox> Seen;
    QTimer Poll;
    Poll.setInterval(5);
    QObject::connect(&Poll, &QTimer::timeout, [&] {
        auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!Box || !Box->isVisible())
            return;
        Seen = SeenBox{Box->text(), Box->windowTitle(), Box->icon(), Box->standardButtons(), Box->windowModality(),
                       QApplication::overrideCursor() != nullptr};
        if (QAbstractButton* Ok = Box->button(QMessageBox::Ok))
            Ok->click();
        else
            Box->done(0);
    });
    Poll.start();
    Action();
    return Seen;
}
