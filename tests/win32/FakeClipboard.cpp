/*
 * Implements an in-memory clipboard for tests. Each call is logged by name in a FakeClipboardState
 * shared with the test, fails as that state's flags direct, and sets the last error.
 * FakeClipboardInstalled plugs a TClipboard built on this fake in place of the application's
 * clipboard and, on destruction, puts back what SetClipboard returned.
 */
#include "FakeClipboard.h"

#include "TApplication.h"

#include <algorithm>
#include <utility>

namespace {

bool IsText(UINT Format)
{
    return Format == CF_UNICODETEXT || Format == CF_TEXT || Format == CF_OEMTEXT;
}

} // namespace

FakeClipboardState::~FakeClipboardState()
{
    Clear();
}

void FakeClipboardState::PutBlock(std::wstring_view Units)
{
    Clear();
    // At least one byte, so an empty text still gets a block; Block then reads it as 1 / 2 = 0
    // units, an empty string rather than nothing.
    Data = ::GlobalAlloc(GMEM_MOVEABLE, std::max<SIZE_T>(Units.size() * sizeof(wchar_t), 1));
    auto* Chars = static_cast<wchar_t*>(GlobalLock(Data));
    std::copy(Units.begin(), Units.end(), Chars);
    GlobalUnlock(Data);
}

std::optional<std::wstring> FakeClipboardState::Block() const
{
    if (!Data)
        return std::nullopt;
    const auto* Chars = static_cast<const wchar_t*>(GlobalLock(Data));
    std::wstring Units(Chars, GlobalSize(Data) / sizeof(wchar_t));
    GlobalUnlock(Data);
    return Units;
}

void FakeClipboardState::Clear()
{
    if (Data)
        GlobalFree(Data);
    Data = nullptr;
}

FakeClipboardApi::FakeClipboardApi(std::shared_ptr<FakeClipboardState> State)
    : State(std::move(State))
{
}

BOOL FakeClipboardApi::OpenClipboard(HWND Owner)
{
    State->Calls.push_back("OpenClipboard");
    // Opening fails while another program holds the clipboard, while it is already open, or for
    // any owner but the application's window.
    if (State->HeldOpenElsewhere || State->Open || Owner != Application->Handle()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    State->Open = true;
    return TRUE;
}

BOOL FakeClipboardApi::CloseClipboard()
{
    State->Calls.push_back("CloseClipboard");
    if (!State->Open) {
        SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
        return FALSE;
    }
    State->Open = false;
    // Open is cleared first, so Closing already sees a closed clipboard.
    if (State->Closing)
        State->Closing();
    return TRUE;
}

BOOL FakeClipboardApi::EmptyClipboard()
{
    State->Calls.push_back("EmptyClipboard");
    if (!State->Open) {
        SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
        return FALSE;
    }
    State->Clear();
    return TRUE;
}

BOOL FakeClipboardApi::IsClipboardFormatAvailable(UINT Format)
{
    State->Calls.push_back("IsClipboardFormatAvailable");
    // Any text format is available when a block or an announced text exists; other formats only
    // when announced, and format 0 never.
    return (IsText(Format) && (State->Data || IsText(State->Announced))) || (Format && Format == State->Announced);
}

HANDLE FakeClipboardApi::GetClipboardData(UINT Format)
{
    State->Calls.push_back("GetClipboardData");
    if (!State->Open) {
        SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
        return nullptr;
    }
    if (Format != CF_UNICODETEXT)
        return nullptr;
    // Delayed rendering: the owner's Rendering may fill Data. If it leaves none, RenderError
    // becomes the last error and null is returned.
    if (!State->Data && IsText(State->Announced)) {
        if (State->Rendering)
            State->Rendering();
        if (!State->Data && State->RenderError)
            SetLastError(State->RenderError);
    }
    return State->Data;
}

HANDLE FakeClipboardApi::SetClipboardData(UINT Format, HANDLE Data)
{
    State->Calls.push_back("SetClipboardData");
    if (!State->Open || Format != CF_UNICODETEXT || State->RefusesData) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    State->Clear();
    State->Data = Data;
    return Data;
}

HGLOBAL FakeClipboardApi::GlobalAlloc(UINT Flags, SIZE_T Bytes)
{
    State->Calls.push_back("GlobalAlloc");
    // Any flags other than GMEM_MOVEABLE | GMEM_DDESHARE fail as a lack of memory would.
    if (State->NoMemory || Flags != (GMEM_MOVEABLE | GMEM_DDESHARE)) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    return ::GlobalAlloc(Flags, Bytes);
}

FakeClipboardInstalled::FakeClipboardInstalled()
    : Previous(
        SetClipboard(std::make_unique<TClipboard>(std::make_unique<FakeClipboardApi>(State), Application->Handle())))
{
}

FakeClipboardInstalled::~FakeClipboardInstalled()
{
    SetClipboard(std::move(Previous));
}
