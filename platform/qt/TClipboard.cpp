/*
 * Wraps the desktop clipboard: reads stop at the first NUL, a refused write throws
 * EOutOfResources, and one shared object is made on first use and can be swapped.
 */
#include "TClipboard.h"

#include "DesktopClipboard.h"
#include "Exceptions.h"

#include <utility>

TClipboard::TClipboard(std::unique_ptr<SystemClipboard> System)
    : System(std::move(System))
{
}

std::string TClipboard::AsText()
{
    return PasteText(QClipboard::Clipboard).value_or(std::string());
}

std::optional<std::string> TClipboard::PasteText(QClipboard::Mode Mode) const
{
    std::optional<std::string> Text = System->ReadText(Mode);
    if (Text) {
        // A text "ab", NUL, "cd" pastes as "ab".
        const std::size_t Nul = Text->find('\0');
        if (Nul != std::string::npos)
            Text->resize(Nul);
    }
    return Text;
}

void TClipboard::SetAsText(std::string_view Text)
{
    if (!System->StoreText(Text))
        throw EOutOfResources();
}

namespace {

std::unique_ptr<TClipboard>& TheClipboard()
{
    static std::unique_ptr<TClipboard> Instance;
    return Instance;
}

} // namespace

TClipboard& Clipboard()
{
    std::unique_ptr<TClipboard>& Instance = TheClipboard();
    if (!Instance)
        Instance = std::make_unique<TClipboard>(std::make_unique<DesktopClipboard>());
    return *Instance;
}

std::unique_ptr<TClipboard> SetClipboard(std::unique_ptr<TClipboard> NewClipboard)
{
    // References taken from Clipboard() before the swap still name the returned object, so they
    // last only as long as the caller keeps it.
    return std::exchange(TheClipboard(), std::move(NewClipboard));
}
