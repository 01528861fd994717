#pragma once

#include <string_view>

// lindavo-sort's messages and help, in the user's language, all in one place.
namespace lindavo::texts {

// The help, around the platform's own lines on where the order comes from.
inline constexpr std::string_view UsageHead =
    "Utilisation : lindavo-sort [--help | --version] < texte > texte-trié\n"
    "\n"
    "Lit un texte UTF-8 sur l'entrée standard et écrit ses lignes par ordre\n"
    "alphabétique sur la sortie standard, chacune suivie de CR LF.\n";
inline constexpr std::string_view UsageTail =
    "\n"
    "  --help     affiche cette aide\n"
    "  --version  affiche la version\n"
    "\n"
    "Une entrée qui n'est pas de l'UTF-8 valide est refusée (état de sortie 1) ;\n"
    "le message donne la position du premier octet fautif, comptée à partir de 0.\n";

// Every message starts with this.
inline constexpr const char* MessageStart = "lindavo-sort : ";
// Followed by the system's reason.
inline constexpr const char* ReadFailed = "lecture de l'entrée impossible : ";
inline constexpr const char* WriteFailed = "écriture de la sortie impossible : ";
// Followed by the byte offset.
inline constexpr const char* InvalidUtf8 = "entrée UTF-8 invalide à l'octet ";
inline constexpr const char* OutOfMemory = "mémoire insuffisante pour trier ce texte";
inline constexpr const char* TooManyArguments = "trop d'arguments";
// Around the argument.
inline constexpr const char* UnknownArgumentStart = "argument inconnu « ";
inline constexpr const char* UnknownArgumentEnd = " »";

} // namespace lindavo::texts
