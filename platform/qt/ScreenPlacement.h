#pragma once

class QWidget;

// Shows Window centred on the available area of its screen (its top-left
// corner kept on the screen). The program places it itself, so this holds
// also without a window manager.
void ShowCentredOnScreen(QWidget& Window);
