#pragma once

#include <QByteArray>
#include <QStringView>

#include <string>
#include <string_view>

// Text in UTF-8 as QStringEncoder writes it, which the editor's own text
// and every text going into it follow: a lone surrogate becomes U+FFFD
// (QString::toUtf8 would write '?').
std::string Utf8Of(QStringView Text);
// Bytes of Utf8Of(Text), counted without writing them.
qsizetype Utf8Size(QStringView Text);
// A copy of Utf8 in a byte array of Qt's, whose memory, when the text is
// long, the system fills as fast as the sort's own buffers.
QByteArray ByteArrayOf(std::string_view Utf8);

// How another program encoded the text it hands over.
enum class OwnerEncoding {
    Utf8,
    Latin1,
    // Types without a charset (text/plain, STRING on Wayland): UTF-8 when
    // the bytes are valid UTF-8, which most programs send, else Latin-1.
    Utf8OrLatin1,
};
// Another program's bytes as UTF-8 text: Latin-1 converted, and UTF-8 that
// is not valid read as Qt reads it (each bad sequence a U+FFFD). Valid UTF-8,
// the usual case, is kept as it came.
std::string OwnerTextInUtf8(std::string Bytes, OwnerEncoding Encoding);
