/*
 * Builds the platform exceptions' French messages from the shared texts, each keeping a UTF-8 copy
 * for what(), and turns a system error code into its description.
 */
#include "Exceptions.h"

#include "SystemError.h"

#include "PlatformTexts.h"
#include "WideText.h"

#include <memory>
#include <utility>

Exception::Exception(std::wstring Message)
    : Text(std::move(Message))
    , Utf8(ToUtf8(Text))
{
}

EClipboardException::EClipboardException(std::wstring_view Reason)
    : Exception(lindavo::PlatformTexts::Format(lindavo::PlatformTexts::ClipboardCannotOpen, Reason))
{
}

EOutOfResources::EOutOfResources()
    : Exception(std::wstring(lindavo::PlatformTexts::OutOfResources))
{
}

EOSError::EOSError(DWORD Error)
    : Exception(lindavo::PlatformTexts::Format(lindavo::PlatformTexts::SystemError, SysErrorMessage(Error)))
{
}

std::wstring SysErrorMessage(DWORD Error)
{
    return lindavo::SystemErrorText(Error);
}
