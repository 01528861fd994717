#include "WindowSetUp.h"

#include <QWidget>
#include <QtTest/QTest>

bool ShowAndExpose(QWidget& Window)
{
    Window.show();
    return QTest::qWaitForWindowExposed(&Window);
}
