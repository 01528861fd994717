#include "SortKeyBuilder.h"

#include "KeyTables.h"

#include <algorithm>

namespace lindavo {

namespace {

// Kana weights per run: the default a run leaves out at its end, and the byte
// that ends the run.
constexpr std::array<std::uint8_t, 4> KanaDefaults{0xC6, 0x03, 0xE4, 0xC5};
constexpr std::array<std::uint8_t, 4> KanaEnds{0xFF, 0x02, 0xFF, 0xFF};

constexpr std::uint8_t Separator = 0x01;
constexpr std::uint8_t End = 0x00;

// Accent and case weights leave out those at their end that say nothing.
void AppendTrimmed(const std::vector<std::uint8_t>& Weights, std::vector<std::uint8_t>& Key)
{
    auto Last = Weights.end();
    while (Last != Weights.begin() && (Last[-1] == 0x02 || Last[-1] == 0x00))
        --Last;
    Key.insert(Key.end(), Weights.begin(), Last);
}

} // namespace

SortKeyBuilder::SortKeyBuilder(std::string_view LocaleName)
    : Sort(&keys::SortOf(LocaleName))
    , Index(&keys::IndexOf(*Sort))
{
}

bool SortKeyBuilder::Knows(std::string_view LocaleName)
{
    return keys::HasLocale(LocaleName);
}

std::pair<const std::uint8_t*, std::size_t> SortKeyBuilder::Letter(std::u16string_view Line) const
{
    if (Line.size() >= 2 && Index->Starts[Line[0]]) {
        // The sequences that start with the line's first two units; the
        // longest that the line holds first.
        const std::span<const keys::SequenceWeights> All = keys::Sequences(*Sort);
        const auto StartOf = [](const keys::SequenceWeights& S) { return std::pair(S.Units[0], S.Units[1]); };
        const auto Wanted = std::pair(Line[0], Line[1]);
        const keys::SequenceWeights* Found = nullptr;
        for (auto S = std::partition_point(All.begin(), All.end(),
                                           [&](const keys::SequenceWeights& E) { return StartOf(E) < Wanted; });
             S != All.end() && StartOf(*S) == Wanted; ++S) {
            if (S->Length == 3 && Line.size() >= 3 && S->Units[2] == Line[2])
                return {keys::RecordAt(S->Record), 3};
            if (S->Length == 2)
                Found = &*S;
        }
        if (Found)
            return {keys::RecordAt(Found->Record), 2};
    }
    return {keys::RecordAt(Index->Records[Line[0]]), 1};
}

void SortKeyBuilder::Append(std::u16string_view Line, std::vector<std::uint8_t>& Key) const
{
    Parts.Accents.clear();
    Parts.Cases.clear();
    Parts.Kana.clear();
    Parts.WordMarks.clear();
    const std::size_t PrimaryStart = Key.size();
    while (!Line.empty()) {
        const auto [Record, Units] = Letter(Line);
        Line.remove_prefix(Units);
        const std::uint8_t* R = Record + 1;
        switch (static_cast<keys::Kind>(Record[0])) {
        case keys::Kind::Ignored:
            break;
        case keys::Kind::Mark:
            // An accent adds its weight to the letter's before it (wrapping
            // as the platform's byte does), or stands alone at the start.
            if (Parts.Accents.empty())
                Parts.Accents.push_back(R[0]);
            else
                Parts.Accents.back() = static_cast<std::uint8_t>(Parts.Accents.back() + R[0]);
            break;
        case keys::Kind::WordMark: {
            // Its place: how many primary weights of two bytes stand before it,
            // counted down from 0xFFFF.
            const auto Place = static_cast<std::uint16_t>(0xFFFF - (Key.size() - PrimaryStart) / 2);
            Parts.WordMarks.insert(Parts.WordMarks.end(), {static_cast<std::uint8_t>(Place >> 8),
                                                           static_cast<std::uint8_t>(Place & 0xFF), R[0], R[1]});
            break;
        }
        case keys::Kind::Weighed: {
            Key.insert(Key.end(), R + 1, R + 1 + R[0]);
            R += 1 + R[0];
            Parts.Accents.insert(Parts.Accents.end(), R + 1, R + 1 + R[0]);
            R += 1 + R[0];
            Parts.Cases.insert(Parts.Cases.end(), R + 1, R + 1 + R[0]);
            R += 1 + R[0];
            if (R[0] != 0)
                Parts.Kana.push_back({R[1], R[2], R[3], R[4]});
            break;
        }
        }
    }
    AppendSections(Key);
}

void SortKeyBuilder::AppendSections(std::vector<std::uint8_t>& Key) const
{
    Key.push_back(Separator);
    if (Sort->AccentsFromEnd)
        std::ranges::reverse(Parts.Accents);
    AppendTrimmed(Parts.Accents, Key);
    Key.push_back(Separator);
    AppendTrimmed(Parts.Cases, Key);
    Key.push_back(Separator);
    if (!Parts.Kana.empty()) {
        for (std::size_t Run = 0; Run < KanaEnds.size(); ++Run) {
            std::size_t Length = Parts.Kana.size();
            while (Length != 0 && Parts.Kana[Length - 1][Run] == KanaDefaults[Run])
                --Length;
            for (std::size_t I = 0; I < Length; ++I)
                Key.push_back(Parts.Kana[I][Run]);
            Key.push_back(KanaEnds[Run]);
        }
    }
    Key.push_back(Separator);
    Key.insert(Key.end(), Parts.WordMarks.begin(), Parts.WordMarks.end());
    Key.push_back(End);
}

} // namespace lindavo
