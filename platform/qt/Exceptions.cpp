#include "Exceptions.h"

#include <utility>

Exception::Exception(QString Message)
    : Text(std::move(Message))
    , Utf8(Text.toUtf8())
{
}

EClipboardException::EClipboardException(const QString& Reason)
    : Exception(QStringLiteral("Impossible d'ouvrir le Presse-papiers : %1").arg(Reason))
{
}

EOutOfResources::EOutOfResources()
    : Exception(QStringLiteral("Ressources système insuffisantes"))
{
}
