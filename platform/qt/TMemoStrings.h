#pragma once

#include "TTextLines.h"

#include <QString>

class TMemo;

// The lines of a memo (its Lines): read by the editing area's line rule,
// written back as one undoable replacement of the whole text.
class TMemoStrings final : public TTextLines {
public:
    explicit TMemoStrings(TMemo& Memo);

    // Replaces the memo's text with every line of Source, each followed by
    // CR LF: one undo step and one redraw; nothing when that is the memo's
    // text already.
    void Assign(const TStrings& Source) override;
    // Reads the lines straight from the editor's own text into List.
    void AssignTo(TStringList& List) const override;

private:
    // Lines are read to be sorted and written back as one undo step that
    // keeps the text read: room for it is made before the sort takes its
    // memory.
    void MakeRoomForWriteBack() const;
    std::u16string_view SnapshotText() const override;
    void ReleaseText() const noexcept override;

    TMemo& Memo;
    mutable QString Snapshot;
};
