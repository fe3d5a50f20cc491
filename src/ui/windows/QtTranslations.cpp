/*
 * Installs Qt's own translation catalogue for the program's language index. The index goes through
 * a table kept in the program's language order (cs, en, de, sv, ru), and the catalogue is looked
 * up in Qt's translations directory. The translator is parented to the application, so it stays
 * installed for the rest of the run.
 */
#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace orvex {

namespace {

// The position in this table is the program's language number, so the order must match the
// numbering in Look and Session.
constexpr QLocale::Language Languages[] = {QLocale::Czech, QLocale::English, QLocale::German, QLocale::Swedish,
                                           QLocale::Russian};

} // namespace

bool installQtTranslations(QCoreApplication &app, int language)
{
    // A negative or too-large index returns false without creating a translator, and so does
    // English, which Qt's own texts are written in; for example 1 maps to English and returns
    // false, while 2 goes on to load the German catalogue.
    if (language < 0 || language >= int(std::size(Languages)) || Languages[language] == QLocale::English)
        return false;
    // The application owns the translator, so once it is installed it lives until the application
    // ends.
    auto *translator = new QTranslator(&app);
    // "qt" bundles the translations of every Qt module that has one.
    if (!translator->load(QLocale(Languages[language]), QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A translator that found no catalogue is deleted at once, because the application would
        // otherwise keep it until exit for nothing.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace orvex
