#pragma once

// The sorting core's messages, in the user's language, all in one place.
namespace lindavo::CoreTexts {

inline constexpr const char* LineTooLong = "Ligne trop longue pour être comparée";
inline constexpr const char* TextTooLong = "Texte trop long pour être trié";
inline constexpr const char* KeyFailed = "Impossible de calculer l'ordre alphabétique d'une ligne";
// Followed by the system's reason.
inline constexpr const char* CompareFailed = "Impossible de comparer deux lignes : ";
// Followed by the locale's name, then CollationOpenEnd and ICU's error name.
inline constexpr const char* CollationOpenStart = "Impossible d'ouvrir l'ordre alphabétique de la langue « ";
inline constexpr const char* CollationOpenEnd = " » : ";
// Followed by ICU's error name.
inline constexpr const char* CollationCopyFailed = "Impossible de copier l'ordre alphabétique : ";
inline constexpr const char* BadUtf16 = "Texte UTF-16 mal formé";
inline constexpr const char* BadUtf8 = "Texte UTF-8 mal formé";
inline constexpr const char* RunDamaged = "Fichier temporaire du tri illisible";
inline constexpr const char* BreakInLine = "Une ligne ne peut contenir de saut de ligne";

} // namespace lindavo::CoreTexts
