#include "Exceptions.h"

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
    wchar_t* Buffer = nullptr;
    const DWORD Length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, Error, 0, reinterpret_cast<wchar_t*>(&Buffer), 0, nullptr);
    const std::unique_ptr<wchar_t, decltype(&LocalFree)> Owned(Buffer, &LocalFree);
    std::wstring Text(Buffer ? Buffer : L"", Buffer ? Length : 0);
    while (!Text.empty() && (Text.back() <= L' ' || Text.back() == L'.'))
        Text.pop_back();
    return Text;
}
