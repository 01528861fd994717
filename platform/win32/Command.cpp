/*
 * Runs one command under the wait cursor and shows any failure it throws in the application's
 * error box.
 */
#include "Command.h"

#include "TApplication.h"

BusyCursor::BusyCursor()
    : Before(SetCursor(LoadCursorW(nullptr, IDC_WAIT)))
{
}

BusyCursor::~BusyCursor()
{
    SetCursor(Before);
}

void RunCommand(TObject* Sender, const std::function<void()>& Command)
{
    try {
        // Declared inside the try so that the cursor is restored before the error box appears.
        const BusyCursor Busy;
        Command();
    } catch (...) {
        Application->HandleException(Sender);
    }
}
