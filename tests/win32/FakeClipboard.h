#pragma once

#include "ClipboardApi.h"
#include "TClipboard.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the fake clipboard holds, which calls reached it, and how it is to fail.
// The clipboard object reads it from a thread of its own: a test looks at it
// once the command has returned, or once Closing has told it the read ended.
struct FakeClipboardState {
    FakeClipboardState() = default;
    ~FakeClipboardState();
    FakeClipboardState(const FakeClipboardState&) = delete;
    FakeClipboardState& operator=(const FakeClipboardState&) = delete;

    // Another program holds the clipboard open: opening fails with access denied.
    bool HeldOpenElsewhere = false;
    // SetClipboardData refuses the block.
    bool RefusesData = false;
    // GlobalAlloc finds no memory.
    bool NoMemory = false;

    // Every call, by name, in order.
    std::vector<std::string> Calls;
    bool Open = false;
    // The CF_UNICODETEXT item, owned by the clipboard; null when there is none.
    HGLOBAL Data = nullptr;
    // A format announced by an owner that renders it when asked (0: none).
    // A text format counts as every text format, which the system converts.
    UINT Announced = 0;
    // The owner's rendering of an announced text, on the reading thread;
    // what Data holds afterwards is its answer.
    std::function<void()> Rendering;
    // The last error that a rendering that gives nothing leaves (0: none).
    DWORD RenderError = 0;
    // Runs on the closing thread once the clipboard has been closed.
    std::function<void()> Closing;

    // Stores Units as the text item, exactly as given (no NUL added).
    void PutBlock(std::wstring_view Units);
    // The whole text item, every code unit of its block; nothing when there is none.
    std::optional<std::wstring> Block() const;
    void Clear();
};

// A clipboard in memory that fails on demand, as the system's would.
class FakeClipboardApi final : public ClipboardApi {
public:
    explicit FakeClipboardApi(std::shared_ptr<FakeClipboardState> State);

    BOOL OpenClipboard(HWND Owner) override;
    BOOL CloseClipboard() override;
    BOOL EmptyClipboard() override;
    BOOL IsClipboardFormatAvailable(UINT Format) override;
    HANDLE GetClipboardData(UINT Format) override;
    HANDLE SetClipboardData(UINT Format, HANDLE Data) override;
    HGLOBAL GlobalAlloc(UINT Flags, SIZE_T Bytes) override;

private:
    std::shared_ptr<FakeClipboardState> State;
};

// Puts a fake in place of the application's clipboard for one test.
class FakeClipboardInstalled {
public:
    FakeClipboardInstalled();
    ~FakeClipboardInstalled();
    FakeClipboardInstalled(const FakeClipboardInstalled&) = delete;
    FakeClipboardInstalled& operator=(const FakeClipboardInstalled&) = delete;

    FakeClipboardState& operator*() { return *State; }
    FakeClipboardState* operator->() { return State.get(); }

private:
    std::shared_ptr<FakeClipboardState> State = std::make_shared<FakeClipboardState>();
    std::unique_ptr<TClipboard> Previous;
};
