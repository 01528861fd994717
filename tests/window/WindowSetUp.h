#pragma once

#include <QPoint>

class QMimeData;
class QWidget;

// Shows Window on the screen and waits until it is drawn there. False when
// it never is.
bool ShowAndExpose(QWidget& Window);

// Drags Data over Target and drops it At, as the windowing system delivers
// a drag from elsewhere: Qt's drop events carry no source widget.
void DropOn(QWidget& Target, const QMimeData& Data, QPoint At);
