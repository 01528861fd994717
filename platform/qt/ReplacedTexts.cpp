/*
 * Keeps the text each whole-text replacement removed, under a token the editor's undo history
 * carries, and counts the bytes held against the budget.
 */
#include "ReplacedTexts.h"

#include <algorithm>
#include <cstring>
#include <utility>

ReplacedText ReplacedTextOf(std::string_view Text)
{
    ReplacedText Copy(Text.size());
    if (!Text.empty())
        std::memcpy(Copy.data(), Text.data(), Text.size());
    return Copy;
}

int ReplacedTexts::Add(ReplacedText Text)
{
    DropUndone();
    Held += Text.size();
    Steps.push_back({NextToken, std::move(Text), false});
    return NextToken++;
}

std::optional<ReplacedText> ReplacedTexts::Exchange(int Token, ReplacedText Current, bool Undone)
{
    const auto Found = std::ranges::find(Steps, Token, &Step::Token);
    if (Found == Steps.end())
        return std::nullopt;
    // Held follows the swap: with 100 bytes kept and 40 swapped in, it drops by 60.
    Held = Held - Found->Text.size() + Current.size();
    Found->Undone = Undone;
    return std::exchange(Found->Text, std::move(Current));
}

void ReplacedTexts::DropUndone()
{
    std::erase_if(Steps, [this](const Step& S) {
        if (S.Undone)
            Held -= S.Text.size();
        return S.Undone;
    });
}

void ReplacedTexts::Clear()
{
    // Swapping with an empty vector frees its storage, which clear would keep.
    std::vector<Step>().swap(Steps);
    Held = 0;
}
