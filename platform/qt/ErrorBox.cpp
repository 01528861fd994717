#include "ErrorBox.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QWidget>

QString WithFullStop(const QString& Message)
{
    if (!Message.isEmpty() && Message.back().unicode() > u'.')
        return Message + u'.';
    return Message;
}

QString TitleFromExecutable(const QString& ExecutablePath)
{
    QString Name = QFileInfo(ExecutablePath).fileName();
    const qsizetype Dot = Name.indexOf(u'.');
    if (Dot >= 0)
        Name.truncate(Dot);
    return Name.left(1) + Name.mid(1).toLower();
}

namespace {

// The window the box belongs to: the active one, else the first one shown.
// A box without one is placed anywhere by the compositor and can end up
// behind the window, which, blocked by the box, then looks frozen.
QWidget* OwnerWindow()
{
    if (QWidget* Active = QApplication::activeWindow())
        return Active;
    for (QWidget* Window : QApplication::topLevelWidgets())
        if (Window->isVisible() && !Window->isModal())
            return Window;
    return nullptr;
}

} // namespace

void ShowErrorBox(const QString& Title, const QString& Message)
{
    // A child of its window: Qt makes the box transient for it
    // (WM_TRANSIENT_FOR on X11, xdg_toplevel.set_parent on Wayland), so
    // that window managers and compositors keep the box above it, centre it
    // there and give it no minimise button.
    QMessageBox Box(QMessageBox::Critical, Title, WithFullStop(Message), QMessageBox::Ok, OwnerWindow());
    Box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Box.setWindowModality(Qt::ApplicationModal);
    Box.exec();
}
