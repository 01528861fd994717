#include "ScreenPlacement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

void ShowCentredOnScreen(QWidget& Window)
{
    const QScreen* Screen = Window.screen() ? Window.screen() : QGuiApplication::primaryScreen();
    if (Screen) {
        const QRect Available = Screen->availableGeometry();
        // Centre the whole window, frame included, where the frame is known.
        Window.winId();
        const QMargins Frame = Window.windowHandle()->frameMargins();
        QRect Placed(QPoint(), Window.size().grownBy(Frame));
        Placed.moveCenter(Available.center());
        // On a screen smaller than the window, keep its top-left corner (and
        // so the title bar) on the screen.
        Window.move(std::max(Placed.left(), Available.left()), std::max(Placed.top(), Available.top()));
    }
    Window.show();
}
