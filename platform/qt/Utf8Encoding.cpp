#include "Utf8Encoding.h"

#include <QString>
#include <QStringEncoder>

QByteArray Utf8Of(QStringView Text)
{
    QStringEncoder Encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    return Encoder.encode(Text);
}

qsizetype Utf8Size(QStringView Text)
{
    qsizetype Size = 0;
    for (qsizetype I = 0; I < Text.size(); ++I) {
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

QByteArray OwnerTextInUtf8(QByteArray Bytes, OwnerEncoding Encoding)
{
    const bool Valid = Encoding != OwnerEncoding::Latin1 && Bytes.isValidUtf8();
    if (Valid)
        return Bytes;
    if (Encoding == OwnerEncoding::Utf8)
        return QString::fromUtf8(Bytes).toUtf8();
    return QString::fromLatin1(Bytes).toUtf8();
}
