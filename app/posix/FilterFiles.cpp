#include "FilterSystem.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <locale.h>
#include <pthread.h>
#include <thread>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <utility>

namespace lindavo {

namespace {

constexpr std::size_t ChunkSize = 1 << 20;

// The system's words for Error, in the language of the user's messages.
std::string SystemText(int Error)
{
    static const locale_t Messages = ::newlocale(LC_MESSAGES_MASK, "", static_cast<locale_t>(0));
    return Messages ? ::strerror_l(Error, Messages) : std::strerror(Error);
}

FileFailure Failure(int Error)
{
    using Kind = FileFailure::Kind;
    switch (Error) {
    case ENOENT:
        return FileFailure(Kind::Missing);
    case EACCES:
    case EPERM:
        return FileFailure(Kind::Denied);
    case EISDIR:
        return FileFailure(Kind::IsFolder);
    case ENOSPC:
    case EDQUOT:
        return FileFailure(Kind::DiskFull);
    case EPIPE:
        return FileFailure(Kind::ReaderGone);
    case EBADF:
        return FileFailure(Kind::Closed);
    case ELOOP:
        return FileFailure(Kind::LinkLoop);
    default:
        return FileFailure(Kind::Other, SystemText(Error));
    }
}

// An open file, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int Number = -1)
        : Number(Number)
    {
    }
    Descriptor(Descriptor&& Other) noexcept
        : Number(std::exchange(Other.Number, -1))
    {
    }
    Descriptor& operator=(Descriptor&& Other) noexcept
    {
        std::swap(Number, Other.Number);
        return *this;
    }
    ~Descriptor()
    {
        if (Number >= 0)
            ::close(Number);
    }

    int get() const { return Number; }
    // Closes it now, for its error: a file's last write may only fail here.
    int Close() { return ::close(std::exchange(Number, -1)); }

private:
    int Number;
};

std::size_t ReadSome(int File, char* Into, std::size_t Room)
{
    for (;;) {
        const ssize_t N = ::read(File, Into, Room);
        if (N >= 0)
            return static_cast<std::size_t>(N);
        if (errno != EINTR)
            throw Failure(errno);
    }
}

void WriteAll(int File, std::string_view Bytes)
{
    while (!Bytes.empty()) {
        const ssize_t N = ::write(File, Bytes.data(), Bytes.size());
        if (N < 0 && errno == EINTR)
            continue;
        if (N < 0)
            throw Failure(errno);
        Bytes.remove_prefix(static_cast<std::size_t>(N));
    }
}

// SIGINT, SIGTERM and SIGHUP held back while a file is written, so that it
// is never left half written; they take effect once it is whole.
class HeldSignals {
public:
    HeldSignals()
    {
        sigset_t Held;
        sigemptyset(&Held);
        for (const int Signal : {SIGINT, SIGTERM, SIGHUP})
            sigaddset(&Held, Signal);
        ::pthread_sigmask(SIG_BLOCK, &Held, &Before);
    }
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;
    ~HeldSignals() { ::pthread_sigmask(SIG_SETMASK, &Before, nullptr); }

private:
    sigset_t Before;
};

// Copies all of From into File from its start.
void CopyInto(ScratchFile& From, int File)
{
    From.Rewind();
    std::string Buffer(ChunkSize, '\0');
    for (;;) {
        const std::size_t Got = From.Read(Buffer.data(), Buffer.size());
        if (Got == 0)
            return;
        WriteAll(File, std::string_view(Buffer).substr(0, Got));
    }
}

} // namespace

std::vector<std::string> CommandLine(int Count, char** Values)
{
    return std::vector<std::string>(Values + (Count > 0 ? 1 : 0), Values + Count);
}

std::uint64_t KnownSize(const std::string& Name) noexcept
{
    struct stat Info {};
    const int Result = Name == "-" ? ::fstat(STDIN_FILENO, &Info) : ::stat(Name.c_str(), &Info);
    if (Result != 0 || !S_ISREG(Info.st_mode) || Info.st_size <= 0)
        return 0;
    if (Name == "-") {
        const off_t Position = ::lseek(STDIN_FILENO, 0, SEEK_CUR);
        return Position >= 0 && Position < Info.st_size ? static_cast<std::uint64_t>(Info.st_size - Position) : 0;
    }
    return static_cast<std::uint64_t>(Info.st_size);
}

struct InputFile::State {
    Descriptor File;
    int Number = STDIN_FILENO;
};

InputFile::InputFile(const std::string& Name)
    : Own(std::make_unique<State>())
{
    if (Name == "-")
        return;
    Own->File = Descriptor(::open(Name.c_str(), O_RDONLY | O_CLOEXEC));
    if (Own->File.get() < 0)
        throw Failure(errno);
    struct stat Info {};
    if (::fstat(Own->File.get(), &Info) == 0 && S_ISDIR(Info.st_mode))
        throw Failure(EISDIR);
    Own->Number = Own->File.get();
}

InputFile::InputFile(InputFile&&) noexcept = default;
InputFile& InputFile::operator=(InputFile&&) noexcept = default;
InputFile::~InputFile() = default;

std::size_t InputFile::Read(char* Into, std::size_t Room)
{
    return ReadSome(Own->Number, Into, Room);
}

struct ScratchFile::State {
    Descriptor File;
    std::uint64_t Size = 0;
};

ScratchFile::ScratchFile(const std::string& Folder)
    : Own(std::make_unique<State>())
{
    // A file without a name: nothing is left behind, whatever ends the
    // program. Where the file system cannot make one, the name goes at once.
    Own->File = Descriptor(::open(Folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
    if (Own->File.get() >= 0)
        return;
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        throw Failure(errno);
    std::string Name = (std::filesystem::path(Folder) / "lindavo-sort-XXXXXX").string();
    Own->File = Descriptor(::mkostemp(Name.data(), O_CLOEXEC));
    if (Own->File.get() < 0)
        throw Failure(errno);
    ::unlink(Name.c_str());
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
    if (::lseek(Own->File.get(), 0, SEEK_SET) != 0)
        throw Failure(errno);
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
    const long Pages = ::sysconf(_SC_PHYS_PAGES);
    const long Page = ::sysconf(_SC_PAGESIZE);
    return Pages > 0 && Page > 0 ? static_cast<std::uint64_t>(Pages) * static_cast<std::uint64_t>(Page) : 0;
}

std::uint64_t UsableMemory() noexcept
{
    // What the kernel can give without swapping: MemAvailable.
    std::uint64_t Usable = PhysicalMemory();
    if (FILE* Info = std::fopen("/proc/meminfo", "re")) {
        char Line[256];
        unsigned long long KiB = 0;
        while (std::fgets(Line, sizeof Line, Info)) {
            if (std::sscanf(Line, "MemAvailable: %llu kB", &KiB) == 1) {
                Usable = std::min<std::uint64_t>(Usable, std::uint64_t{KiB} << 10);
                break;
            }
        }
        std::fclose(Info);
    }
    // The address space and data limits count what the program has mapped
    // already (its libraries, the collation's data) and what each thread's
    // memory pool reserves (64 MiB): that part is not usable.
    std::uint64_t Mapped = 0;
    if (FILE* Statm = std::fopen("/proc/self/statm", "re")) {
        unsigned long long Pages = 0;
        if (std::fscanf(Statm, "%llu", &Pages) == 1)
            Mapped = Pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
        std::fclose(Statm);
    }
    Mapped += std::uint64_t{std::max(1U, std::thread::hardware_concurrency())} * (std::uint64_t{72} << 20);
    for (const int Resource : {RLIMIT_AS, RLIMIT_DATA}) {
        struct rlimit Limit {};
        if (::getrlimit(Resource, &Limit) == 0 && Limit.rlim_cur != RLIM_INFINITY)
            Usable = std::min<std::uint64_t>(Usable, Limit.rlim_cur > Mapped ? Limit.rlim_cur - Mapped : 0);
    }
    return Usable;
}

std::string DefaultScratchFolder()
{
    const char* Folder = std::getenv("TMPDIR");
    return Folder && *Folder ? Folder : "/tmp";
}

std::optional<std::uint64_t> FreeSpace(const std::string& Folder) noexcept
{
    struct statvfs Info {};
    if (::statvfs(Folder.c_str(), &Info) != 0)
        return std::nullopt;
    return std::uint64_t{Info.f_bavail} * Info.f_frsize;
}

struct Output::State {
    Descriptor File;
    int Number = STDOUT_FILENO;
    // The result while it is made, and the file it goes into.
    std::optional<ScratchFile> Held;
    std::string Target;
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
    return Output(std::make_unique<State>());
}

Output Output::Into(const std::string& Name, const std::string& Folder)
{
    auto Own = std::make_unique<State>();
    // Opened now only to refuse what cannot be written before the work; a
    // file that is not there yet (or a link to one) is made at the end.
    Descriptor Existing(::open(Name.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK));
    if (Existing.get() < 0 && errno != ENOENT)
        throw Failure(errno);
    struct stat Info {};
    if (Existing.get() >= 0 && ::fstat(Existing.get(), &Info) == 0 && !S_ISREG(Info.st_mode)) {
        // A terminal, a pipe or a device has no contents to keep whole.
        const int Flags = ::fcntl(Existing.get(), F_GETFL);
        ::fcntl(Existing.get(), F_SETFL, Flags & ~O_NONBLOCK);
        Own->File = std::move(Existing);
        Own->Number = Own->File.get();
        return Output(std::move(Own));
    }
    if (Existing.get() < 0) {
        // Through a dangling link, the file it names is made.
        std::error_code Ignored;
        std::filesystem::path Target = std::filesystem::weakly_canonical(Name, Ignored);
        const std::filesystem::path Parent = (Target.empty() ? std::filesystem::path(Name) : Target).parent_path();
        const std::string Where = Parent.empty() ? "." : Parent.string();
        if (::access(Where.c_str(), W_OK) != 0)
            throw Failure(errno);
    }
    Own->Held.emplace(Folder);
    Own->Target = Name;
    return Output(std::move(Own));
}

void Output::Write(std::string_view Bytes)
{
    if (Own->Held)
        Own->Held->Write(Bytes);
    else
        WriteAll(Own->Number, Bytes);
}

void Output::Finish()
{
    if (!Own->Held)
        return;
    const HeldSignals Held;
    const std::uint64_t Size = Own->Held->Size();
    // O_CREAT follows a dangling link to make the file it names.
    const int Made = ::open(Own->Target.c_str(), O_WRONLY | O_CLOEXEC | O_CREAT | O_EXCL, 0666);
    const bool New = Made >= 0;
    Descriptor File(New ? Made : ::open(Own->Target.c_str(), O_WRONLY | O_CLOEXEC | O_CREAT, 0666));
    if (File.get() < 0)
        throw Failure(errno);
    struct stat Info {};
    if (::fstat(File.get(), &Info) != 0)
        throw Failure(errno);
    const off_t OldSize = Info.st_size;
    try {
        // Room for the result is taken before the first byte changes; the
        // file holds its old text until then.
        if (Size > static_cast<std::uint64_t>(OldSize)) {
            if (const int Error = ::posix_fallocate(File.get(), OldSize, static_cast<off_t>(Size) - OldSize)) {
                [[maybe_unused]] const int Restored = ::ftruncate(File.get(), OldSize);
                throw Failure(Error);
            }
        }
        CopyInto(*Own->Held, File.get());
        if (::ftruncate(File.get(), static_cast<off_t>(Size)) != 0 || ::fsync(File.get()) != 0 || File.Close() != 0)
            throw Failure(errno);
    } catch (const FileFailure&) {
        if (New)
            ::unlink(Own->Target.c_str());
        throw;
    }
    Own->Held.reset();
}

} // namespace lindavo
