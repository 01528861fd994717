#pragma once

#include <QIcon>

// The application icon MAINICON with every size compiled into the program
// (16, 24, 32, 48 and 256 px), for the window's title bar and the taskbar.
QIcon MainIcon();
