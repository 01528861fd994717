#pragma once

class QCoreApplication;

// Makes the toolkit's own texts (the editing area's context menu, the error
// box's button) follow the user's locale by loading Qt's and QScintilla's
// catalogues for QLocale(). The program's own texts are French literals and
// are never translated. Without a catalogue for the locale the toolkit keeps
// its English texts. Call once, before the first window is created.
void InstallToolkitTranslations(QCoreApplication& App);
