#include "Utf8Pieces.h"
#include "Utf8Encoding.h"

#include <QByteArray>
#include <QString>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Qt::StringLiterals;

constexpr qsizetype PieceLimit = Utf8Pieces::PieceBytes + 3;

struct PiecesCase {
    const char* Name;
    std::vector<QString> Parts;
};

class Pieces : public ::testing::TestWithParam<PiecesCase> {};

// Whatever the cut, the pieces put together are each part in UTF-8 as the
// editor's encoding counts it (a lone surrogate is U+FFFD), and no piece is
// larger than the limit.
TEST_P(Pieces, JoinToEachPartInUtf8)
{
    QByteArray Joined;
    QByteArray Expected;
    qsizetype Largest = 0;
    {
        Utf8Pieces Encoder([&](QByteArrayView Piece) {
            Joined += Piece;
            Largest = std::max(Largest, Piece.size());
        });
        for (const QString& Part : GetParam().Parts) {
            Encoder.Add(Part);
            const QByteArray Encoded =
                QStringEncoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless).encode(Part);
            Expected += Encoded;
            EXPECT_EQ(Utf8Size(Part), Encoded.size());
        }
        Encoder.Finish();
    }
    EXPECT_EQ(Joined, Expected);
    EXPECT_LE(Largest, PieceLimit);
}

QString PairAcrossTheEdge()
{
    // Three-byte units that fill a piece but for one or two bytes: the pair
    // that follows cannot be cut.
    return QString(Utf8Pieces::PieceBytes / 3, u'€') + u"𝄞 fin"_s;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Pieces,
    ::testing::Values(PiecesCase{"Nothing", {}}, PiecesCase{"EmptyPart", {u""_s}},
                      PiecesCase{"SmallParts", {u"é"_s, u"\r\n"_s, u"𝄞"_s}},
                      PiecesCase{"LoneSurrogatesEachBecomeReplacement",
                                 {QString(QChar(0xD800)), u"a"_s + QChar(0xDC00), u"\r\n"_s}},
                      PiecesCase{"HighSurrogateEndingAPart", {u"x"_s + QChar(0xD834), QString(QChar(0xDD1E))}},
                      PiecesCase{"PairAcrossAPieceEdge", {PairAcrossTheEdge()}},
                      PiecesCase{"ManyPieces", {QString(1'000'000, u'€'), u"à"_s.repeated(900'000), QString(3, u'x')}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
