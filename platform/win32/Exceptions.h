#pragma once

#include "WinApi.h"

#include <exception>
#include <string>
#include <string_view>

// A failure raised by the platform layer, carrying the French message the
// error box shows.
class Exception : public std::exception {
public:
    explicit Exception(std::wstring Message);

    const std::wstring& Message() const noexcept { return Text; }
    const char* what() const noexcept override { return Utf8.c_str(); }

private:
    std::wstring Text;
    std::string Utf8;
};

// The clipboard could not be opened; Reason says why.
class EClipboardException : public Exception {
public:
    explicit EClipboardException(std::wstring_view Reason);
};

// The system did not take what it was given (the clipboard refused the text,
// or no memory block could be had for it).
class EOutOfResources : public Exception {
public:
    EOutOfResources();
};

// A system call failed; the message holds the system's description.
class EOSError : public Exception {
public:
    explicit EOSError(DWORD Error);
};

// The system's description of Error, without its trailing spaces, control
// characters and full stops; empty when the system has none.
std::wstring SysErrorMessage(DWORD Error);
