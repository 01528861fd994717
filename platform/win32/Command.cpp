#include "Command.h"

#include "TApplication.h"

namespace {

// The busy cursor for as long as it lives: a command of a large text takes
// seconds, with no message handled meanwhile.
class BusyCursor {
public:
    BusyCursor()
        : Before(SetCursor(LoadCursorW(nullptr, IDC_WAIT)))
    {
    }
    ~BusyCursor() { SetCursor(Before); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    HCURSOR Before;
};

} // namespace

void RunCommand(TObject* Sender, const std::function<void()>& Command)
{
    try {
        const BusyCursor Busy;
        Command();
    } catch (...) {
        Application->HandleException(Sender);
    }
}
