/*
 * Checks the UTF-8 routines in both directions. Each well-formed byte string must decode to the
 * expected UTF-16 text through the checking decoder and through the unchecked one, and must encode
 * back to the same bytes. Each malformed string must be reported at the same offset by DecodeUtf8
 * and by FirstInvalidUtf8, which checks without decoding. Encoding UTF-16 that holds an unpaired
 * surrogate must throw std::invalid_argument.
 */
#include "SortFilterUtf8.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using lindavo::AppendUtf8;
using lindavo::DecodeUtf8;
using lindavo::FirstInvalidUtf8;

// A byte string and the UTF-16 text it decodes to. The pair is also checked in reverse, so the
// bytes must be the exact encoding of the text, a leading byte order mark included.
struct ValidCase {
    std::string_view Bytes;
    std::u16string_view Text;
};

class DecodeValidTest : public testing::TestWithParam<ValidCase> {};

TEST_P(DecodeValidTest, DecodesAndEncodesBack)
{
    const auto Decoded = DecodeUtf8(GetParam().Bytes);
    ASSERT_FALSE(Decoded.InvalidAt.has_value());
    EXPECT_EQ(FirstInvalidUtf8(GetParam().Bytes), std::nullopt);
    EXPECT_EQ(Decoded.Text, GetParam().Text);
    // The buffer is sized by Utf16Length, and the string is then cut at the pointer
    // DecodeWellFormedUtf8 returns. The comparison therefore checks both what it wrote and where
    // it says it stopped.
    std::u16string Unchecked(lindavo::Utf16Length(GetParam().Bytes), u'?');
    Unchecked.resize(
        static_cast<std::size_t>(lindavo::DecodeWellFormedUtf8(GetParam().Bytes, Unchecked.data()) - Unchecked.data()));
    EXPECT_EQ(Unchecked, GetParam().Text) << "decoded without checking";
    std::string Encoded;
    AppendUtf8(Decoded.Text, Encoded);
    EXPECT_EQ(Encoded, GetParam().Bytes);
}

using namespace std::string_view_literals;

// The sv literals keep the embedded NUL byte, which would end a view built from a plain literal.
// The last case puts a two-byte sequence after sixteen ASCII bytes and CR LF after eight more.
INSTANTIATE_TEST_SUITE_P(Sequences, DecodeValidTest,
                         testing::Values(ValidCase{"", u""}, ValidCase{"a\r\n\0b"sv, u"a\r\n\0b"sv},
                                         ValidCase{"\xC2\x80\xDF\xBF", u"\u0080\u07FF"},
                                         ValidCase{"\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF",
                                                   u"\u0800\uD7FF\uE000\uFFFF"},
                                         ValidCase{"\xEF\xBB\xBFtexte", u"\uFEFFtexte"},
                                         ValidCase{"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", u"\U00010000\U0010FFFF"},
                                         ValidCase{"c\xC3\xB4t\xC3\xA9 \xF0\x9F\x98\x80", u"côté \U0001F600"},
                                         ValidCase{"abcdefghijklmnop\xC3\xA9qrstuvwx\r\n12345678",
                                                   u"abcdefghijklmnopéqrstuvwx\r\n12345678"}));

// Offset is the index where the bad sequence starts. A sequence broken or cut off is reported at
// its lead byte: in \xC3\xA9\xC3\xA9\xE2\x28\xA1 the three-byte lead at 4 meets '(', so 4 is
// reported.
struct InvalidCase {
    std::string_view Bytes;
    std::size_t Offset;
};

class DecodeInvalidTest : public testing::TestWithParam<InvalidCase> {};

TEST_P(DecodeInvalidTest, NamesTheFirstBadByte)
{
    EXPECT_EQ(DecodeUtf8(GetParam().Bytes).InvalidAt, GetParam().Offset);
    EXPECT_EQ(FirstInvalidUtf8(GetParam().Bytes), GetParam().Offset) << "checking alone";
}

INSTANTIATE_TEST_SUITE_P(Sequences, DecodeInvalidTest,
                         testing::Values(InvalidCase{"\x80", 0}, // continuation byte alone
                                         InvalidCase{"ab\xBF", 2}, InvalidCase{"\xC0\x80", 0}, // overlong NUL
                                         InvalidCase{"\xC1\xBF", 0},                           // overlong
                                         InvalidCase{"\xE0\x9F\xBF", 0},     // overlong three-byte form
                                         InvalidCase{"\xF0\x8F\xBF\xBF", 0}, // overlong four-byte form
                                         InvalidCase{"ok\xED\xA0\x80", 2},   // high surrogate
                                         InvalidCase{"\xED\xBF\xBF", 0},     // low surrogate
                                         InvalidCase{"\xF4\x90\x80\x80", 0}, // above U+10FFFF
                                         InvalidCase{"\xF5\x80\x80\x80", 0}, InvalidCase{"\xFE", 0},
                                         InvalidCase{"\xFF", 0}, InvalidCase{"abc\xC3", 3}, // cut off at the end
                                         InvalidCase{"abc\xE2\x82", 3}, InvalidCase{"abc\xF0\x9F\x98", 3},
                                         InvalidCase{"\xC3(", 0}, // continuation missing
                                         InvalidCase{"\xE2\x82(", 0}, InvalidCase{"\xC3\xA9\xC3\xA9\xE2\x28\xA1", 4},
                                         InvalidCase{"abcdefgh\x80", 8}, // past eight ASCII bytes taken at once
                                         InvalidCase{"abcdefg\xC3", 7},
                                         InvalidCase{"abcdefghijklmnopq\xFFrstuvwxyz", 17},
                                         InvalidCase{"abcdefgh\xC3\xA9ijklmnop\xE2\x82", 18}));

// Three unpaired surrogates: a high one at the end, a low one first, and two highs in a row. None
// of them has a partner.
TEST(AppendUtf8Test, RefusesLoneSurrogates)
{
    for (std::u16string_view Bad : {u"a\xD800"sv, u"\xDC00z"sv, u"\xD800\xD800"sv}) {
        std::string Out;
        EXPECT_THROW(AppendUtf8(Bad, Out), std::invalid_argument);
    }
}

} // namespace
