#pragma once

#include "WinApi.h"

// The system's clipboard calls that the clipboard object makes, one to one,
// so that tests can stand in for the clipboard (and for a memory block that
// cannot be had). A failing call sets the thread's last error as the system's
// does. Reads call them from a thread of their own.
class ClipboardApi {
public:
    virtual ~ClipboardApi() = default;

    virtual BOOL OpenClipboard(HWND Owner) = 0;
    virtual BOOL CloseClipboard() = 0;
    virtual BOOL EmptyClipboard() = 0;
    virtual BOOL IsClipboardFormatAvailable(UINT Format) = 0;
    virtual HANDLE GetClipboardData(UINT Format) = 0;
    virtual HANDLE SetClipboardData(UINT Format, HANDLE Data) = 0;
    virtual HGLOBAL GlobalAlloc(UINT Flags, SIZE_T Bytes) = 0;

protected:
    ClipboardApi() = default;
    ClipboardApi(const ClipboardApi&) = default;
    ClipboardApi& operator=(const ClipboardApi&) = default;
};

// The calls of user32 and kernel32 themselves.
class SystemClipboardApi final : public ClipboardApi {
public:
    BOOL OpenClipboard(HWND Owner) override { return ::OpenClipboard(Owner); }
    BOOL CloseClipboard() override { return ::CloseClipboard(); }
    BOOL EmptyClipboard() override { return ::EmptyClipboard(); }
    BOOL IsClipboardFormatAvailable(UINT Format) override { return ::IsClipboardFormatAvailable(Format); }
    HANDLE GetClipboardData(UINT Format) override { return ::GetClipboardData(Format); }
    HANDLE SetClipboardData(UINT Format, HANDLE Data) override { return ::SetClipboardData(Format, Data); }
    HGLOBAL GlobalAlloc(UINT Flags, SIZE_T Bytes) override { return ::GlobalAlloc(Flags, Bytes); }
};
