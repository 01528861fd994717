#pragma once

#include <QStringView>

// Bytes of Text in UTF-8, as QStringEncoder writes it: a lone surrogate
// becomes U+FFFD, three bytes.
qsizetype Utf8Size(QStringView Text);
