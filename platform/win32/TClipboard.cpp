#include "TClipboard.h"

#include "Exceptions.h"
#include "TApplication.h"
#include "WideText.h"
#include "PlatformTexts.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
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

bool TextAnnounced(ClipboardApi& Api)
{
    // The system converts each of these into the others.
    constexpr std::array<UINT, 3> TextFormats{CF_UNICODETEXT, CF_TEXT, CF_OEMTEXT};
    return std::ranges::any_of(TextFormats, [&Api](UINT Format) { return Api.IsClipboardFormatAvailable(Format); });
}

} // namespace

// One read of the clipboard's text, shared by the thread that reads and the
// window's thread that waits for it: whichever lets go of it last frees it.
class ClipboardRead {
public:
    // On the reading thread: reads, and hands over the text or the failure.
    void Run(ClipboardApi& Api, HWND Owner) noexcept
    {
        std::optional<std::wstring> Result;
        std::exception_ptr Error;
        try {
            Result = Read(Api, Owner);
        } catch (...) {
            Error = std::current_exception();
        }
        {
            const std::lock_guard Guard(Lock);
            Text = std::move(Result);
            Failure = std::move(Error);
            Answered = true;
            Ended = true;
        }
        Changed.notify_all();
    }

    // Whether the read ended within Limit.
    bool Wait(std::chrono::milliseconds Limit)
    {
        std::unique_lock Guard(Lock);
        return Changed.wait_for(Guard, Limit, [this] { return Ended; });
    }

    // Whether the owner has given its answer, or the read ended before asking it.
    bool OwnerAnswered()
    {
        const std::lock_guard Guard(Lock);
        return Answered;
    }

    // The text read (nothing when no text was announced), once the read has
    // ended; throws its failure.
    std::optional<std::wstring> Take()
    {
        const std::lock_guard Guard(Lock);
        if (Failure)
            std::rethrow_exception(Failure);
        return std::move(Text);
    }

private:
    std::optional<std::wstring> Read(ClipboardApi& Api, HWND Owner)
    {
        const OpenedClipboard Opened(Api, Owner);
        // Asked before the owner is: an owner that renders nothing and then
        // quits takes its announcement with it.
        if (!TextAnnounced(Api))
            return std::nullopt;
        // Only what this call leaves tells why it gave nothing.
        SetLastError(ERROR_SUCCESS);
        // Where an owner renders the text it announced, and may take its time.
        const HANDLE Data = Api.GetClipboardData(CF_UNICODETEXT);
        const DWORD Error = GetLastError();
        {
            const std::lock_guard Guard(Lock);
            Answered = true;
        }
        if (!Data) {
            // A text announced and then not given is a failure, not a
            // clipboard without text.
            const std::wstring Reason = Error == ERROR_SUCCESS ? std::wstring() : SysErrorMessage(Error);
            throw EClipboardException(Reason.empty() ? std::wstring(lindavo::PlatformTexts::OwnerGaveNoText) : Reason);
        }
        const GlobalLockGuard Locked(Data);
        if (!Locked.get())
            return std::wstring();
        // Up to the first NUL, and never past the end of the block, which
        // another program may have stored without a terminating NUL.
        const auto* Chars = static_cast<const wchar_t*>(Locked.get());
        const std::size_t Units = GlobalSize(Data) / sizeof(wchar_t);
        return std::wstring(Chars, std::find(Chars, Chars + Units, L'\0'));
    }

    std::mutex Lock;
    std::condition_variable Changed;
    bool Answered = false;
    bool Ended = false;
    std::optional<std::wstring> Text;
    std::exception_ptr Failure;
};

TClipboard::TClipboard(std::unique_ptr<ClipboardApi> Api, HWND Owner)
    : Api(std::move(Api))
    , Owner(Owner)
{
}

TClipboard::~TClipboard() = default;

void TClipboard::ThrowWhileAReadIsUnanswered()
{
    // Its thread holds the clipboard open. The system would refuse this
    // thread's opening; the reason known here is the owner's silence.
    if (Unanswered && !Unanswered->OwnerAnswered())
        throw EClipboardException(lindavo::PlatformTexts::OwnerDoesNotAnswer);
    Unanswered.reset();
}

std::string TClipboard::AsText()
{
    return PasteText().value_or(std::string());
}

std::optional<std::string> TClipboard::PasteText()
{
    ThrowWhileAReadIsUnanswered();
    auto Read = std::make_shared<ClipboardRead>();
    // The thread holds the read and the calls for as long as it runs, past
    // this call and past this object if the owner keeps it waiting; process
    // exit ends it.
    std::thread([Read, Api = Api, Owner = Owner] { Read->Run(*Api, Owner); }).detach();
    if (!Read->Wait(OwnerAnswerTime)) {
        Unanswered = std::move(Read);
        throw EClipboardException(lindavo::PlatformTexts::OwnerDoesNotAnswer);
    }
    const std::optional<std::wstring> Text = Read->Take();
    if (!Text)
        return std::nullopt;
    return ToUtf8(*Text);
}

void TClipboard::SetAsText(std::string_view Utf8)
{
    ThrowWhileAReadIsUnanswered();
    const std::wstring Text = FromUtf8(Utf8);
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
