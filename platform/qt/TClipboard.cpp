#include "TClipboard.h"

#include "DesktopClipboard.h"
#include "Exceptions.h"

#include <utility>

TClipboard::TClipboard(std::unique_ptr<SystemClipboard> System)
    : System(std::move(System))
{
}

QByteArray TClipboard::AsText() const
{
    return PasteText(QClipboard::Clipboard).value_or(QByteArray());
}

std::optional<QByteArray> TClipboard::PasteText(QClipboard::Mode Mode) const
{
    std::optional<QByteArray> Text = System->ReadText(Mode);
    if (Text) {
        const qsizetype Nul = Text->indexOf('\0');
        if (Nul >= 0)
            Text->truncate(Nul);
    }
    return Text;
}

void TClipboard::SetAsText(const QString& Text)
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
    return std::exchange(TheClipboard(), std::move(NewClipboard));
}
