#pragma once

#include <QStringView>

// Every text of the Qt layer that the user may read, together so that they
// can be reviewed at once. The first three are the system's own messages,
// used exactly as quoted; the reasons complete the first one.
namespace lindavo::PlatformTexts {

// %1 is the reason below.
inline constexpr QStringView ClipboardCannotBeOpened = u"Impossible d'ouvrir le Presse-papiers : %1";
inline constexpr QStringView OutOfResources = u"Ressources système insuffisantes";
inline constexpr QStringView OutOfMemory = u"Mémoire insuffisante";
inline constexpr QStringView UnexpectedError = u"Erreur inattendue";

// Why the clipboard cannot be opened: its owner, another program, ...
// ... stays silent past the time limit;
inline constexpr QStringView OwnerDoesNotAnswer = u"le propriétaire du Presse-papiers ne répond pas";
// ... ended while its text was on its way;
inline constexpr QStringView OwnerQuit = u"le propriétaire du Presse-papiers s'est arrêté pendant la lecture";
// ... refused to hand over the text it announced;
inline constexpr QStringView OwnerRefuses = u"le propriétaire du Presse-papiers refuse de livrer son texte";
// ... handed over something other than the text asked for;
inline constexpr QStringView OwnerSentNoText = u"le propriétaire du Presse-papiers a livré autre chose que du texte";
// ... lost the clipboard to another program while its text was on its way;
inline constexpr QStringView SelectionReplaced = u"un autre programme a pris le Presse-papiers pendant la lecture";
// ... announced a text that did not arrive, where only Qt's reading of it
// was at hand, which cannot tell how the owner failed;
inline constexpr QStringView OwnerGaveNoText = u"le propriétaire du Presse-papiers n'a pas livré son texte";
// ... or the display itself cannot be reached.
inline constexpr QStringView NoDisplay = u"la connexion à l'affichage a échoué";
// Why a drop's text could not be read, where only Qt's reading of it was at
// hand, which cannot tell how the drag's source failed.
inline constexpr QStringView DropNotDelivered = u"le programme d'où vient le texte déposé ne l'a pas livré";

// On standard error when the program is started outside a graphical session.
inline constexpr QStringView NoDisplayAtStart =
    u"lindavo : aucun affichage n'est accessible (ni Wayland ni X11) ; "
    u"lancez Lindavo dans une session graphique, ou indiquez l'affichage avec WAYLAND_DISPLAY ou DISPLAY.";

} // namespace lindavo::PlatformTexts
