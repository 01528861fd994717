#include "ErrorBox.h"

#include <QFileInfo>
#include <QMessageBox>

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

void ShowErrorBox(const QString& Title, const QString& Message)
{
    QMessageBox Box(QMessageBox::Critical, Title, WithFullStop(Message), QMessageBox::Ok);
    Box.setWindowModality(Qt::ApplicationModal);
    Box.exec();
}
