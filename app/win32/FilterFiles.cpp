#include "FilterSystem.h"

#include "SystemError.h"

#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <atomic>
#include <optional>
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
    std::string Out(
        static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, Text.data(), Size, nullptr, 0, nullptr, nullptr)),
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
    case ERROR_PIPE_NOT_CONNECTED:
        return FileFailure(Kind::ReaderGone);
    case ERROR_CANT_RESOLVE_FILENAME:
    case ERROR_TOO_MANY_LINKS:
        return FileFailure(Kind::LinkLoop);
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
std::string ReadConsole(HANDLE Console)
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
    return Utf8(Typed);
}

// Fills Into with up to Room bytes of Stream; 0 at the end.
std::size_t ReadSome(HANDLE Stream, char* Into, std::size_t Room)
{
    DWORD Got = 0;
    const BOOL Read =
        ReadFile(Stream, Into, static_cast<DWORD>(std::min<std::size_t>(Room, LargestCall)), &Got, nullptr);
    // A pipe whose writer is done ends like a file.
    if (!Read && GetLastError() != ERROR_BROKEN_PIPE)
        throw Failure(GetLastError());
    return Got;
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

// Ctrl+C, Ctrl+Break and the closing of the console held back while a file
// is written, so that it is never left half written; they take effect once
// it is whole.
class HeldInterrupts {
public:
    HeldInterrupts()
    {
        Writing = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        Interrupted = false;
        SetConsoleCtrlHandler(Hold, TRUE);
    }
    HeldInterrupts(const HeldInterrupts&) = delete;
    HeldInterrupts& operator=(const HeldInterrupts&) = delete;
    ~HeldInterrupts()
    {
        SetEvent(Writing);
        SetConsoleCtrlHandler(Hold, FALSE);
        CloseHandle(Writing);
        if (Interrupted)
            ExitProcess(STATUS_CONTROL_C_EXIT);
    }

private:
    static BOOL WINAPI Hold(DWORD Event)
    {
        if (Event == CTRL_C_EVENT || Event == CTRL_BREAK_EVENT) {
            Interrupted = true;
            return TRUE;
        }
        // The system ends the program when this returns: not before the file is whole.
        WaitForSingleObject(Writing, INFINITE);
        return FALSE;
    }

    static inline HANDLE Writing = nullptr;
    static inline std::atomic<bool> Interrupted = false;
};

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
        LARGE_INTEGER Size{};
        LARGE_INTEGER Position{};
        if (!Input || GetFileType(Input) != FILE_TYPE_DISK || !GetFileSizeEx(Input, &Size)
            || !SetFilePointerEx(Input, LARGE_INTEGER{}, &Position, FILE_CURRENT) || Position.QuadPart >= Size.QuadPart)
            return 0;
        return static_cast<std::uint64_t>(Size.QuadPart - Position.QuadPart);
    }
    WIN32_FILE_ATTRIBUTE_DATA Data{};
    if (!GetFileAttributesExW(Wide(Name).c_str(), GetFileExInfoStandard, &Data)
        || (Data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return 0;
    return (std::uint64_t{Data.nFileSizeHigh} << 32) | Data.nFileSizeLow;
}

struct InputFile::State {
    HANDLE Stream = nullptr;
    Handle Owned;
    // What was typed at a console, read at once.
    std::optional<std::string> Typed;
    std::size_t Given = 0;
};

InputFile::InputFile(const std::string& Name)
    : Own(std::make_unique<State>())
{
    if (Name == "-") {
        Own->Stream = Standard(STD_INPUT_HANDLE);
        if (!Own->Stream)
            throw FileFailure(FileFailure::Kind::Closed);
        if (IsConsole(Own->Stream))
            Own->Typed = ReadConsole(Own->Stream);
        return;
    }
    const std::wstring Path = Wide(Name);
    Own->Owned = Handle(CreateFileW(Path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!Own->Owned.Valid()) {
        const DWORD Error = GetLastError();
        // A folder cannot be opened as a file: the system only says "access denied".
        const DWORD Attributes = GetFileAttributesW(Path.c_str());
        if (Attributes != INVALID_FILE_ATTRIBUTES && (Attributes & FILE_ATTRIBUTE_DIRECTORY))
            throw FileFailure(FileFailure::Kind::IsFolder);
        throw Failure(Error);
    }
    Own->Stream = Own->Owned.get();
}

InputFile::InputFile(InputFile&&) noexcept = default;
InputFile& InputFile::operator=(InputFile&&) noexcept = default;
InputFile::~InputFile() = default;

std::size_t InputFile::Read(char* Into, std::size_t Room)
{
    if (Own->Typed) {
        const std::size_t Got = std::min(Room, Own->Typed->size() - Own->Given);
        std::copy_n(Own->Typed->data() + Own->Given, Got, Into);
        Own->Given += Got;
        return Got;
    }
    return ReadSome(Own->Stream, Into, Room);
}

struct ScratchFile::State {
    Handle File;
    std::uint64_t Size = 0;
};

ScratchFile::ScratchFile(const std::string& Folder)
    : Own(std::make_unique<State>())
{
    // The system deletes the file when its handle closes, however the
    // program ends.
    static unsigned Made = 0;
    const std::wstring Base = Wide(Folder) + L"\\lindavo-sort-" + std::to_wstring(GetCurrentProcessId()) + L"-";
    for (;;) {
        const std::wstring Name = Base + std::to_wstring(Made++) + L".tmp";
        Own->File = Handle(CreateFileW(Name.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_DELETE, nullptr,
                                       CREATE_NEW, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
        if (Own->File.Valid())
            return;
        if (GetLastError() != ERROR_FILE_EXISTS)
            throw Failure(GetLastError());
    }
}

ScratchFile::ScratchFile(ScratchFile&&) noexcept = default;
ScratchFile& ScratchFile::operator=(ScratchFile&&) noexcept = default;
ScratchFile::~ScratchFile() = default;

void ScratchFile::Write(std::string_view Bytes)
{
    WriteAll(Own->File.get(), Bytes);
    Own->Size += Bytes.size();
}

void ScratchFile::Rewind()
{
    if (!SetFilePointerEx(Own->File.get(), LARGE_INTEGER{}, nullptr, FILE_BEGIN))
        throw Failure(GetLastError());
}

std::size_t ScratchFile::Read(char* Into, std::size_t Room)
{
    return ReadSome(Own->File.get(), Into, Room);
}

std::uint64_t ScratchFile::Size() const
{
    return Own->Size;
}

std::uint64_t PhysicalMemory() noexcept
{
    MEMORYSTATUSEX Status{};
    Status.dwLength = sizeof Status;
    return GlobalMemoryStatusEx(&Status) ? Status.ullTotalPhys : 0;
}

std::uint64_t UsableMemory() noexcept
{
    MEMORYSTATUSEX Status{};
    Status.dwLength = sizeof Status;
    if (!GlobalMemoryStatusEx(&Status))
        return 0;
    std::uint64_t Usable = std::min(Status.ullAvailPhys, Status.ullAvailVirtual);
    // A job the program runs in may limit its memory.
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION Job{};
    if (QueryInformationJobObject(nullptr, JobObjectExtendedLimitInformation, &Job, sizeof Job, nullptr)) {
        if (Job.BasicLimitInformation.LimitFlags & JOB_OBJECT_LIMIT_PROCESS_MEMORY)
            Usable = std::min<std::uint64_t>(Usable, Job.ProcessMemoryLimit);
        if (Job.BasicLimitInformation.LimitFlags & JOB_OBJECT_LIMIT_JOB_MEMORY)
            Usable = std::min<std::uint64_t>(Usable, Job.JobMemoryLimit);
    }
    return Usable;
}

std::string DefaultScratchFolder()
{
    wchar_t Path[MAX_PATH + 1] = {};
    const DWORD Length = GetTempPathW(MAX_PATH + 1, Path);
    std::wstring Folder(Path, Length > 0 && Length <= MAX_PATH ? Length : 0);
    while (Folder.size() > 3 && (Folder.back() == L'\\' || Folder.back() == L'/'))
        Folder.pop_back();
    return Folder.empty() ? "." : Utf8(Folder);
}

std::optional<std::uint64_t> FreeSpace(const std::string& Folder) noexcept
{
    ULARGE_INTEGER Free{};
    if (!GetDiskFreeSpaceExW(Wide(Folder).c_str(), &Free, nullptr, nullptr))
        return std::nullopt;
    return Free.QuadPart;
}

struct Output::State {
    HANDLE Stream = nullptr;
    Handle Owned;
    bool Console = false;
    // The start of a character cut between two writes to a console.
    std::string Cut;
    // The result while it is made, and the file it goes into.
    std::optional<ScratchFile> Held;
    std::wstring Target;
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

Output Output::Into(const std::string& Name, const std::string& Folder)
{
    auto Own = std::make_unique<State>();
    const std::wstring Path = Wide(Name);
    const DWORD Attributes = GetFileAttributesW(Path.c_str());
    if (Attributes != INVALID_FILE_ATTRIBUTES && (Attributes & FILE_ATTRIBUTE_DIRECTORY))
        throw FileFailure(FileFailure::Kind::IsFolder);
    // Opened now only to refuse what cannot be written before the work; a
    // file that is not there yet is made at the end.
    Handle Existing(CreateFileW(Path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                0, nullptr));
    if (!Existing.Valid() && GetLastError() != ERROR_FILE_NOT_FOUND)
        throw Failure(GetLastError());
    // A device (NUL, CON, a named pipe) has no contents to keep whole.
    if (Existing.Valid() && GetFileType(Existing.get()) != FILE_TYPE_DISK) {
        Own->Owned = std::move(Existing);
        Own->Stream = Own->Owned.get();
        Own->Console = IsConsole(Own->Stream);
        return Output(std::move(Own));
    }
    Own->Held.emplace(Folder);
    Own->Target = Path;
    return Output(std::move(Own));
}

void Output::Write(std::string_view Bytes)
{
    if (Bytes.empty())
        return;
    if (Own->Held) {
        Own->Held->Write(Bytes);
        return;
    }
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
    if (!Own->Held)
        return;
    const HeldInterrupts Held;
    const std::uint64_t Size = Own->Held->Size();
    Handle File(CreateFileW(Own->Target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS, 0, nullptr));
    if (!File.Valid())
        throw Failure(GetLastError());
    const bool New = GetLastError() != ERROR_ALREADY_EXISTS;
    LARGE_INTEGER Old{};
    try {
        if (!GetFileSizeEx(File.get(), &Old))
            throw Failure(GetLastError());
        LARGE_INTEGER End{};
        End.QuadPart = static_cast<LONGLONG>(Size);
        // Room for the result is taken before the first byte changes; the
        // file holds its old text until then.
        if (End.QuadPart > Old.QuadPart) {
            if (!SetFilePointerEx(File.get(), End, nullptr, FILE_BEGIN) || !SetEndOfFile(File.get())) {
                const DWORD Error = GetLastError();
                SetFilePointerEx(File.get(), Old, nullptr, FILE_BEGIN);
                SetEndOfFile(File.get());
                throw Failure(Error);
            }
        }
        if (!SetFilePointerEx(File.get(), LARGE_INTEGER{}, nullptr, FILE_BEGIN))
            throw Failure(GetLastError());
        Own->Held->Rewind();
        std::string Buffer(ChunkSize, '\0');
        while (const std::size_t Got = Own->Held->Read(Buffer.data(), Buffer.size()))
            WriteAll(File.get(), std::string_view(Buffer).substr(0, Got));
        if (!SetFilePointerEx(File.get(), End, nullptr, FILE_BEGIN) || !SetEndOfFile(File.get())
            || !FlushFileBuffers(File.get()) || !File.Close())
            throw Failure(GetLastError());
    } catch (const FileFailure&) {
        File.Close();
        if (New)
            DeleteFileW(Own->Target.c_str());
        throw;
    }
    Own->Held.reset();
}

} // namespace lindavo
