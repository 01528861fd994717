#pragma once

#include "LargeBuffers.h"

#include <optional>
#include <string_view>
#include <vector>

// A text a replacement took out, in a block of its own: the system fills it
// as fast as the sort's buffers and takes it back when the step goes.
using ReplacedText = lindavo::LargeVector<char>;
ReplacedText ReplacedTextOf(std::string_view Text);

// The texts that whole-text replacements took out of the memo, one for each
// such step of its undo history. Undoing a step puts its text back and keeps
// the text it took out instead; redoing it swaps them again. A step thus
// holds one text, where the editor's own history would hold two (the text
// removed and the text inserted).
class ReplacedTexts {
public:
    // Steps are kept while together they hold at most Budget bytes.
    explicit ReplacedTexts(std::size_t Budget)
        : Budget(Budget)
    {
    }

    // Whether a new step that took out StepBytes fits beside those kept.
    bool Fits(std::size_t StepBytes) const { return Held + StepBytes <= Budget; }
    // A new step that took Text out; returns the token that names it in the
    // editor's history. The undone steps are dropped with it, as the editor
    // drops what could be redone once something new is done.
    int Add(ReplacedText Text);
    // The text kept for Token, which is replaced by Current; the step is now
    // undone (or redone, if not Undone). Nothing for a token no longer kept.
    std::optional<ReplacedText> Exchange(int Token, ReplacedText Current, bool Undone);
    // Nothing can be redone any more.
    void DropUndone();
    void Clear();

private:
    struct Step {
        int Token;
        ReplacedText Text;
        bool Undone;
    };

    std::size_t Budget;
    std::vector<Step> Steps;
    int NextToken = 1;
    std::size_t Held = 0;
};
