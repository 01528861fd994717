/*
 * Test helpers that show a widget and wait until it is exposed, and that send one widget a
 * drag-enter, drag-move and drop.
 */
#include "WindowSetUp.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QWidget>
#include <QtTest/QTest>

bool ShowAndExpose(QWidget& Window)
{
    Window.show();
    return QTest::qWaitForWindowExposed(&Window);
}

void DropOn(QWidget& Target, const QMimeData& Data, QPoint At)
{
    // All three events come at the same point, with a copy action and the left button, in the
    // order a real drag sends them.
    QDragEnterEvent Enter(At, Qt::CopyAction, &Data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&Target, &Enter);
    QDragMoveEvent Move(At, Qt::CopyAction, &Data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&Target, &Move);
    QDropEvent Drop(At, Qt::CopyAction, &Data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&Target, &Drop);
}
