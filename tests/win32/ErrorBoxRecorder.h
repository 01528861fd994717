#pragma once

#include "ErrorBox.h"
#include "TApplication.h"

#include <memory>
#include <string>
#include <vector>

// An error box as the user would have seen it.
struct SeenBox {
    HWND Owner;
    std::wstring Title;
    std::wstring Text;
};

// Records the error boxes the application shows, in place of the real one,
// for as long as it lives.
class ErrorBoxRecorder {
public:
    ErrorBoxRecorder();
    ~ErrorBoxRecorder();
    ErrorBoxRecorder(const ErrorBoxRecorder&) = delete;
    ErrorBoxRecorder& operator=(const ErrorBoxRecorder&) = delete;

    const std::vector<SeenBox>& Seen() const { return *Boxes; }

private:
    std::shared_ptr<std::vector<SeenBox>> Boxes = std::make_shared<std::vector<SeenBox>>();
    std::unique_ptr<ErrorBox> Previous;
};
