#pragma once

#include <string>
#include <string_view>

// Every text of the Win32 platform layer that can reach the user, in one
// place. "%s" stands for the system's description of what went wrong.
namespace lindavo::PlatformTexts {

inline constexpr std::wstring_view ClipboardCannotOpen = L"Impossible d'ouvrir le Presse-papiers : %s";
// Reasons for ClipboardCannotOpen that the system does not give.
inline constexpr std::wstring_view OwnerDoesNotAnswer = L"le propriétaire du Presse-papiers ne répond pas";
inline constexpr std::wstring_view OwnerGaveNoText = L"le propriétaire du Presse-papiers n'a pas livré son texte";
inline constexpr std::wstring_view OutOfResources = L"Ressources système insuffisantes";
inline constexpr std::wstring_view OutOfMemory = L"Mémoire insuffisante";
inline constexpr std::wstring_view SystemError = L"Erreur système : %s";
inline constexpr std::wstring_view UnexpectedError = L"Erreur inattendue";
// A standard exception's message, read back through what() in UTF-8.
inline constexpr const char* TooLongForTheSystem = "Texte trop long pour le système";

// Text with its "%s" replaced by Argument.
std::wstring Format(std::wstring_view Text, std::wstring_view Argument);

} // namespace lindavo::PlatformTexts
