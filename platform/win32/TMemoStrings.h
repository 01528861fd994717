#pragma once

#include "TStrings.h"

#include <string>
#include <string_view>
#include <vector>

class TMemo;

// The lines of a memo (its Lines): read by the editing area's line rule,
// written back as one undoable replacement of the whole text.
class TMemoStrings final : public TStrings {
public:
    explicit TMemoStrings(TMemo& Memo);

    std::size_t Count() const override;
    std::u16string_view Get(std::size_t Index) const override;
    TObject* GetObject(std::size_t Index) const override;

    // Replaces the memo's text with every line of Source, each followed by
    // CR LF: one undo step and one redraw.
    void Assign(const TStrings& Source) override;

    // The memo's text may have changed; the lines are read again on next use.
    void Invalidate() noexcept;

private:
    void Refresh() const;

    TMemo& Memo;
    mutable bool Stale = true;
    mutable std::wstring Snapshot;
    mutable std::vector<std::u16string_view> Lines;
};
