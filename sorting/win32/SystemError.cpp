/*
 * Turns system error codes into text: SystemErrorText asks the system for its message and trims
 * it, and LastErrorText applies it to the last error, converting the text to UTF-8 or falling back
 * to the bare code.
 */
#include "SystemError.h"

#include <memory>
#include <string_view>

namespace lindavo {

namespace {

struct FreeLocal {
    void operator()(wchar_t* Text) const { LocalFree(Text); }
};

std::string Utf8(std::wstring_view Text)
{
    if (Text.empty())
        return {};
    // The first call only measures the UTF-8 length; the second writes into a string of that size.
    const int Size =
        WideCharToMultiByte(CP_UTF8, 0, Text.data(), static_cast<int>(Text.size()), nullptr, 0, nullptr, nullptr);
    std::string Out(static_cast<std::size_t>(Size > 0 ? Size : 0), '\0');
    if (Size > 0)
        WideCharToMultiByte(CP_UTF8, 0, Text.data(), static_cast<int>(Text.size()), Out.data(), Size, nullptr, nullptr);
    return Out;
}

} // namespace

std::wstring SystemErrorText(DWORD Code)
{
    wchar_t* Buffer = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and writes its address into Buffer; Owner
    // releases it with LocalFree.
    const DWORD Length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, Code, 0, reinterpret_cast<wchar_t*>(&Buffer), 0, nullptr);
    const std::unique_ptr<wchar_t, FreeLocal> Owner(Buffer);
    std::wstring_view Text(Buffer ? Buffer : L"", Buffer ? Length : 0);
    while (!Text.empty() && (Text.back() <= L' ' || Text.back() == L'.'))
        Text.remove_suffix(1);
    return std::wstring(Text);
}

std::string LastErrorText()
{
    // The code is read first, before any other call can replace it.
    const DWORD Code = GetLastError();
    const std::wstring Text = SystemErrorText(Code);
    // A code the system cannot describe is still worth naming.
    if (Text.empty())
        return "erreur " + std::to_string(Code);
    return Utf8(Text);
}

} // namespace lindavo
