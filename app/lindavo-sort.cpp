// lindavo-sort: sorts the lines of UTF-8 text from stdin as "Trier" does and
// writes the result, each line followed by CR LF, on stdout.
#include "LargeBuffers.h"
#include "SortFilterTexts.h"
#include "StandardStreams.h"
#include "TStringList.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace texts = lindavo::texts;

constexpr std::size_t ChunkSize = 1 << 20;

// The text read: the largest buffer of a run, written whole as it is read.
using InputText = std::basic_string<char, std::char_traits<char>, lindavo::LargeAllocator<char>>;

// A byte-order mark opens the text; it is not part of the first line.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

const std::string Usage = std::string(texts::UsageHead) + std::string(lindavo::UserOrderHelp) + std::string(texts::UsageTail);

void Complain(const std::string& Message)
{
    lindavo::WriteError(texts::MessageStart + Message + "\n");
}

// Reads all of stdin; false (with the reason in errno) on a read error. A
// file's size is known beforehand, so it is read into one buffer of that size
// rather than one that grows (and is copied) as it fills.
bool ReadAll(InputText& Bytes)
{
    struct stat Info {};
    if (::fstat(STDIN_FILENO, &Info) == 0 && S_ISREG(Info.st_mode) && Info.st_size > 0) {
        const off_t Position = ::lseek(STDIN_FILENO, 0, SEEK_CUR);
        if (Position >= 0 && Position < Info.st_size)
            Bytes.reserve(static_cast<std::size_t>(Info.st_size - Position) + 1);
    }
    for (;;) {
        const std::size_t Old = Bytes.size();
        const std::size_t Room = Bytes.capacity() > Old ? Bytes.capacity() - Old : ChunkSize;
        Bytes.resize(Old + Room);
        const ssize_t N = ::read(STDIN_FILENO, Bytes.data() + Old, Room);
        if (N < 0 && errno == EINTR) {
            Bytes.resize(Old);
            continue;
        }
        Bytes.resize(Old + (N > 0 ? static_cast<std::size_t>(N) : 0));
        if (N <= 0)
            return N == 0;
    }
}

bool WriteAll(std::string_view Bytes)
{
    while (!Bytes.empty()) {
        const ssize_t N = ::write(STDOUT_FILENO, Bytes.data(), Bytes.size());
        if (N < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        Bytes.remove_prefix(static_cast<std::size_t>(N));
    }
    return true;
}

// Start, then the lines of List, each followed by CR LF, written in large
// chunks straight from the text the list points into.
bool WriteList(std::string_view Start, const TStringList& List)
{
    std::string Buffer;
    Buffer.reserve(ChunkSize + 64);
    Buffer += Start;
    for (std::size_t I = 0; I < List.Count(); ++I) {
        Buffer += List.Get(I);
        Buffer += "\r\n";
        if (Buffer.size() >= ChunkSize) {
            if (!WriteAll(Buffer))
                return false;
            Buffer.clear();
        }
    }
    return WriteAll(Buffer);
}

int Run()
{
    InputText Bytes;
    if (!ReadAll(Bytes)) {
        Complain(texts::ReadFailed + std::string(std::strerror(errno)));
        return 1;
    }
    const std::string_view Mark = std::string_view(Bytes).starts_with(ByteOrderMark) ? ByteOrderMark : "";
    // The lines stay where they were read: the list only points into them.
    TStringList List;
    if (const auto InvalidAt = List.SetTextView(std::string_view(Bytes).substr(Mark.size()), lindavo::SurrogateForms::Refused)) {
        Complain(texts::InvalidUtf8 + std::to_string(Mark.size() + *InvalidAt));
        return 1;
    }
    List.Sort();

    if (!WriteList(Mark, List)) {
        Complain(texts::WriteFailed + std::string(std::strerror(errno)));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    lindavo::PrepareProcess();
    if (argc > 2) {
        Complain(texts::TooManyArguments);
        lindavo::WriteError(Usage);
        return 2;
    }
    if (argc == 2 && std::string_view(argv[1]) != "--help" && std::string_view(argv[1]) != "--version") {
        Complain(texts::UnknownArgumentStart + std::string(argv[1]) + texts::UnknownArgumentEnd);
        lindavo::WriteError(Usage);
        return 2;
    }
    if (argc == 2) {
        const std::string Text = std::string_view(argv[1]) == "--help"
            ? Usage
            : std::string("lindavo-sort ") + LINDAVO_VERSION + "\n";
        if (!WriteAll(Text)) {
            Complain(texts::WriteFailed + std::string(std::strerror(errno)));
            return 1;
        }
        return 0;
    }
    try {
        return Run();
    } catch (const std::bad_alloc&) {
        Complain(texts::OutOfMemory);
        return 1;
    } catch (const std::exception& Error) {
        Complain(Error.what());
        return 1;
    }
}
