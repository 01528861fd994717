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
    enum class Kind { Missing, Denied, IsFolder, DiskFull, ReaderGone, Closed, Other };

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

// Appends all the bytes of the file Name ("-": standard input) to Bytes;
// throws FileFailure.
void AppendFile(const std::string& Name, InputText& Bytes);

// Where the result goes: standard output, or a file replaced only once the
// result is complete. Throws FileFailure.
class Output {
public:
    static Output Standard();
    // A new file beside Name, which becomes Name when Finish succeeds and is
    // removed otherwise; a device or pipe is written to directly.
    static Output Replacing(const std::string& Name);

    Output(Output&&) noexcept;
    Output& operator=(Output&&) noexcept;
    ~Output();

    void Write(std::string_view Bytes);
    // Everything is written: the file takes the place of the old one.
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
