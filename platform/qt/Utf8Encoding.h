#pragma once

#include <QByteArray>
#include <QStringView>

// Text in UTF-8 as QStringEncoder writes it, which the editor's own text
// and every text going into it follow: a lone surrogate becomes U+FFFD
// (QString::toUtf8 would write '?').
QByteArray Utf8Of(QStringView Text);
// Bytes of Utf8Of(Text), counted without writing them.
qsizetype Utf8Size(QStringView Text);
