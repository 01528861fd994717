#pragma once

#include "WinApi.h"

#include <string>
#include <string_view>

// The error box's text: Message, with a "." added when it is not empty and
// its last character comes after "." (U+002E).
std::wstring WithFullStop(std::wstring_view Message);

// The application's title from the executable's path: the file name without
// its folder, cut before its first ".", every character after the first in
// lower case.
std::wstring TitleFromExecutable(std::wstring_view ExecutablePath);

// Where the application shows a failure. The program's is MessageBoxErrorBox;
// tests put a recorder in its place.
class ErrorBox {
public:
    virtual ~ErrorBox() = default;
    // Shows Text under Title, modal for Owner's application, until closed.
    virtual void Show(HWND Owner, const std::wstring& Title, const std::wstring& Text) = 0;

protected:
    ErrorBox() = default;
    ErrorBox(const ErrorBox&) = default;
    ErrorBox& operator=(const ErrorBox&) = default;
};

// The system's message box with the error icon and a single OK button,
// centred on its owner window (the main window), modal for it and above it.
class MessageBoxErrorBox final : public ErrorBox {
public:
    void Show(HWND Owner, const std::wstring& Title, const std::wstring& Text) override;
};
