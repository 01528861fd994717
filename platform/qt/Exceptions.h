#pragma once

#include <QString>

#include <exception>

// A failure raised by the platform layer, carrying the French message the
// error box shows.
class Exception : public std::exception {
public:
    explicit Exception(QString Message);

    const QString& Message() const noexcept { return Text; }
    const char* what() const noexcept override { return Utf8.constData(); }

private:
    QString Text;
    QByteArray Utf8;
};

// The clipboard could not be opened; Reason says why.
class EClipboardException : public Exception {
public:
    explicit EClipboardException(QStringView Reason);
};

// The system did not take what it was given (the clipboard refused the text).
class EOutOfResources : public Exception {
public:
    EOutOfResources();
};
