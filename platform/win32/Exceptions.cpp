#include "Exceptions.h"

#include "SystemError.h"

#include "Texts.h"
#include "WideText.h"

#include <memory>
#include <utility>

Exception::Exception(std::wstring Message)
    : Text(std::move(Message))
    , Utf8(ToUtf8(Text))
{
}

EClipboardException::EClipboardException(std::wstring_view Reason)
    : Exception(Texts::Format(Texts::ClipboardCannotOpen, Reason))
{
}

EOutOfResources::EOutOfResources()
    : Exception(std::wstring(Texts::OutOfResources))
{
}

EOSError::EOSError(DWORD Error)
    : Exception(Texts::Format(Texts::SystemError, SysErrorMessage(Error)))
{
}

std::wstring SysErrorMessage(DWORD Error)
{
    return lindavo::SystemErrorText(Error);
}
