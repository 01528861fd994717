#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <vector>

struct Outcome {
    int Status;
    std::string Out;
    std::string Err;
};

// Runs lindavo-sort through the shell in a temporary directory of its own,
// under a fixed locale.
class LindavoSortTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string Template = (std::filesystem::temp_directory_path() / "lindavo-sort-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(Template.data()), nullptr);
        Dir = Template;
    }

    void TearDown() override { std::filesystem::remove_all(Dir); }

    static std::string Slurp(const std::filesystem::path& Path)
    {
        std::ifstream File(Path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(File)), std::istreambuf_iterator<char>());
    }

    std::filesystem::path WriteInput(const std::string& Bytes) const
    {
        const std::filesystem::path Path = Dir / "in";
        std::ofstream(Path, std::ios::binary) << Bytes;
        return Path;
    }

    // Environment and Redirect are spliced into the shell command line.
    Outcome Run(const std::string& Input, const std::string& Args = "",
                const std::string& Environment = "LC_ALL=fr_FR.UTF-8", const std::string& Redirect = "",
                const std::filesystem::path& Folder = "/") const
    {
        const std::filesystem::path In = WriteInput(Input);
        const std::string Command = "cd '" + Folder.string() + "' && env -u LANG -u LC_COLLATE " + Environment
                                    + " '" LINDAVO_SORT_PATH "' " + Args + " < '" + In.string() + "' > '"
                                    + (Dir / "out").string() + "' 2> '" + (Dir / "err").string() + "' " + Redirect;
        const int Raw = std::system(Command.c_str());
        return {WIFEXITED(Raw) ? WEXITSTATUS(Raw) : -1, Slurp(Dir / "out"), Slurp(Dir / "err")};
    }

    // Runs lindavo-sort in Work() with Args, each passed as it is.
    Outcome RunWith(const std::vector<std::string>& Args, const std::string& Input = "",
                    const std::string& Redirect = "") const
    {
        std::filesystem::create_directories(Work());
        std::string Quoted;
        for (const std::string& Arg : Args) {
            Quoted += " '";
            for (const char C : Arg)
                Quoted += C == '\'' ? std::string("'\\''") : std::string(1, C);
            Quoted += "'";
        }
        return Run(Input, Quoted, "LC_ALL=fr_FR.UTF-8", Redirect, Work());
    }

    // Where RunWith runs the program: the files a test names.
    std::filesystem::path Work() const { return Dir / "w"; }

    std::filesystem::path Dir;
};

// ICU orders the emoji before the letters and NUL as a character of its own.
inline const std::string NulAndAstralSorted("\xF0\x9F\x98\x80\r\na\r\nb\0x\r\n", 14);
