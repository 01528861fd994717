#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Outcome {
    int Status;
    std::string Out;
    std::string Err;
};

// Streams to give the program in place of the files, or none at all
// (INVALID_HANDLE_VALUE), as a process may be started without them.
struct Streams {
    std::optional<HANDLE> Input = {};
    std::optional<HANDLE> Output = {};
    std::optional<HANDLE> Error = {};
};

// Runs lindavo-sort.exe with its standard streams on files of a temporary
// directory of its own, under the user locale of the test's environment
// (French, set by ctest).
class LindavoSortTest : public testing::Test {
protected:
    void SetUp() override
    {
        Dir = std::filesystem::temp_directory_path() / ("lindavo-sort-test-" + std::to_string(GetCurrentProcessId()));
        std::filesystem::remove_all(Dir);
        std::filesystem::create_directories(Dir);
    }

    void TearDown() override { std::filesystem::remove_all(Dir); }

    static std::string Slurp(const std::filesystem::path& Path)
    {
        std::ifstream File(Path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(File)), std::istreambuf_iterator<char>());
    }

    Outcome Run(const std::string& Input, const std::string& Args = "") const
    {
        return Start(Input, Args.empty() ? L"" : L" " + Wide(Args), Dir);
    }

    // Runs lindavo-sort.exe in Work() with Args, each passed as it is.
    Outcome RunWith(const std::vector<std::string>& Args, const std::string& Input = "") const
    {
        std::filesystem::create_directories(Work());
        std::wstring Line;
        for (const std::string& Arg : Args)
            Line += L" \"" + Wide(Arg) + L"\"";
        return Start(Input, Line, Work());
    }

    // Where RunWith runs the program: the files a test names.
    std::filesystem::path Work() const { return Dir / "w"; }

    std::filesystem::path Dir;

    static std::wstring Wide(const std::string& Utf8)
    {
        std::wstring Out(Utf8.size(), L'\0');
        Out.resize(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, Utf8.data(), static_cast<int>(Utf8.size()),
                                                                Out.data(), static_cast<int>(Out.size()))));
        return Out;
    }

    // Arguments: the command line after the program's name.
    Outcome Start(const std::string& Input, const std::wstring& Arguments, const std::filesystem::path& Folder,
                  const Streams& Given = {}) const
    {
        std::ofstream(Dir / "in", std::ios::binary) << Input;
        SECURITY_ATTRIBUTES Inherit{sizeof Inherit, nullptr, TRUE};
        const HANDLE In =
            CreateFileW((Dir / "in").c_str(), GENERIC_READ, FILE_SHARE_READ, &Inherit, OPEN_EXISTING, 0, nullptr);
        const HANDLE Out = CreateFileW((Dir / "out").c_str(), GENERIC_WRITE, 0, &Inherit, CREATE_ALWAYS, 0, nullptr);
        const HANDLE Err = CreateFileW((Dir / "err").c_str(), GENERIC_WRITE, 0, &Inherit, CREATE_ALWAYS, 0, nullptr);
        STARTUPINFOW Startup{};
        Startup.cb = sizeof Startup;
        Startup.dwFlags = STARTF_USESTDHANDLES;
        Startup.hStdInput = Given.Input.value_or(In);
        Startup.hStdOutput = Given.Output.value_or(Out);
        Startup.hStdError = Given.Error.value_or(Err);
        std::wstring Command = L"\"" + Program() + L"\"" + Arguments;
        PROCESS_INFORMATION Process{};
        const BOOL Started = CreateProcessW(nullptr, Command.data(), nullptr, nullptr, TRUE, 0, nullptr, Folder.c_str(),
                                            &Startup, &Process);
        CloseHandle(In);
        CloseHandle(Out);
        CloseHandle(Err);
        if (!Started) {
            ADD_FAILURE() << "lindavo-sort.exe did not start, error " << GetLastError();
            return {-1, {}, {}};
        }
        WaitForSingleObject(Process.hProcess, INFINITE);
        DWORD Status = 0;
        GetExitCodeProcess(Process.hProcess, &Status);
        CloseHandle(Process.hThread);
        CloseHandle(Process.hProcess);
        return {static_cast<int>(Status), Slurp(Dir / "out"), Slurp(Dir / "err")};
    }

private:
    // The build names the program by its path on this machine, which Wine
    // shows as drive Z:.
    static std::wstring Program()
    {
        std::wstring Path;
        for (const char C : std::string_view(LINDAVO_SORT_PATH))
            Path += C == '/' ? L'\\' : static_cast<wchar_t>(C);
        return Path.starts_with(L"\\") ? L"Z:" + Path : Path;
    }
};

// Windows orders the emoji after the letters and ignores NUL.
inline const std::string NulAndAstralSorted("a\r\nb\0x\r\n\xF0\x9F\x98\x80\r\n", 14);
