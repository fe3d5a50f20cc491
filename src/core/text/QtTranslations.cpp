// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtTranslations.h"

#include "Catalogue.h"
#include "CatalogueLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace orvex {

namespace {

// A text of Qt's (its translation context and English source) and the catalogue entry that gives it.
struct QtText
{
    // Compared byte for byte with the context Qt passes to translate, so it must match Qt's class
    // name exactly.
    const char *context;
    const char *source;
    int index;
};

// Searched from the top, and the first match wins. Two sources share index 9915, so both wordings
// of the --help-all text give the same catalogue entry.
constexpr QtText CatalogueTexts[] = {
    // The standard buttons of the message boxes and dialogs.
    {"QPlatformTheme", "OK", 9703},
    {"QPlatformTheme", "Cancel", 9704},
    {"QPlatformTheme", "&Yes", 9705},
    {"QPlatformTheme", "&No", 9706},
    // The file dialog.
    {"QFileDialog", "Open", 9707},
    {"QFileDialog", "&Open", 9708},
    {"QFileDialog", "Look in:", 9709},
    {"QFileDialog", "File &name:", 9710},
    {"QFileDialog", "Files of type:", 9711},
    {"QFileDialog", "Back", 9712},
    {"QFileDialog", "Forward", 9713},
    {"QFileDialog", "Parent Directory", 9714},
    {"QFileDialog", "Create New Folder", 9715},
    {"QFileDialog", "List View", 9716},
    {"QFileDialog", "Detail View", 9717},
    {"QFileDialog", "&Rename", 9718},
    {"QFileDialog", "&Delete", 9719},
    {"QFileDialog", "Show &hidden files", 9720},
    {"QFileDialog", "&New Folder", 9721},
    {"QFileDialog", "New Folder", 9722},
    {"QFileDialog", "Are you sure you want to delete '%1'?", 9723},
    {"QFileDialog", "Sidebar", 9724},
    {"QFileDialog", "Go back", 9725},
    {"QFileDialog", "Go forward", 9726},
    {"QFileDialog", "Go to the parent directory", 9727},
    {"QFileDialog", "Create a New Folder", 9728},
    {"QFileDialog", "Change to list view mode", 9729},
    {"QFileDialog", "Change to detail view mode", 9730},
    {"QFileSystemModel", "Name", 9731},
    {"QFileSystemModel", "Size", 9732},
    {"QFileSystemModel", "Type", 9733},
    {"QFileSystemModel", "Date Modified", 9734},
    {"QFileSystemModel", "Computer", 9735},
    {"QAbstractFileIconProvider", "Folder", 9736},
    {"QAbstractFileIconProvider", "File", 9737},
    {"QAbstractFileIconProvider", "%1 File", 9738},
    {"QAbstractFileIconProvider", "Drive", 9739},
    // The command line's help and errors.
    {"QCommandLineParser", "Usage: %1", 9910},
    {"QCommandLineParser", "[options]", 9911},
    {"QCommandLineParser", "Options:", 9912},
    {"QCommandLineParser", "Arguments:", 9913},
    {"QCommandLineParser", "Displays help on commandline options.", 9914},
    // --help-all, worded differently by later Qt versions.
    {"QCommandLineParser", "Displays help including Qt specific options.", 9915},
    {"QCommandLineParser", "Displays help, including generic Qt options.", 9915},
    {"QCommandLineParser", "Displays version information.", 9916},
    {"QCommandLineParser", "Unknown option '%1'.", 9917},
    {"QCommandLineParser", "Unknown options: %1.", 9918},
    {"QCommandLineParser", "Missing value after '%1'.", 9919},
    {"QCommandLineParser", "Unexpected value after '%1'.", 9920},
};

// Answers the texts of CatalogueTexts from the catalogue; every other text is left to Qt.
class CatalogueTranslator final : public QTranslator
{
public:
    explicit CatalogueTranslator(int language) : m_language(language) {}

    // A linear scan of the table. The disambiguation and plural count are ignored, so a source
    // text gets one translation whatever n is.
    QString translate(const char *context, const char *source, const char * /*disambiguation*/,
                      int /*n*/) const override
    {
        for (const QtText &text : CatalogueTexts) {
            if (qstrcmp(text.context, context) == 0 && qstrcmp(text.source, source) == 0)
                return Catalogue::instance().text(text.index, m_language);
        }
        // An empty string tells QCoreApplication that this translator has no text, so it goes on
        // to the next installed translator and finally to the English source.
        return QString();
    }

    // The base QTranslator reports itself empty when no .qm file was loaded, and this one never
    // loads a file.
    bool isEmpty() const override { return false; }

private:
    // The catalogue column given to Catalogue::text for every matched text.
    int m_language;
};

} // namespace

QtTranslations::QtTranslations(int language)
{
    // An unknown language installs nothing. Both pointers stay null, and the destructor then has
    // nothing to remove.
    if (!CatalogueLanguage::isKnown(language))
        return;
    auto qt = std::make_unique<QTranslator>();
    // "qt" bundles the translations of every Qt module that has one.
    const QLocale::Language localeLanguage = CatalogueLanguage::localeLanguage(language);
    // English is skipped because Qt's source texts are already English. load searches
    // TranslationsPath for "qt_" followed by the locale's name forms.
    if (localeLanguage != QLocale::English
        && qt->load(QLocale(localeLanguage), QStringLiteral("qt"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Installed and kept only when the file loaded. Otherwise the unique_ptr frees the unused
        // translator at the end of the constructor.
        QCoreApplication::installTranslator(qt.get());
        m_qt = std::move(qt);
    }
    // Installed last, so asked first.
    m_catalogue = std::make_unique<CatalogueTranslator>(language);
    // This also happens for English, so there the table's buttons and dialog texts still come from
    // the catalogue rather than from Qt's sources.
    QCoreApplication::installTranslator(m_catalogue.get());
}

QtTranslations::~QtTranslations()
{
    // Both translators are removed before the unique_ptrs delete them, so QCoreApplication keeps
    // no pointer to a destroyed translator. A null m_qt, where Qt's file did not load, is skipped.
    for (QTranslator *translator : {m_catalogue.get(), m_qt.get()}) {
        if (translator)
            QCoreApplication::removeTranslator(translator);
    }
}

} // namespace orvex
