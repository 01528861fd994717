// What lindavo.exe carries: MAINICON at every size, the version record and
// the manifest.
#include "WinApi.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The path of lindavo.exe in the test executable's own folder. With no separator, npos + 1 wraps
// to 0 and only the bare name is left.
std::wstring ProgramPath()
{
    wchar_t Own[MAX_PATH];
    const DWORD Length = GetModuleFileNameW(nullptr, Own, MAX_PATH);
    std::wstring Path(Own, Length);
    return Path.substr(0, Path.find_last_of(L"\\/") + 1) + L"lindavo.exe";
}

// Module frees the loaded image with FreeLibrary when it goes out of scope.
struct ModuleRelease {
    void operator()(HMODULE Module) const { FreeLibrary(Module); }
};
using Module = std::unique_ptr<std::remove_pointer_t<HMODULE>, ModuleRelease>;

class Resources : public ::testing::Test {
protected:
    // An assertion in SetUp ends the test before any resource is read from a null module.
    void SetUp() override { ASSERT_TRUE(Program) << "cannot load lindavo.exe's resources"; }

    // Returns the resource's bytes as a view into the loaded image, valid while Program lives. It
    // gives an empty view when no resource of that name and type exists.
    std::string_view Resource(const wchar_t* Name, const wchar_t* Type) const
    {
        const HRSRC Found = FindResourceW(Program.get(), Name, Type);
        if (!Found)
            return {};
        const HGLOBAL Loaded = LoadResource(Program.get(), Found);
        return {static_cast<const char*>(LockResource(Loaded)), SizeofResource(Program.get(), Found)};
    }

    // Loaded only as data and as an image resource, so none of lindavo.exe's code runs.
    Module Program{
        LoadLibraryExW(ProgramPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)};
};

#pragma pack(push, 2)
// Packed to 2 so the fields follow the group-icon layout: a 6-byte header and 14-byte entries.
struct GroupIconEntry {
    BYTE Width, Height, ColorCount, Reserved;
    WORD Planes, BitCount;
    DWORD BytesInRes;
    WORD Id;
};
struct GroupIconHeader {
    WORD Reserved, Type, Count;
};
#pragma pack(pop)

TEST_F(Resources, MainIconHasEverySizeIn32BitColourAndTheLargestAsPng)
{
    const std::string_view Group = Resource(L"MAINICON", RT_GROUP_ICON);
    ASSERT_GE(Group.size(), sizeof(GroupIconHeader));
    const auto* Header = reinterpret_cast<const GroupIconHeader*>(Group.data());
    // The group must hold exactly its entries; with 5 of them, that is 6 + 5 × 14 = 76 bytes.
    ASSERT_EQ(Group.size(), sizeof(GroupIconHeader) + Header->Count * sizeof(GroupIconEntry));
    const auto* Entries = reinterpret_cast<const GroupIconEntry*>(Group.data() + sizeof(GroupIconHeader));
    std::vector<int> Sizes;
    for (WORD I = 0; I < Header->Count; ++I) {
        const GroupIconEntry& E = Entries[I];
        // A width or height of 0 stands for 256 pixels.
        const int Side = E.Width == 0 ? 256 : E.Width;
        Sizes.push_back(Side);
        EXPECT_EQ(E.Height == 0 ? 256 : E.Height, Side);
        EXPECT_EQ(E.BitCount, 32) << Side << " px";
        const std::string_view Image = Resource(MAKEINTRESOURCEW(E.Id), RT_ICON);
        ASSERT_EQ(Image.size(), E.BytesInRes);
        // The first eight bytes are compared with the PNG file signature; only the 256-pixel image
        // may be a PNG.
        const bool Png = Image.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8);
        EXPECT_EQ(Png, Side == 256) << Side << " px";
    }
    EXPECT_EQ(Sizes, (std::vector<int>{16, 24, 32, 48, 256}));
}

TEST_F(Resources, VersionRecordIs1000InUsEnglish1252)
{
    const std::wstring Path = ProgramPath();
    DWORD Handle = 0;
    const DWORD Size = GetFileVersionInfoSizeW(Path.c_str(), &Handle);
    ASSERT_GT(Size, 0U);
    std::vector<char> Data(Size);
    ASSERT_TRUE(GetFileVersionInfoW(Path.c_str(), 0, Size, Data.data()));
    VS_FIXEDFILEINFO* Fixed = nullptr;
    UINT Length = 0;
    ASSERT_TRUE(VerQueryValueW(Data.data(), L"\\", reinterpret_cast<void**>(&Fixed), &Length));
    // MAKELONG puts the major version 1 in the high word and 0 in the low word, so with LS at 0
    // this reads 1.0.0.0.
    EXPECT_EQ(Fixed->dwFileVersionMS, MAKELONG(0, 1));
    EXPECT_EQ(Fixed->dwFileVersionLS, 0U);
    EXPECT_EQ(Fixed->dwProductVersionMS, MAKELONG(0, 1));
    EXPECT_EQ(Fixed->dwProductVersionLS, 0U);
    DWORD* Translation = nullptr;
    ASSERT_TRUE(
        VerQueryValueW(Data.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&Translation), &Length));
    ASSERT_EQ(Length, sizeof(DWORD));
    // Language 0x0409 is in the low word and code page 0x04E4 (1252) in the high word; the string
    // table's key 040904E4 joins the two.
    EXPECT_EQ(*Translation, MAKELONG(0x0409, 0x04E4));
    wchar_t* Version = nullptr;
    ASSERT_TRUE(VerQueryValueW(Data.data(), L"\\StringFileInfo\\040904E4\\FileVersion",
                               reinterpret_cast<void**>(&Version), &Length));
    EXPECT_STREQ(Version, L"1.0.0.0");
    ASSERT_TRUE(VerQueryValueW(Data.data(), L"\\StringFileInfo\\040904E4\\ProductVersion",
                               reinterpret_cast<void**>(&Version), &Length));
    EXPECT_STREQ(Version, L"1.0.0.0");
}

TEST_F(Resources, ManifestAsksForWhatTheProgramNeeds)
{
    // The manifest is searched as raw text, not parsed, so each fragment must appear exactly as
    // written, quotes and attribute order included.
    const std::string_view Manifest = Resource(MAKEINTRESOURCEW(1), RT_MANIFEST);
    ASSERT_FALSE(Manifest.empty());
    for (const char* Needed :
         {R"(level="asInvoker")", R"(uiAccess="false")", ">true/pm</dpiAware>", ">PerMonitorV2</dpiAwareness>",
          R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")", "{e2011457-1546-43c5-a5fe-008deee3d3f0}",
          "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
          "{1f676c76-80e1-4239-95bb-83d0f6d0da78}", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"})
        EXPECT_NE(Manifest.find(Needed), std::string_view::npos) << Needed;
}

} // namespace
