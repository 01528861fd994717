/*
 * Builds the platform layer's exceptions: each keeps its French message and a UTF-8 copy made
 * once, so what() needs no conversion.
 */
#include "Exceptions.h"

#include "PlatformTexts.h"

#include <utility>

Exception::Exception(QString Message)
    : Text(std::move(Message))
    , Utf8(Text.toUtf8())
{
}

EClipboardException::EClipboardException(QStringView Reason)
    : Exception(lindavo::PlatformTexts::ClipboardCannotBeOpened.arg(Reason))
{
}

EOutOfResources::EOutOfResources()
    : Exception(lindavo::PlatformTexts::OutOfResources.toString())
{
}
