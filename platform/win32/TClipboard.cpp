#include "TClipboard.h"

#include "Exceptions.h"
#include "TApplication.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// Keeps a locked global memory block locked for as long as it lives.
class GlobalLockGuard {
public:
    explicit GlobalLockGuard(HGLOBAL Block)
        : Block(Block)
        , Data(GlobalLock(Block))
    {
    }
    ~GlobalLockGuard()
    {
        if (Data)
            GlobalUnlock(Block);
    }
    GlobalLockGuard(const GlobalLockGuard&) = delete;
    GlobalLockGuard& operator=(const GlobalLockGuard&) = delete;

    void* get() const { return Data; }

private:
    HGLOBAL Block;
    void* Data;
};

// The clipboard open for one read or one write: opened once, without
// waiting (while another program holds it open this fails at once), and
// closed again on every path.
class OpenedClipboard {
public:
    OpenedClipboard(ClipboardApi& Api, HWND Owner)
        : Api(Api)
    {
        if (!Api.OpenClipboard(Owner))
            throw EClipboardException(SysErrorMessage(GetLastError()));
    }
    ~OpenedClipboard() { Api.CloseClipboard(); }
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;

private:
    ClipboardApi& Api;
};

struct GlobalFreeDeleter {
    void operator()(void* Block) const { GlobalFree(Block); }
};
using OwnedBlock = std::unique_ptr<void, GlobalFreeDeleter>;

} // namespace

TClipboard::TClipboard(std::unique_ptr<ClipboardApi> Api, HWND Owner)
    : Api(std::move(Api))
    , Owner(Owner)
{
}

std::wstring TClipboard::AsText() const
{
    const OpenedClipboard Opened(*Api, Owner);
    const HANDLE Data = Api->GetClipboardData(CF_UNICODETEXT);
    if (!Data)
        return {};
    const GlobalLockGuard Lock(Data);
    if (!Lock.get())
        return {};
    // Up to the first NUL, and never past the end of the block, which
    // another program may have stored without a terminating NUL.
    const auto* Chars = static_cast<const wchar_t*>(Lock.get());
    const std::size_t Units = GlobalSize(Data) / sizeof(wchar_t);
    return std::wstring(Chars, std::find(Chars, Chars + Units, L'\0'));
}

void TClipboard::SetAsText(std::wstring_view Text)
{
    const OpenedClipboard Opened(*Api, Owner);
    const SIZE_T Bytes = (Text.size() + 1) * sizeof(wchar_t);
    // Allocated before the clipboard is emptied: without the block, what
    // the clipboard holds stays there.
    OwnedBlock Block(Api->GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, Bytes));
    if (!Block)
        throw EOutOfResources();
    {
        const GlobalLockGuard Lock(Block.get());
        if (!Lock.get())
            throw EOutOfResources();
        auto* Chars = static_cast<wchar_t*>(Lock.get());
        std::copy(Text.begin(), Text.end(), Chars);
        Chars[Text.size()] = L'\0';
    }
    Api->EmptyClipboard();
    if (!Api->SetClipboardData(CF_UNICODETEXT, Block.get()))
        throw EOutOfResources();
    // The system owns the block now.
    Block.release();
}

namespace {

std::unique_ptr<TClipboard>& TheClipboard()
{
    static std::unique_ptr<TClipboard> Instance;
    return Instance;
}

} // namespace

TClipboard& Clipboard()
{
    std::unique_ptr<TClipboard>& Instance = TheClipboard();
    if (!Instance)
        Instance = std::make_unique<TClipboard>(std::make_unique<SystemClipboardApi>(), Application->Handle());
    return *Instance;
}

std::unique_ptr<TClipboard> SetClipboard(std::unique_ptr<TClipboard> NewClipboard)
{
    return std::exchange(TheClipboard(), std::move(NewClipboard));
}
