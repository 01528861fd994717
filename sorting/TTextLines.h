#pragma once

#include "TStrings.h"

#include <string>
#include <string_view>
#include <vector>

// The lines of an editing area's text, read by the editing area's line rule
// from a snapshot of the text on first use, and freed as soon as the text
// changes: what a command read is not kept beyond it. Each platform's memo
// says how its text is copied and how the lines are written back.
class TTextLines : public TStrings {
public:
    std::size_t Count() const override;
    std::string_view Get(std::size_t Index) const override;
    // Lines of an editing area carry no objects.
    TObject* GetObject(std::size_t Index) const override;
    // Hands the text of a snapshot to List, which reads its lines, and frees
    // the snapshot again, unless the lines were already read.
    void AssignTo(TStringList& List) const override;

    // The text changed: what was read is freed, and the lines are read
    // again on next use.
    void Invalidate() noexcept;

protected:
    TTextLines() = default;

    // Copies the whole text; the view stays valid until ReleaseText.
    virtual std::u16string_view SnapshotText() const = 0;
    virtual void ReleaseText() const noexcept = 0;

private:
    // The snapshot's text in the lines' encoding; the snapshot is released.
    std::string TakeSnapshot() const;
    void Refresh() const;

    mutable bool Stale = true;
    mutable std::string Text;
    mutable std::vector<std::string_view> Lines;
};
