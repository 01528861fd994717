#include "SortFilterUtf8.h"

#include "CoreTexts.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace lindavo {

namespace {

bool InRange(unsigned char Byte, unsigned char Low, unsigned char High)
{
    return Byte >= Low && Byte <= High;
}

// The length of the well-formed sequence that starts at Bytes[I], a byte
// past ASCII; 0 when it is not one.
std::size_t SequenceLength(std::string_view Bytes, std::size_t I, SurrogateForms Forms)
{
    auto At = [&](std::size_t K) { return static_cast<unsigned char>(Bytes[K]); };
    const unsigned char B0 = At(I);
    // Length and the allowed range of the second byte, which is where
    // overlong forms, surrogates and values past U+10FFFF show.
    std::size_t Length = 0;
    unsigned char Low = 0x80;
    unsigned char High = 0xBF;
    if (InRange(B0, 0xC2, 0xDF)) {
        Length = 2;
    } else if (B0 == 0xE0) {
        Length = 3;
        Low = 0xA0;
    } else if (B0 == 0xED) {
        Length = 3;
        High = Forms == SurrogateForms::Kept ? 0xBF : 0x9F;
    } else if (InRange(B0, 0xE1, 0xEF)) {
        Length = 3;
    } else if (B0 == 0xF0) {
        Length = 4;
        Low = 0x90;
    } else if (InRange(B0, 0xF1, 0xF3)) {
        Length = 4;
    } else if (B0 == 0xF4) {
        Length = 4;
        High = 0x8F;
    } else {
        return 0;
    }
    if (Bytes.size() - I < Length || !InRange(At(I + 1), Low, High))
        return 0;
    for (std::size_t K = 2; K < Length; ++K)
        if (!InRange(At(I + K), 0x80, 0xBF))
            return 0;
    return Length;
}

// Writes the character of a well-formed sequence of Length bytes, one or
// two code units; returns where they end.
char16_t* PutCharacter(const char* Sequence, std::size_t Length, char16_t* Out)
{
    std::uint32_t CodePoint = static_cast<unsigned char>(Sequence[0]) & (0x7F >> Length);
    for (std::size_t K = 1; K < Length; ++K)
        CodePoint = (CodePoint << 6) | (static_cast<unsigned char>(Sequence[K]) & 0x3F);
    if (CodePoint < 0x10000) {
        *Out++ = static_cast<char16_t>(CodePoint);
    } else {
        CodePoint -= 0x10000;
        *Out++ = static_cast<char16_t>(0xD800 + (CodePoint >> 10));
        *Out++ = static_cast<char16_t>(0xDC00 + (CodePoint & 0x3FF));
    }
    return Out;
}

} // namespace

std::optional<std::size_t> FirstInvalidUtf8(std::string_view Bytes, SurrogateForms Forms)
{
    const std::size_t Size = Bytes.size();
    std::size_t I = 0;
    while (I < Size) {
        // Eight ASCII bytes at a time, most of a text in Latin script.
        std::uint64_t Word = 0;
        if (Size - I >= sizeof Word) {
            std::memcpy(&Word, Bytes.data() + I, sizeof Word);
            if ((Word & 0x8080808080808080) == 0) {
                I += sizeof Word;
                continue;
            }
        }
        if (static_cast<unsigned char>(Bytes[I]) < 0x80) {
            ++I;
            continue;
        }
        const std::size_t Length = SequenceLength(Bytes, I, Forms);
        if (Length == 0)
            return I;
        I += Length;
    }
    return std::nullopt;
}

std::optional<std::size_t> AppendDecodedUtf8(std::string_view Bytes, std::u16string& Out, SurrogateForms Forms)
{
    if (const std::optional<std::size_t> InvalidAt = FirstInvalidUtf8(Bytes, Forms))
        return InvalidAt;
    // Never more code units than bytes; written in place, trimmed at the end.
    const std::size_t Start = Out.size();
    Out.resize(Start + Bytes.size());
    const char16_t* End = DecodeWellFormedUtf8(Bytes, Out.data() + Start);
    Out.resize(static_cast<std::size_t>(End - Out.data()));
    return std::nullopt;
}

char16_t* DecodeWellFormedUtf8(std::string_view Bytes, char16_t* Out)
{
    const std::size_t Size = Bytes.size();
    std::size_t I = 0;
    while (I < Size) {
        const auto B0 = static_cast<unsigned char>(Bytes[I]);
        if (B0 < 0x80) {
            *Out++ = static_cast<char16_t>(B0);
            ++I;
            continue;
        }
        const std::size_t Length = B0 < 0xE0 ? 2 : (B0 < 0xF0 ? 3 : 4);
        Out = PutCharacter(Bytes.data() + I, Length, Out);
        I += Length;
    }
    return Out;
}

Utf8Decoded DecodeUtf8(std::string_view Bytes)
{
    Utf8Decoded Result;
    Result.InvalidAt = AppendDecodedUtf8(Bytes, Result.Text);
    return Result;
}

std::string WellFormedUtf8(std::string_view Bytes, SurrogateForms Forms)
{
    std::string Text;
    Text.reserve(Bytes.size());
    while (const std::optional<std::size_t> Bad = FirstInvalidUtf8(Bytes, Forms)) {
        Text.append(Bytes.substr(0, *Bad));
        Text.append("\xEF\xBF\xBD");
        Bytes.remove_prefix(*Bad + 1);
    }
    Text.append(Bytes);
    return Text;
}

std::size_t Utf16Length(std::string_view Bytes)
{
    // One code unit for each byte that starts a character, two for each
    // that starts a 4-byte one.
    std::size_t Length = 0;
    for (const char C : Bytes) {
        const auto B = static_cast<unsigned char>(C);
        Length += (B & 0xC0) != 0x80;
        Length += B >= 0xF0;
    }
    return Length;
}

void AppendUtf8(std::u16string_view Text, std::string& Out, SurrogateForms Forms)
{
    const auto PairAt = [&Text](std::size_t I) {
        return Text[I] <= 0xDBFF && I + 1 < Text.size() && Text[I + 1] >= 0xDC00 && Text[I + 1] <= 0xDFFF;
    };
    // The exact size first, so that growing the buffer zeroes no more than
    // is then written, and a lone surrogate is refused before any change.
    std::size_t Size = 0;
    for (std::size_t I = 0; I < Text.size(); ++I) {
        const char16_t C = Text[I];
        if (C < 0x80) {
            Size += 1;
        } else if (C < 0x800) {
            Size += 2;
        } else if (C < 0xD800 || C > 0xDFFF) {
            Size += 3;
        } else if (PairAt(I)) {
            Size += 4;
            ++I;
        } else if (Forms == SurrogateForms::Kept) {
            Size += 3;
        } else {
            throw std::invalid_argument(CoreTexts::BadUtf16);
        }
    }
    const std::size_t Start = Out.size();
    Out.resize(Start + Size);
    char* P = Out.data() + Start;
    for (std::size_t I = 0; I < Text.size(); ++I) {
        std::uint32_t C = Text[I];
        if (C < 0x80) {
            *P++ = static_cast<char>(C);
            continue;
        }
        if (C >= 0xD800 && C <= 0xDFFF && PairAt(I))
            C = 0x10000 + ((C - 0xD800) << 10) + (Text[++I] - 0xDC00u);
        if (C < 0x800) {
            *P++ = static_cast<char>(0xC0 | (C >> 6));
        } else if (C < 0x10000) {
            *P++ = static_cast<char>(0xE0 | (C >> 12));
            *P++ = static_cast<char>(0x80 | ((C >> 6) & 0x3F));
        } else {
            *P++ = static_cast<char>(0xF0 | (C >> 18));
            *P++ = static_cast<char>(0x80 | ((C >> 12) & 0x3F));
            *P++ = static_cast<char>(0x80 | ((C >> 6) & 0x3F));
        }
        *P++ = static_cast<char>(0x80 | (C & 0x3F));
    }
}

std::u16string_view DecodedLine(std::string_view Line)
{
    thread_local std::u16string Buffer;
    // Never more code units than bytes.
    if (Buffer.size() < Line.size())
        Buffer.resize(Line.size());
    const char16_t* End = DecodeWellFormedUtf8(Line, Buffer.data());
    return {Buffer.data(), static_cast<std::size_t>(End - Buffer.data())};
}

} // namespace lindavo
