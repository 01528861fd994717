/*
 * Holds, as string_view constants, every French text lindavo-sort shows. The help comes in three
 * parts, with one of the two platform paragraphs placed between the head and the tail. Messages
 * are built from pieces: in FilterOptions.cpp a UsageError joins a reason such as UnknownOption
 * with QuoteStart, the argument and QuoteEnd. Texts ending in a space expect something after them.
 * The help parts end in a newline so that they can be written back to back.
 */
#pragma once

#include <string_view>

// lindavo-sort's messages and help, in the user's language, all in one place.
namespace lindavo::SortFilterTexts {

// The help, around the platform's own lines on where the order comes from.
inline constexpr std::string_view UsageHead =
    "Utilisation : lindavo-sort [OPTION]... [FICHIER]...\n"
    "\n"
    "Trie ensemble les lignes des FICHIERs (texte UTF-8) par ordre alphabétique,\n"
    "sans tenir compte des majuscules, et les écrit sur la sortie standard,\n"
    "chacune suivie de CR LF. Sans FICHIER, ou pour -, lit l'entrée standard.\n"
    "\n"
    "  -o, --output=FICHIER  écrit le résultat dans FICHIER plutôt que sur la\n"
    "                        sortie standard ; FICHIER peut être aussi une entrée :\n"
    "                        tout est lu d'abord, et FICHIER n'est écrit qu'une\n"
    "                        fois le résultat complet\n"
    "  -r, --reverse         ordre inverse (de Z à A)\n"
    "  -s, --stable          garde les lignes égales dans l'ordre des entrées\n"
    "  -u, --unique          une seule ligne de chaque groupe de lignes égales\n"
    "                        pour l'ordre (Paris, paris, PARIS) : la première lue\n"
    "  -c, --check           vérifie que l'entrée est déjà triée (avec -u : sans\n"
    "                        lignes égales, avec -r : à l'envers) ; sinon, donne la\n"
    "                        première ligne mal placée et son numéro\n"
    "  -C, --check=quiet     la même vérification, sans message (aussi\n"
    "                        --check=silent ; --check=diagnose-first vaut -c)\n"
    "  -l, --lf              termine les lignes par LF au lieu de CR LF\n"
    "  -S, --buffer-size=TAILLE  la mémoire que le tri peut prendre : 10%, 500M,\n"
    "                        2G... ; un texte plus grand est trié par morceaux\n"
    "                        gardés dans des fichiers temporaires\n"
    "  -T, --temporary-directory=DOSSIER  le dossier des fichiers temporaires\n"
    "      --locale=LANGUE   trie dans l'ordre de LANGUE, au lieu de celui de\n"
    "                        l'utilisateur : fr-FR, de-DE, sv-SE, fr_FR.UTF-8...,\n"
    "                        ou C pour l'ordre neutre\n"
    "      --help            affiche cette aide\n"
    "      --version         affiche la version\n"
    "\n"
    "Une option longue peut être abrégée tant qu'aucune autre ne commence de même.\n"
    "\n";
// Where the order comes from without --locale, per platform.
inline constexpr std::string_view UserOrderPosix =
    "Sans --locale, l'ordre est celui de la langue de l'utilisateur (LC_ALL,\n"
    "LC_COLLATE, LANG). Sans -T, les fichiers temporaires vont dans TMPDIR, ou /tmp.\n";
// The Windows counterpart of UserOrderPosix; it also names /? as a way to get the help, and %TEMP%
// as the default scratch folder.
inline constexpr std::string_view UserOrderWindows =
    "Sans --locale, l'ordre est celui de la langue de l'utilisateur dans les\n"
    "paramètres régionaux de Windows. /? affiche aussi cette aide. Sans -T, les\n"
    "fichiers temporaires vont dans le dossier temporaire (%TEMP%).\n";
// Closes the help: a single byte-order mark opens the output if any input had one, and a chunked
// sort keeps equal lines in input order. Exit statuses are 0, 1 for a misplaced line under
// --check, and 2 for errors. Byte offsets are counted from 0, as InvalidInput's Offset is.
inline constexpr std::string_view UsageTail =
    "\n"
    "Une marque d'ordre des octets (BOM) au début d'une entrée n'est pas du texte :\n"
    "la sortie commence par une seule marque si une entrée en a une.\n"
    "Un texte trié par morceaux garde les lignes égales dans l'ordre des entrées.\n"
    "\n"
    "État de sortie : 0 si tout va bien, 1 si --check trouve une ligne mal placée,\n"
    "2 en cas d'erreur (option inconnue, fichier illisible, texte qui n'est pas de\n"
    "l'UTF-8 valide : le message donne alors la position du premier octet fautif,\n"
    "comptée à partir de 0 dans son fichier).\n";

// Every message starts with this.
inline constexpr std::string_view MessageStart = "lindavo-sort : ";
// Between what a message is about and what happened to it.
inline constexpr std::string_view Separator = " : ";
// After a message about the command line.
inline constexpr std::string_view TryHelp = "Essayez « lindavo-sort --help ».\n";

// What a message is about, when it is not a named file.
inline constexpr std::string_view StandardInput = "entrée standard";
// Names standard output in the same way, as the subject of a message.
inline constexpr std::string_view StandardOutput = "sortie standard";

// Why a file or stream failed.
inline constexpr std::string_view Missing = "fichier introuvable";
// The folder counterpart of Missing.
inline constexpr std::string_view MissingFolder = "dossier introuvable";
// The texts from here to LinkLoop follow the kinds of FileFailure::Kind, in its order, apart from
// MissingFolder and Other.
inline constexpr std::string_view Denied = "accès refusé";
inline constexpr std::string_view IsFolder = "c'est un dossier, pas un fichier";
inline constexpr std::string_view DiskFull = "disque plein";
// Says that the program reading the output closed it before the end.
inline constexpr std::string_view ReaderGone = "le programme qui lisait la sortie l'a fermée avant la fin";
// Feminine, agreeing with the French for standard input and standard output.
inline constexpr std::string_view Closed = "fermée";
inline constexpr std::string_view LinkLoop = "trop de liens symboliques";
// Around the megabytes needed, then those free, in the scratch folder.
inline constexpr std::string_view NoScratchRoom = "pas assez de place pour les fichiers temporaires : il faut environ ";
// Placed between the megabytes needed and the megabytes free; Mo is the French abbreviation for
// megabytes.
inline constexpr std::string_view NoScratchRoomFree = " Mo, il en reste ";
// Points the user to -T for another folder.
inline constexpr std::string_view NoScratchRoomEnd = " Mo (voir -T)";

// Followed by the byte offset in the file.
inline constexpr std::string_view InvalidUtf8 = "UTF-8 invalide à l'octet ";
// Around the line number, then the line.
inline constexpr std::string_view LineStart = "ligne ";
// Placed after the line number and before the misplaced line.
inline constexpr std::string_view OutOfOrder = " mal placée : ";
// The same place as OutOfOrder, for a line that is a duplicate; the help says that -c with -u also
// rejects equal lines.
inline constexpr std::string_view Duplicate = " en double : ";

// A complete reason with nothing quoted after it.
inline constexpr std::string_view OutOfMemory = "mémoire insuffisante pour trier ce texte";

// Around an argument.
inline constexpr std::string_view QuoteStart = "« ";
inline constexpr std::string_view QuoteEnd = " »";
// Followed by the quoted argument.
inline constexpr std::string_view UnknownOption = "option inconnue ";
// Followed, as UnknownOption is, by the quoted argument.
inline constexpr std::string_view UnknownLocale = "langue inconnue ";
// Followed by the quoted option.
inline constexpr std::string_view NeedsFileName = "il manque le nom de fichier de l'option ";
// Following picks NeedsLocale, NeedsSize or NeedsFolder by the option letter L, S or T, and
// NeedsFileName otherwise. Apply reuses the locale, folder and file-name texts for an empty value
// after "=".
inline constexpr std::string_view NeedsLocale = "il manque la langue de l'option ";
inline constexpr std::string_view NeedsSize = "il manque la taille de l'option ";
inline constexpr std::string_view NeedsFolder = "il manque le dossier de l'option ";
// Raised when an abbreviation fits more than one long option, as "--l" does.
inline constexpr std::string_view AmbiguousOption = "option ambiguë ";
// Raised for a value given to a flag, as in "--reverse=1".
inline constexpr std::string_view TakesNoValue = "pas de valeur pour l'option ";
// Followed by the quoted value.
inline constexpr std::string_view UnknownCheck =
    "--check ne prend que « quiet », « silent » ou « diagnose-first », pas ";
// Raised, with the quoted value, for anything ParseMemorySize rejects.
inline constexpr std::string_view BadSize = "taille de mémoire invalide ";
// Raised when two different check modes are asked for, including --check=quiet with --check.
inline constexpr std::string_view TwoChecks = "-c et -C ne vont pas ensemble";
// Raised for any second -o, even one with the same name.
inline constexpr std::string_view TwoOutputs = "une seule sortie peut être donnée (-o)";
// Raised when a check is combined with an output.
inline constexpr std::string_view CheckWritesNothing = "--check n'écrit rien : -o ne va pas avec lui";
// Raised when a check is given more than one file.
inline constexpr std::string_view CheckOneFile = "--check ne vérifie qu'un fichier à la fois";

} // namespace lindavo::SortFilterTexts
