/*
 * Runs an action while a 5 ms timer reads and closes whichever modal message box is active, so the
 * action can return. It records how that box looked as a SeenBox.
 */
#include "ErrorBoxWatch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QWindow>

std::optional<SeenBox> WatchForErrorBox(const std::function<void()>& Action,
                                        const std::function<void(QMessageBox&)>& WhileShown)
{
    std::optional<SeenBox> Seen;
    // WhileShown may run the event loop, and with it this timer.
    bool Reading = false;
    QTimer Poll;
    Poll.setInterval(5);
    // The timer can only fire while Action spins the event loop, as a modal box's exec does. A box
    // shown without that is never seen.
    QObject::connect(&Poll, &QTimer::timeout, [&] {
        auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!Box || !Box->isVisible() || Reading)
            return;
        Reading = true;
        const QWidget* Owner = Box->parentWidget() ? Box->parentWidget()->window() : nullptr;
        const QWindow* Transient = Box->windowHandle() ? Box->windowHandle()->transientParent() : nullptr;
        // Each box that is read overwrites Seen, so after several boxes only the last one is
        // returned.
        Seen = SeenBox{Box->text(),
                       Box->windowTitle(),
                       Box->icon(),
                       Box->standardButtons(),
                       Box->windowModality(),
                       QApplication::overrideCursor() != nullptr,
                       Owner,
                       Owner && Transient && Transient == Owner->windowHandle(),
                       Box->windowFlags().testFlag(Qt::WindowMinimizeButtonHint)};
        if (WhileShown)
            WhileShown(*Box);
        // OK is pressed when the box has one; otherwise done(0) ends its exec with result 0.
        if (QAbstractButton* Ok = Box->button(QMessageBox::Ok))
            Ok->click();
        else
            Box->done(0);
        Reading = false;
    });
    Poll.start();
    Action();
    return Seen;
}
