// lindavo-sort: sorts the lines of UTF-8 text from stdin as "Trier" does and
// writes the result, each line followed by CR LF, on stdout.
#include "LineText.h"
#include "SortFilterUtf8.h"
#include "StandardStreams.h"
#include "TStringList.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

constexpr std::size_t ChunkSize = 1 << 20;

const std::string Usage = std::string(
    "Utilisation : lindavo-sort [--help | --version] < texte > texte-trié\n"
    "\n"
    "Lit un texte UTF-8 sur l'entrée standard et écrit ses lignes par ordre\n"
    "alphabétique sur la sortie standard, chacune suivie de CR LF.\n")
    + std::string(lindavo::UserOrderHelp) +
    "\n"
    "  --help     affiche cette aide\n"
    "  --version  affiche la version\n"
    "\n"
    "Une entrée qui n'est pas de l'UTF-8 valide est refusée (état de sortie 1) ;\n"
    "le message donne la position du premier octet fautif, comptée à partir de 0.\n";

void Complain(const std::string& Message)
{
    lindavo::WriteError("lindavo-sort : " + Message + "\n");
}

// Reads all of stdin; false (with the reason in errno) on a read error.
bool ReadAll(std::string& Bytes)
{
    for (;;) {
        const std::size_t Old = Bytes.size();
        Bytes.resize(Old + ChunkSize);
        const ssize_t N = ::read(STDIN_FILENO, Bytes.data() + Old, ChunkSize);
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

// The lines of List as UTF-8, each followed by CR LF, written in large chunks.
bool WriteList(const TStringList& List)
{
    std::string Buffer;
    Buffer.reserve(ChunkSize + 64);
    for (std::size_t I = 0; I < List.Count(); ++I) {
        lindavo::AppendUtf8(List.Get(I), Buffer);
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
    std::string Bytes;
    if (!ReadAll(Bytes)) {
        Complain(std::string("lecture de l'entrée impossible : ") + std::strerror(errno));
        return 1;
    }
    lindavo::Utf8Decoded Input = lindavo::DecodeUtf8(Bytes);
    if (Input.InvalidAt) {
        Complain("entrée UTF-8 invalide à l'octet " + std::to_string(*Input.InvalidAt));
        return 1;
    }
    std::string().swap(Bytes);

    TStringList List;
    lindavo::AddLines(List, Input.Text);
    std::u16string().swap(Input.Text);
    List.Sort();

    if (!WriteList(List)) {
        Complain(std::string("écriture de la sortie impossible : ") + std::strerror(errno));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    lindavo::PrepareStandardStreams();
    if (argc > 2) {
        Complain("trop d'arguments");
        lindavo::WriteError(Usage);
        return 2;
    }
    if (argc == 2 && std::string_view(argv[1]) != "--help" && std::string_view(argv[1]) != "--version") {
        Complain(std::string("argument inconnu « ") + argv[1] + " »");
        lindavo::WriteError(Usage);
        return 2;
    }
    if (argc == 2) {
        const std::string Text = std::string_view(argv[1]) == "--help"
            ? Usage
            : std::string("lindavo-sort ") + LINDAVO_VERSION + "\n";
        if (!WriteAll(Text)) {
            Complain(std::string("écriture de la sortie impossible : ") + std::strerror(errno));
            return 1;
        }
        return 0;
    }
    try {
        return Run();
    } catch (const std::bad_alloc&) {
        Complain("mémoire insuffisante pour trier ce texte");
        return 1;
    } catch (const std::exception& Error) {
        Complain(Error.what());
        return 1;
    }
}
