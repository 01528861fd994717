#pragma once

#include "TClipboard.h"

#include <memory>
#include <utility>

// Puts a clipboard of type Board, over a State of its own, in place of the
// application's clipboard for as long as it lives; the State can be read
// and changed through it.
template <class Board, class State>
class ClipboardInstalled {
public:
    ClipboardInstalled()
        : Previous(SetClipboard(std::make_unique<TClipboard>(std::make_unique<Board>(Shared))))
    {
    }
    ~ClipboardInstalled() { SetClipboard(std::move(Previous)); }
    ClipboardInstalled(const ClipboardInstalled&) = delete;
    ClipboardInstalled& operator=(const ClipboardInstalled&) = delete;

    State& operator*() { return *Shared; }
    State* operator->() { return Shared.get(); }

private:
    std::shared_ptr<State> Shared = std::make_shared<State>();
    std::unique_ptr<TClipboard> Previous;
};
