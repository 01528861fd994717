#include "Command.h"

#include "TApplication.h"

#include <QCursor>

#include <malloc.h>

namespace {

// The busy cursor for as long as it lives: a command of a large text takes
// seconds, with no event handled meanwhile.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

void RunCommand(QObject* Sender, const std::function<void()>& Command)
{
    try {
        const BusyCursor Busy;
        Command();
    } catch (...) {
        TApplication::Instance().HandleException(Sender);
    }
    // A command of a large text frees much more than the program keeps
    // between commands: hand it back to the system.
    malloc_trim(0);
}
