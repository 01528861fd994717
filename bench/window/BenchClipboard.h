#pragma once

#include "ClipboardInstalled.h"
#include "SystemClipboard.h"

#include <QByteArray>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// What the benchmarks' clipboard offers, in UTF-8 as the desktop's reader
// hands another program's text over, and what Copier last put there.
struct BenchClipboardState {
    std::string Offered;
    QByteArray Copied;
};

// A clipboard in memory that never fails, so that Coller is measured from
// the text read to the text shown, and Copier up to the text handed over.
class BenchClipboard final : public SystemClipboard {
public:
    explicit BenchClipboard(std::shared_ptr<BenchClipboardState> State)
        : State(std::move(State))
    {
    }

    // Handed over once, as a reader hands over the text it has just read:
    // no copy of it is measured that the program would not make.
    std::optional<std::string> ReadText(QClipboard::Mode) override { return std::exchange(State->Offered, {}); }

    // Copied into a byte array of Qt's, as the desktop's clipboard hands it to Qt.
    bool StoreText(std::string_view Utf8) override
    {
        State->Copied = QByteArray(Utf8.data(), static_cast<qsizetype>(Utf8.size()));
        return true;
    }

private:
    std::shared_ptr<BenchClipboardState> State;
};

// Puts a benchmark clipboard in place of the application's for its lifetime.
using BenchClipboardInstalled = ClipboardInstalled<BenchClipboard, BenchClipboardState>;
