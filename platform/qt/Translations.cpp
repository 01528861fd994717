#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include <memory>
#include <string_view>

namespace {

bool LoadCatalogue(QTranslator& Translator, const QLocale& Locale, const QString& Name)
{
    return Translator.load(Locale, Name, QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

// QScintilla's catalogues leave its context menu untranslated, although its
// entries are the very ones of Qt's own text editors. This answers them from
// Qt's catalogue, under the context where Qt keeps the same entries.
class TEditMenuTranslator final : public QTranslator {
public:
    bool Load(const QLocale& Locale) { return LoadCatalogue(FQtBase, Locale, QStringLiteral("qtbase")); }

    QString translate(const char* Context, const char* SourceText, const char* Disambiguation, int N) const override
    {
        if (Context == nullptr || std::string_view(Context) != "QsciScintilla")
            return {};
        return FQtBase.translate("QWidgetTextControl", SourceText, Disambiguation, N);
    }

    bool isEmpty() const override { return FQtBase.isEmpty(); }

private:
    QTranslator FQtBase;
};

// The application keeps an installed translator for its whole life.
void Install(QCoreApplication& App, std::unique_ptr<QTranslator> Translator)
{
    Translator->setParent(&App);
    App.installTranslator(Translator.release());
}

} // namespace

void InstallToolkitTranslations(QCoreApplication& App)
{
    const QLocale Locale;
    // The translator installed last is asked first, so QScintilla's own
    // catalogue wins over the borrowed menu entries.
    auto QtBase = std::make_unique<QTranslator>();
    if (LoadCatalogue(*QtBase, Locale, QStringLiteral("qtbase")))
        Install(App, std::move(QtBase));
    auto EditMenu = std::make_unique<TEditMenuTranslator>();
    if (EditMenu->Load(Locale))
        Install(App, std::move(EditMenu));
    auto Scintilla = std::make_unique<QTranslator>();
    if (LoadCatalogue(*Scintilla, Locale, QStringLiteral("qscintilla")))
        Install(App, std::move(Scintilla));
}
