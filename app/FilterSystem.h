#pragma once

// What lindavo-sort asks of the system, the same on every platform: its
// arguments, the files it reads, where it writes, and the order a language
// name stands for. posix/ and win32/ each have their own.

#include "FilterOptions.h"
#include "LargeBuffers.h"
#include "LineCollation.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lindavo {

// The text read: the largest buffer of a run, written whole as it is read.
using InputText = std::basic_string<char, std::char_traits<char>, LargeAllocator<char>>;

// The program's arguments, without its name, in UTF-8.
std::vector<std::string> CommandLine(int Count, char** Values);

// Why reading or writing failed: the usual cases are told in the filter's
// own words, any other in the system's (in the user's language where the
// system has it).
class FileFailure : public std::exception {
public:
    enum class Kind { Missing, Denied, IsFolder, DiskFull, ReaderGone, Closed, LinkLoop, Other };

    FileFailure(Kind Why, std::string SystemText = {})
        : Why(Why)
        , SystemText(std::move(SystemText))
    {
    }

    const char* what() const noexcept override { return SystemText.c_str(); }

    Kind Why;
    std::string SystemText;
};

// The size of the file Name ("-": standard input) when it is known before
// reading it, else 0: room for all the input is then taken at once.
std::uint64_t KnownSize(const std::string& Name) noexcept;

// An input read a piece at a time. Throws FileFailure.
class InputFile {
public:
    // Name "-": standard input.
    explicit InputFile(const std::string& Name);
    InputFile(InputFile&&) noexcept;
    InputFile& operator=(InputFile&&) noexcept;
    ~InputFile();

    // Fills Into with up to Room bytes; 0 at the end.
    std::size_t Read(char* Into, std::size_t Room);

    struct State;

private:
    std::unique_ptr<State> Own;
};

// A file of the program's own in Folder, for what does not fit in memory:
// no other program sees it by name, and it goes with the program however
// the program ends. Throws FileFailure.
class ScratchFile {
public:
    explicit ScratchFile(const std::string& Folder);
    ScratchFile(ScratchFile&&) noexcept;
    ScratchFile& operator=(ScratchFile&&) noexcept;
    ~ScratchFile();

    void Write(std::string_view Bytes);
    // Back to the start, to read what was written.
    void Rewind();
    // Fills Into with up to Room bytes; 0 at the end.
    std::size_t Read(char* Into, std::size_t Room);
    std::uint64_t Size() const;

    struct State;

private:
    std::unique_ptr<State> Own;
};

// The machine's memory, for -S with %.
std::uint64_t PhysicalMemory() noexcept;
// The memory the program may take without making the machine swap or
// meeting the process's own limits.
std::uint64_t UsableMemory() noexcept;
// Where scratch files go without -T.
std::string DefaultScratchFolder();
// The bytes free for the user in Folder, or nothing when the system does not say.
std::optional<std::uint64_t> FreeSpace(const std::string& Folder) noexcept;

// Where the result goes: standard output, or a file written only once the
// result is complete. Throws FileFailure.
class Output {
public:
    static Output Standard();
    // The file Name, which may not exist yet (through a symbolic link: the
    // file it names). The result is held in a scratch file in Folder, then
    // written into the file itself once room for it is taken, so that the
    // file keeps what it is (its owner, permissions and other names) and
    // stays whole if anything fails before. A device or pipe is written to
    // directly.
    static Output Into(const std::string& Name, const std::string& Folder);

    Output(Output&&) noexcept;
    Output& operator=(Output&&) noexcept;
    ~Output();

    void Write(std::string_view Bytes);
    // Everything is written: the file gets it.
    void Finish();

    struct State;

private:
    explicit Output(std::unique_ptr<State> Own);
    std::unique_ptr<State> Own;
};

// The order of the language Name on this system, or nothing when the system
// does not know that language.
std::optional<LineCollation> OpenCollation(const LocaleName& Name);

} // namespace lindavo
