#include "FilterSystem.h"

#include "SystemError.h"

#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <climits>
#include <utility>

namespace lindavo {

namespace {

constexpr std::size_t ChunkSize = 1 << 20;
// What one call of the system reads or writes at most.
constexpr DWORD LargestCall = 1U << 30;

std::wstring Wide(std::string_view Text)
{
    if (Text.empty() || Text.size() > INT_MAX)
        return {};
    const int Size = static_cast<int>(Text.size());
    std::wstring Out(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, Text.data(), Size, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, Text.data(), Size, Out.data(), static_cast<int>(Out.size()));
    return Out;
}

std::string Utf8(std::wstring_view Text)
{
    if (Text.empty() || Text.size() > INT_MAX)
        return {};
    const int Size = static_cast<int>(Text.size());
    std::string Out(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, Text.data(), Size, nullptr, 0, nullptr,
                                                                 nullptr)),
                    '\0');
    WideCharToMultiByte(CP_UTF8, 0, Text.data(), Size, Out.data(), static_cast<int>(Out.size()), nullptr, nullptr);
    return Out;
}

FileFailure Failure(DWORD Error)
{
    using Kind = FileFailure::Kind;
    switch (Error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return FileFailure(Kind::Missing);
    case ERROR_ACCESS_DENIED:
        return FileFailure(Kind::Denied);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return FileFailure(Kind::DiskFull);
    // The reading end of a pipe is closed, or closing.
    case ERROR_NO_DATA:
    case ERROR_BROKEN_PIPE:
        return FileFailure(Kind::ReaderGone);
    case ERROR_INVALID_HANDLE:
        return FileFailure(Kind::Closed);
    default:
        SetLastError(Error);
        return FileFailure(Kind::Other, LastErrorText());
    }
}

// An open handle, closed when it goes.
class Handle {
public:
    explicit Handle(HANDLE Value = INVALID_HANDLE_VALUE)
        : Value(Value)
    {
    }
    Handle(Handle&& Other) noexcept
        : Value(std::exchange(Other.Value, INVALID_HANDLE_VALUE))
    {
    }
    Handle& operator=(Handle&& Other) noexcept
    {
        std::swap(Value, Other.Value);
        return *this;
    }
    ~Handle() { Close(); }

    HANDLE get() const { return Value; }
    bool Valid() const { return Value != INVALID_HANDLE_VALUE; }
    bool Close() { return !Valid() || CloseHandle(std::exchange(Value, INVALID_HANDLE_VALUE)); }

private:
    HANDLE Value;
};

// A standard stream, or null when the process was started without it.
HANDLE Standard(DWORD Which)
{
    const HANDLE Stream = GetStdHandle(Which);
    return Stream == INVALID_HANDLE_VALUE ? nullptr : Stream;
}

bool IsConsole(HANDLE Stream)
{
    DWORD Mode = 0;
    return GetConsoleMode(Stream, &Mode);
}

// Text typed at a console comes as UTF-16, whatever its code page; Ctrl+Z
// at the start of a line ends it.
void ReadConsole(HANDLE Console, InputText& Bytes)
{
    std::wstring Typed;
    for (;;) {
        wchar_t Buffer[4096];
        DWORD Got = 0;
        if (!ReadConsoleW(Console, Buffer, static_cast<DWORD>(std::size(Buffer)), &Got, nullptr))
            throw Failure(GetLastError());
        if (Got == 0)
            break;
        const std::size_t From = Typed.size();
        Typed.append(Buffer, Got);
        std::size_t End = Typed.find(L'\x1A', From);
        while (End != std::wstring::npos && End > 0 && Typed[End - 1] != L'\n')
            End = Typed.find(L'\x1A', End + 1);
        if (End != std::wstring::npos) {
            Typed.resize(End);
            break;
        }
    }
    Bytes += Utf8(Typed);
}

void ReadAll(HANDLE Stream, InputText& Bytes)
{
    if (!Stream)
        throw FileFailure(FileFailure::Kind::Closed);
    if (IsConsole(Stream)) {
        ReadConsole(Stream, Bytes);
        return;
    }
    for (;;) {
        const std::size_t Old = Bytes.size();
        const std::size_t Room = std::min<std::size_t>(Bytes.capacity() > Old ? Bytes.capacity() - Old : ChunkSize,
                                                       LargestCall);
        Bytes.resize(Old + Room);
        DWORD Got = 0;
        const BOOL Read = ReadFile(Stream, Bytes.data() + Old, static_cast<DWORD>(Room), &Got, nullptr);
        const DWORD Error = Read ? ERROR_SUCCESS : GetLastError();
        Bytes.resize(Old + Got);
        // A pipe whose writer is done ends like a file.
        if (Error == ERROR_BROKEN_PIPE || (Read && Got == 0))
            return;
        if (!Read)
            throw Failure(Error);
    }
}

void WriteAll(HANDLE Stream, std::string_view Bytes)
{
    while (!Bytes.empty()) {
        DWORD Written = 0;
        const auto Size = static_cast<DWORD>(std::min<std::size_t>(Bytes.size(), LargestCall));
        if (!WriteFile(Stream, Bytes.data(), Size, &Written, nullptr))
            throw Failure(GetLastError());
        Bytes.remove_prefix(Written);
    }
}

// How many bytes at the end of Bytes start a character that is not complete.
std::size_t CutCharacter(std::string_view Bytes)
{
    for (std::size_t Back = 1; Back <= std::min<std::size_t>(3, Bytes.size()); ++Back) {
        const auto Byte = static_cast<unsigned char>(Bytes[Bytes.size() - Back]);
        if ((Byte & 0xC0) == 0x80)
            continue;
        const std::size_t Length = Byte >= 0xF0 ? 4 : Byte >= 0xE0 ? 3 : Byte >= 0xC0 ? 2 : 1;
        return Length > Back ? Back : 0;
    }
    return 0;
}

} // namespace

std::vector<std::string> CommandLine(int, char**)
{
    // The C runtime's arguments come through the ANSI code page, which
    // cannot hold every name; the system's own line is UTF-16.
    int Count = 0;
    wchar_t** Values = CommandLineToArgvW(GetCommandLineW(), &Count);
    std::vector<std::string> Arguments;
    for (int I = 1; I < Count; ++I) {
        // Windows programs answer /? with their help.
        Arguments.push_back(std::wstring_view(Values[I]) == L"/?" ? "--help" : Utf8(Values[I]));
    }
    LocalFree(Values);
    return Arguments;
}

std::uint64_t KnownSize(const std::string& Name) noexcept
{
    if (Name == "-") {
        const HANDLE Input = Standard(STD_INPUT_HANDLE);
        LARGE_INTEGER Size {};
        LARGE_INTEGER Position {};
        if (!Input || GetFileType(Input) != FILE_TYPE_DISK || !GetFileSizeEx(Input, &Size)
            || !SetFilePointerEx(Input, LARGE_INTEGER {}, &Position, FILE_CURRENT) || Position.QuadPart >= Size.QuadPart)
            return 0;
        return static_cast<std::uint64_t>(Size.QuadPart - Position.QuadPart);
    }
    WIN32_FILE_ATTRIBUTE_DATA Data {};
    if (!GetFileAttributesExW(Wide(Name).c_str(), GetFileExInfoStandard, &Data)
        || (Data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return 0;
    return (std::uint64_t {Data.nFileSizeHigh} << 32) | Data.nFileSizeLow;
}

void AppendFile(const std::string& Name, InputText& Bytes)
{
    if (Name == "-") {
        ReadAll(Standard(STD_INPUT_HANDLE), Bytes);
        return;
    }
    const std::wstring Path = Wide(Name);
    Handle File(CreateFileW(Path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!File.Valid()) {
        const DWORD Error = GetLastError();
        // A folder cannot be opened as a file: the system only says "access denied".
        const DWORD Attributes = GetFileAttributesW(Path.c_str());
        if (Attributes != INVALID_FILE_ATTRIBUTES && (Attributes & FILE_ATTRIBUTE_DIRECTORY))
            throw FileFailure(FileFailure::Kind::IsFolder);
        throw Failure(Error);
    }
    ReadAll(File.get(), Bytes);
}

struct Output::State {
    HANDLE Stream = nullptr;
    Handle Owned;
    bool Console = false;
    // The start of a character cut between two writes to a console.
    std::string Cut;
    // The new file while it is written, and the file it is to replace.
    std::wstring Temporary;
    std::wstring Target;

    ~State()
    {
        Owned.Close();
        if (!Temporary.empty())
            DeleteFileW(Temporary.c_str());
    }
};

Output::Output(std::unique_ptr<State> Own)
    : Own(std::move(Own))
{
}

Output::Output(Output&&) noexcept = default;
Output& Output::operator=(Output&&) noexcept = default;
Output::~Output() = default;

Output Output::Standard()
{
    auto Own = std::make_unique<State>();
    Own->Stream = lindavo::Standard(STD_OUTPUT_HANDLE);
    Own->Console = Own->Stream && IsConsole(Own->Stream);
    return Output(std::move(Own));
}

Output Output::Replacing(const std::string& Name)
{
    auto Own = std::make_unique<State>();
    const std::wstring Path = Wide(Name);
    const DWORD Attributes = GetFileAttributesW(Path.c_str());
    if (Attributes != INVALID_FILE_ATTRIBUTES && (Attributes & FILE_ATTRIBUTE_DIRECTORY))
        throw FileFailure(FileFailure::Kind::IsFolder);
    // A device (NUL, CON, a named pipe) has no contents to keep whole.
    if (Handle Existing(CreateFileW(Path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, 0, nullptr));
        Existing.Valid() && GetFileType(Existing.get()) != FILE_TYPE_DISK) {
        Own->Owned = std::move(Existing);
        Own->Stream = Own->Owned.get();
        Own->Console = IsConsole(Own->Stream);
        return Output(std::move(Own));
    }
    const std::size_t Slash = Path.find_last_of(L"\\/:");
    const std::wstring Folder = Slash == std::wstring::npos ? L"" : Path.substr(0, Slash + 1);
    const std::wstring Base = Path.substr(Folder.size());
    for (unsigned Try = 0;; ++Try) {
        std::wstring Temporary = Folder + L"." + Base + L"." + std::to_wstring(GetCurrentProcessId()) + L"-"
            + std::to_wstring(Try) + L".tmp";
        Handle File(CreateFileW(Temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                nullptr));
        if (File.Valid()) {
            Own->Owned = std::move(File);
            Own->Stream = Own->Owned.get();
            Own->Temporary = std::move(Temporary);
            Own->Target = Path;
            return Output(std::move(Own));
        }
        if (const DWORD Error = GetLastError(); Error != ERROR_FILE_EXISTS || Try == 100)
            throw Failure(Error);
    }
}

void Output::Write(std::string_view Bytes)
{
    if (Bytes.empty())
        return;
    if (!Own->Stream)
        throw FileFailure(FileFailure::Kind::Closed);
    if (!Own->Console) {
        WriteAll(Own->Stream, Bytes);
        return;
    }
    // A console shows UTF-16; its code page would garble UTF-8 bytes.
    Own->Cut += Bytes;
    const std::size_t Whole = Own->Cut.size() - CutCharacter(Own->Cut);
    const std::wstring Text = Wide(std::string_view(Own->Cut).substr(0, Whole));
    Own->Cut.erase(0, Whole);
    for (std::size_t Done = 0; Done < Text.size();) {
        DWORD Written = 0;
        const auto Size = static_cast<DWORD>(std::min<std::size_t>(Text.size() - Done, 1 << 15));
        if (!WriteConsoleW(Own->Stream, Text.data() + Done, Size, &Written, nullptr))
            throw Failure(GetLastError());
        Done += Written;
    }
}

void Output::Finish()
{
    if (Own->Temporary.empty())
        return;
    // On disk before it takes the old file's name, so that no crash leaves
    // a name on a file half written.
    if (!FlushFileBuffers(Own->Stream) || !Own->Owned.Close())
        throw Failure(GetLastError());
    Own->Stream = nullptr;
    if (!MoveFileExW(Own->Temporary.c_str(), Own->Target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        throw Failure(GetLastError());
    Own->Temporary.clear();
}

} // namespace lindavo
