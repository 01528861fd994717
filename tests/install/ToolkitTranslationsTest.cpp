// The toolkit's own texts follow the user's locale once the translations are
// installed, and the program's own texts never change. ctest runs this once
// under a French locale and once under C.
#include "TApplication.h"
#include "TButton.h"
#include "TMemo.h"
#include "Translations.h"
#include "Unit1.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using TEntries = std::vector<std::string>;

TEntries ContextMenuEntries(TMemo& Memo)
{
    // The caller owns the menu that createStandardContextMenu returns, and the unique_ptr deletes
    // it when the function returns.
    const std::unique_ptr<QMenu> Menu(Memo.createStandardContextMenu());
    TEntries Entries;
    // Separators have no text and are skipped; the kept texts include their & mnemonic markers.
    for (const QAction* Action : Menu->actions())
        if (!Action->isSeparator())
            Entries.push_back(Action->text().toStdString());
    return Entries;
}

TEntries OwnCaptions(const TForm1& Form)
{
    return {Form.windowTitle().toStdString(), Form.Label1->text().toStdString(), Form.Button1->text().toStdString(),
            Form.Button2->text().toStdString(), Form.Button3->text().toStdString()};
}

// One list serves both locales, because the program's own captions are French whatever the locale.
const TEntries ExpectedOwnCaptions{"Lindavo", "Ce programme trie par ordre alphabétique une liste cde mots", "Coller",
                                   "Trier", "Copier"};

// This expectation holds only in the French run, where the toolkit's translations apply.
TEST(FrenchLocale, EditingAreaContextMenuIsInFrench)
{
    TForm1 Form;
    EXPECT_EQ(ContextMenuEntries(*Form.Memo1),
              (TEntries{"&Annuler", "&Rétablir", "Co&uper", "Cop&ier", "Co&ller", "Supprimer", "Tout sélectionner"}));
}

TEST(FrenchLocale, OwnCaptionsAreUnchanged)
{
    TForm1 Form;
    EXPECT_EQ(OwnCaptions(Form), ExpectedOwnCaptions);
}

// In the C locale no translation applies, so the toolkit keeps its English texts.
TEST(CLocale, EditingAreaContextMenuStaysInEnglish)
{
    TForm1 Form;
    EXPECT_EQ(ContextMenuEntries(*Form.Memo1),
              (TEntries{"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"}));
}

TEST(CLocale, OwnCaptionsAreUnchanged)
{
    TForm1 Form;
    EXPECT_EQ(OwnCaptions(Form), ExpectedOwnCaptions);
}

} // namespace

// Both the application object and the translations are set up here, before any test builds a form.
int main(int argc, char** argv)
{
    TApplication Application(argc, argv);
    // The translations are installed before RUN_ALL_TESTS, so every menu that a test creates
    // already sees them.
    InstallToolkitTranslations(Application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
