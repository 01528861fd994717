#pragma once

class QWidget;

// Shows Window on the screen and waits until it is drawn there. False when
// it never is.
bool ShowAndExpose(QWidget& Window);
