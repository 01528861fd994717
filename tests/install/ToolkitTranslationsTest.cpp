// The toolkit's own texts follow the user's locale once the translations are
// installed. Run by ctest once under a French locale and once under C.
#include "Translations.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QMenu>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using TEntries = std::vector<std::string>;

TEntries ContextMenuEntries(QsciScintilla& Editor)
{
    const std::unique_ptr<QMenu> Menu(Editor.createStandardContextMenu());
    TEntries Entries;
    for (const QAction* Action : Menu->actions())
        if (!Action->isSeparator())
            Entries.push_back(Action->text().toStdString());
    return Entries;
}

TEST(FrenchLocale, EditingAreaContextMenuIsInFrench)
{
    QsciScintilla Editor;
    EXPECT_EQ(ContextMenuEntries(Editor),
              (TEntries{"&Annuler", "&Rétablir", "Co&uper", "Cop&ier", "Co&ller",
                           "Supprimer", "Tout sélectionner"}));
}

TEST(CLocale, EditingAreaContextMenuStaysInEnglish)
{
    QsciScintilla Editor;
    EXPECT_EQ(ContextMenuEntries(Editor),
              (TEntries{"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"}));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication App(argc, argv);
    InstallToolkitTranslations(App);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
