/*
 * Converts between Qt's UTF-16 strings and UTF-8 bytes. Utf8Size counts the bytes first, so Utf8Of
 * encodes into a string allocated once at its final size. OwnerTextInUtf8 sends another program's
 * bytes through a QString only when they need converting.
 */
#include "Utf8Encoding.h"

#include "LargeBuffers.h"

#include <QString>
#include <QStringEncoder>

#include <cstring>

std::string Utf8Of(QStringView Text)
{
    QStringEncoder Encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    // The string is sized exactly by Utf8Size, whose rules match the stateless encoder's, so
    // appendToBuffer fills it without growing it.
    std::string Utf8(static_cast<std::size_t>(Utf8Size(Text)), '\0');
    Encoder.appendToBuffer(Utf8.data(), Text);
    return Utf8;
}

QByteArray ByteArrayOf(std::string_view Utf8)
{
    QByteArray Bytes(static_cast<qsizetype>(Utf8.size()), Qt::Uninitialized);
    // An empty text skips both the preparation and the copy, leaving an empty array.
    if (!Utf8.empty()) {
        lindavo::PrepareLargeBlock(Bytes.data(), Utf8.size());
        std::memcpy(Bytes.data(), Utf8.data(), Utf8.size());
    }
    return Bytes;
}

qsizetype Utf8Size(QStringView Text)
{
    qsizetype Size = 0;
    for (qsizetype I = 0; I < Text.size(); ++I) {
        // For example "é€😀" counts 2 + 3 + 4 = 9 bytes. A high surrogate not followed by a low one
        // falls to the last branch and counts 3, the size of U+FFFD.
        const char16_t Unit = Text[I].unicode();
        if (Unit < 0x80)
            Size += 1;
        else if (Unit < 0x800)
            Size += 2;
        else if (QChar::isHighSurrogate(Unit) && I + 1 < Text.size() && Text[I + 1].isLowSurrogate()) {
            Size += 4;
            ++I;
        } else
            Size += 3;
    }
    return Size;
}

std::string OwnerTextInUtf8(std::string Bytes, OwnerEncoding Encoding)
{
    const QByteArrayView View(Bytes.data(), static_cast<qsizetype>(Bytes.size()));
    // Latin-1 always converts, since every byte sequence is valid Latin-1 but only ASCII reads the
    // same in UTF-8. Valid UTF-8 of the other kinds is returned as given.
    if (Encoding != OwnerEncoding::Latin1 && View.isValidUtf8())
        return Bytes;
    if (Encoding == OwnerEncoding::Utf8)
        return Utf8Of(QString::fromUtf8(View));
    // Utf8OrLatin1 reaches this line only when its bytes are not valid UTF-8.
    return Utf8Of(QString::fromLatin1(View));
}
