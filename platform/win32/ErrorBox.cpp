#include "ErrorBox.h"

std::wstring WithFullStop(std::wstring_view Message)
{
    std::wstring Text(Message);
    if (!Text.empty() && Text.back() > L'.')
        Text += L'.';
    return Text;
}

std::wstring TitleFromExecutable(std::wstring_view ExecutablePath)
{
    std::wstring_view Name = ExecutablePath;
    const std::size_t Folder = Name.find_last_of(L"\\/");
    if (Folder != std::wstring_view::npos)
        Name.remove_prefix(Folder + 1);
    Name = Name.substr(0, Name.find(L'.'));
    std::wstring Title(Name);
    if (Title.size() > 1)
        CharLowerBuffW(Title.data() + 1, static_cast<DWORD>(Title.size() - 1));
    return Title;
}

void MessageBoxErrorBox::Show(HWND Owner, const std::wstring& Title, const std::wstring& Text)
{
    // Without an owner window the box still holds back every window of the program.
    const UINT Modality = Owner ? MB_APPLMODAL : MB_TASKMODAL;
    // A box that cannot be shown has nowhere left to report to.
    MessageBoxW(Owner, Text.c_str(), Title.c_str(), MB_ICONERROR | MB_OK | Modality);
}
