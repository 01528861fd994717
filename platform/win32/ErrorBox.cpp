#include "ErrorBox.h"

#include "Placement.h"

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

namespace {

// The system centres its message box on the screen; while this lives, the
// box that this thread shows for Owner is centred on Owner instead.
class CentredOnOwner {
public:
    explicit CentredOnOwner(HWND Owner)
    {
        BoxOwner = Owner;
        Hook = SetWindowsHookExW(WH_CBT, &Placing, nullptr, GetCurrentThreadId());
    }
    ~CentredOnOwner()
    {
        if (Hook)
            UnhookWindowsHookEx(Hook);
        BoxOwner = nullptr;
    }
    CentredOnOwner(const CentredOnOwner&) = delete;
    CentredOnOwner& operator=(const CentredOnOwner&) = delete;

private:
    // The box is laid out, not yet shown, when it is first activated.
    static LRESULT CALLBACK Placing(int Code, WPARAM WParam, LPARAM LParam)
    {
        const auto Box = reinterpret_cast<HWND>(WParam);
        if (Code == HCBT_ACTIVATE && BoxOwner && GetWindow(Box, GW_OWNER) == BoxOwner) {
            RECT Over;
            RECT Frame;
            GetWindowRect(BoxOwner, &Over);
            GetWindowRect(Box, &Frame);
            const POINT Place =
                CentredOver(Over, {Frame.right - Frame.left, Frame.bottom - Frame.top}, WorkAreaOf(BoxOwner));
            SetWindowPos(Box, nullptr, Place.x, Place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            BoxOwner = nullptr;
        }
        return CallNextHookEx(nullptr, Code, WParam, LParam);
    }

    static thread_local HWND BoxOwner;
    HHOOK Hook;
};

thread_local HWND CentredOnOwner::BoxOwner = nullptr;

} // namespace

void MessageBoxErrorBox::Show(HWND Owner, const std::wstring& Title, const std::wstring& Text)
{
    // Without an owner window the box still holds back every window of the program.
    const UINT Modality = Owner ? MB_APPLMODAL : MB_TASKMODAL;
    const CentredOnOwner Centred(Owner);
    // A box that cannot be shown has nowhere left to report to.
    MessageBoxW(Owner, Text.c_str(), Title.c_str(), MB_ICONERROR | MB_OK | Modality);
}
