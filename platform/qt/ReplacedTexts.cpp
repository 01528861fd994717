#include "ReplacedTexts.h"

#include <algorithm>
#include <utility>

int ReplacedTexts::Add(QByteArray Text)
{
    DropUndone();
    Held += Text.size();
    Steps.push_back({NextToken, std::move(Text), false});
    return NextToken++;
}

std::optional<QByteArray> ReplacedTexts::Exchange(int Token, QByteArray Current, bool Undone)
{
    const auto Found = std::ranges::find(Steps, Token, &Step::Token);
    if (Found == Steps.end())
        return std::nullopt;
    Held += Current.size() - Found->Text.size();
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
    std::vector<Step>().swap(Steps);
    Held = 0;
}
