#pragma once

#include <functional>

class QObject;

// The busy cursor for as long as it lives: a command of a large text takes
// seconds, with no event handled meanwhile.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Runs Command where a user's action enters the program's own code (a
// button's click, the editing area's paste): the busy cursor shows while it
// runs, and a failure leaving it is shown by the application's error box
// once the cursor is back. Exceptions never travel through Qt's event loop.
void RunCommand(QObject* Sender, const std::function<void()>& Command);
