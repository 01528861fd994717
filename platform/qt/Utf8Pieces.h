#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringEncoder>
#include <QStringView>

#include <functional>

// Text handed on in UTF-8 pieces of bounded size, so that a large
// text is never held a second time in full. Each Add is encoded on its own,
// as Utf8Of would: a lone surrogate becomes U+FFFD, also one that ends the
// text given to Add.
class Utf8Pieces {
public:
    using Sink = std::function<void(QByteArrayView Piece)>;

    // The most a piece holds, but for the last character that spans its end.
    static constexpr qsizetype PieceBytes = qsizetype{256} << 10;

    explicit Utf8Pieces(Sink Out);
    Utf8Pieces(const Utf8Pieces&) = delete;
    Utf8Pieces& operator=(const Utf8Pieces&) = delete;

    void Add(QStringView Text);
    // Bytes already in UTF-8, handed on as they are.
    void AddUtf8(QByteArrayView Bytes);
    // Hands on what is left; call once after the last Add.
    void Finish();

private:
    void Flush();

    Sink Out;
    QStringEncoder Encoder{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
    QByteArray Buffer;
    qsizetype Used = 0;
};
