#pragma once

#include "ClipboardInstalled.h"
#include "Exceptions.h"
#include "SystemClipboard.h"
#include "Utf8Encoding.h"

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// What the fake clipboard holds and how it is to fail.
struct FakeClipboardState {
    std::optional<QString> Text;          // nothing: the clipboard holds no text
    std::optional<QString> SelectionText; // the mouse selection's
    bool HeldOpenElsewhere = false;
    bool RefusesText = false;
};

// A clipboard in memory that fails on demand, as the desktop's would.
class FakeClipboard final : public SystemClipboard {
public:
    explicit FakeClipboard(std::shared_ptr<FakeClipboardState> State)
        : State(std::move(State))
    {
    }

    static inline const QString BusyReason = QStringLiteral("un autre programme le tient ouvert");

    std::optional<std::string> ReadText(QClipboard::Mode Mode) override
    {
        if (State->HeldOpenElsewhere)
            throw EClipboardException(BusyReason);
        const std::optional<QString>& Text = Mode == QClipboard::Selection ? State->SelectionText : State->Text;
        if (!Text)
            return std::nullopt;
        return Utf8Of(*Text);
    }

    bool StoreText(std::string_view Utf8) override
    {
        if (State->HeldOpenElsewhere)
            throw EClipboardException(BusyReason);
        // The clipboard is emptied before the text is stored.
        State->Text.reset();
        if (State->RefusesText)
            return false;
        State->Text = QString::fromUtf8(Utf8.data(), static_cast<qsizetype>(Utf8.size()));
        return true;
    }

private:
    std::shared_ptr<FakeClipboardState> State;
};

// Puts a fake in place of the application's clipboard for one test.
using FakeClipboardInstalled = ClipboardInstalled<FakeClipboard, FakeClipboardState>;
