#include "FilterSystem.h"

#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <locale.h>
#include <sys/stat.h>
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

void ReadAll(int File, InputText& Bytes)
{
    for (;;) {
        const std::size_t Old = Bytes.size();
        const std::size_t Room = Bytes.capacity() > Old ? Bytes.capacity() - Old : ChunkSize;
        Bytes.resize(Old + Room);
        const ssize_t N = ::read(File, Bytes.data() + Old, Room);
        Bytes.resize(Old + (N > 0 ? static_cast<std::size_t>(N) : 0));
        if (N < 0 && errno == EINTR)
            continue;
        if (N < 0)
            throw Failure(errno);
        if (N == 0)
            return;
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

mode_t CreationMode()
{
    const mode_t Mask = ::umask(0);
    ::umask(Mask);
    return 0666 & ~Mask;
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

void AppendFile(const std::string& Name, InputText& Bytes)
{
    if (Name == "-") {
        ReadAll(STDIN_FILENO, Bytes);
        return;
    }
    const Descriptor File(::open(Name.c_str(), O_RDONLY | O_CLOEXEC));
    if (File.get() < 0)
        throw Failure(errno);
    struct stat Info {};
    if (::fstat(File.get(), &Info) == 0 && S_ISDIR(Info.st_mode))
        throw Failure(EISDIR);
    ReadAll(File.get(), Bytes);
}

struct Output::State {
    Descriptor File;
    int Number = STDOUT_FILENO;
    // The new file while it is written, and the file it is to replace.
    std::string Temporary;
    std::string Target;

    ~State()
    {
        if (!Temporary.empty())
            ::unlink(Temporary.c_str());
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
    return Output(std::make_unique<State>());
}

Output Output::Replacing(const std::string& Name)
{
    auto Own = std::make_unique<State>();
    // Through a symbolic link, the file it names is replaced.
    std::error_code Ignored;
    std::filesystem::path Target = std::filesystem::weakly_canonical(Name, Ignored);
    if (Target.empty())
        Target = Name;
    struct stat Info {};
    const bool Exists = ::stat(Target.c_str(), &Info) == 0;
    if (Exists && !S_ISREG(Info.st_mode)) {
        if (S_ISDIR(Info.st_mode))
            throw Failure(EISDIR);
        // A terminal, a pipe or a device has no contents to keep whole.
        Own->File = Descriptor(::open(Target.c_str(), O_WRONLY | O_CLOEXEC));
        if (Own->File.get() < 0)
            throw Failure(errno);
        Own->Number = Own->File.get();
        return Output(std::move(Own));
    }
    // A file the user may not write stays as it is, though its folder would
    // let another take its name.
    if (Exists && ::access(Target.c_str(), W_OK) != 0)
        throw Failure(errno);
    std::string Temporary = (Target.parent_path() / ("." + Target.filename().string() + ".lindavo-sort-XXXXXX")).string();
    Own->File = Descriptor(::mkostemp(Temporary.data(), O_CLOEXEC));
    if (Own->File.get() < 0)
        throw Failure(errno);
    Own->Temporary = std::move(Temporary);
    Own->Target = Target.string();
    Own->Number = Own->File.get();
    // The new file gets the old one's permissions, or those of any new file.
    ::fchmod(Own->Number, Exists ? Info.st_mode & 07777 : CreationMode());
    // Only root may give the file to its old owner; anyone else's stays theirs.
    if (Exists && (Info.st_uid != ::geteuid() || Info.st_gid != ::getegid())) {
        [[maybe_unused]] const int Given = ::fchown(Own->Number, Info.st_uid, Info.st_gid);
    }
    return Output(std::move(Own));
}

void Output::Write(std::string_view Bytes)
{
    WriteAll(Own->Number, Bytes);
}

void Output::Finish()
{
    if (Own->Temporary.empty())
        return;
    // On disk before it takes the old file's name, so that no crash leaves
    // a name on a file half written.
    if (::fsync(Own->Number) != 0 || Own->File.Close() != 0)
        throw Failure(errno);
    if (::rename(Own->Temporary.c_str(), Own->Target.c_str()) != 0)
        throw Failure(errno);
    Own->Temporary.clear();
    const std::string Folder = std::filesystem::path(Own->Target).parent_path().string();
    const Descriptor Directory(::open(Folder.empty() ? "." : Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (Directory.get() >= 0)
        ::fsync(Directory.get());
}

} // namespace lindavo
