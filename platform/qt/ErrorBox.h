#pragma once

#include <QString>

class QWidget;

// The error box's text: Message, with a "." added when it is not empty and
// its last character comes after "." (U+002E).
QString WithFullStop(const QString& Message);

// The application's title from the executable's path: the file name without
// its folder, cut before its first ".", every character after the first in
// lower case.
QString TitleFromExecutable(const QString& ExecutablePath);

// Shows Message (full stop added) in a modal critical box with a single OK
// button, owned by the application's window, and waits until it is closed.
void ShowErrorBox(const QString& Title, const QString& Message);
