// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SampleClient.h"
#include "support/WindowsFixture.h"
#include "core/files/SettingFiles.h"
#include "core/text/Catalogue.h"
#include "ui/analysis/AnalysisWindow.h"
#include "ui/progress/ProgressWindow.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QtTest>

#include <algorithm>

using namespace orvex;
using namespace orvex::test;

namespace {

constexpr CatalogueWindow AllWindows[] = {CatalogueWindow::Main, CatalogueWindow::ClientRecord,
                                          CatalogueWindow::Settings, CatalogueWindow::Analysis,
                                          CatalogueWindow::Appearance};

// What may show besides the catalogue's words: names of this program and its companions, addresses,
// Windows and Linux paths, the thousands and millions of the zoom items, and the clock's AM and PM.
const QRegularExpression AllowedWords(QStringLiteral(R"(Orvex Scan|Orvex|Fendro|https?://\S+|www\.\S+|[A-Z]:\\\S*)"
                                                     R"(|(?<!\S)/\S+|\d+[kM]\b|\b[AP]M\b)"));

// Dates as the system writes them may name the month.
QStringList monthNames()
{
    QStringList names;
    for (int month = 1; month <= 12; ++month)
        names << QLocale::system().monthName(month, QLocale::ShortFormat) << QLocale::system().monthName(month);
    return names;
}

int letters(const QString &text)
{
    return int(std::count_if(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); }));
}

// The catalogue's texts of a language, cut at their placeholders and between the forms of a counted
// noun ("klient|klienti|klientů"), longest first: what a caption may be put together from.
QStringList pieces(int language)
{
    const Catalogue &catalogue = Catalogue::instance();
    static const QRegularExpression placeholder(QStringLiteral("%\\d|\\|"));
    QStringList found;
    for (const int index : catalogue.indices()) {
        for (const CatalogueWindow window : AllWindows) {
            for (const QString &piece : catalogue.text(index, language, window).split(placeholder)) {
                const QString trimmed = piece.trimmed();
                if (letters(trimmed) > 0 && !found.contains(trimmed))
                    found << trimmed;
            }
        }
    }
    std::sort(found.begin(), found.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    return found;
}

// Blanks out every whole-word occurrence of a piece, so that "OK" leaves "TOKEN" alone.
void blankOut(QString &text, const QString &piece)
{
    const auto isLetter = [&text](qsizetype at) { return at >= 0 && at < text.size() && text.at(at).isLetter(); };
    for (qsizetype at = text.indexOf(piece); at >= 0; at = text.indexOf(piece, at + 1)) {
        if (!isLetter(at - 1) && !isLetter(at + piece.size()))
            text.replace(at, piece.size(), QString(piece.size(), QLatin1Char(' ')));
    }
}

// A text whose words do not all come from the catalogue or the allowed words. A text with fewer
// than two letters left is a sign ("X", "Σ"), which the accessible names give a word.
bool foreign(QString text, const QStringList &catalogue, const QStringList &data)
{
    for (const QString &piece : catalogue + data)
        blankOut(text, piece);
    text.remove(AllowedWords);
    return letters(text) >= 2;
}

// The texts a user sees or hears in a window: its title, captions, read-only fields, group titles,
// table headings and every spoken name. What the user types is theirs and is not looked at.
QStringList shownTexts(const QWidget &window)
{
    QStringList texts{window.windowTitle(), window.accessibleName()};
    for (QWidget *control : window.findChildren<QWidget *>()) {
        if (control->window() != &window || !control->isVisibleTo(&window))
            continue;
        texts << control->accessibleName();
        if (const auto *label = qobject_cast<QLabel *>(control))
            texts << label->text();
        else if (const auto *button = qobject_cast<QAbstractButton *>(control))
            texts << button->text();
        else if (const auto *group = qobject_cast<QGroupBox *>(control))
            texts << group->title();
        else if (const auto *field = qobject_cast<QLineEdit *>(control); field && field->isReadOnly())
            texts << field->text();
        else if (const auto *table = qobject_cast<QTableView *>(control); table && table->model()) {
            for (int column = 0; column < table->model()->columnCount(); ++column)
                texts << table->model()->headerData(column, Qt::Horizontal).toString();
        }
    }
    texts.removeAll(QString());
    return texts;
}

} // namespace

class TestScreenTexts : public QObject
{
    Q_OBJECT

private slots:
    void everyWordOnScreenComesFromTheCatalogue_data();
    void everyWordOnScreenComesFromTheCatalogue();
    void aForeignWordIsFound();
};

void TestScreenTexts::everyWordOnScreenComesFromTheCatalogue_data()
{
    QTest::addColumn<qint32>("language");
    const char *names[] = {"cs", "en", "de", "sv", "ru"};
    for (qint32 language = 0; language < qint32(std::size(names)); ++language)
        QTest::newRow(names[language]) << language;
}

// Every window as it is shown with a client and a fresh measurement.
void TestScreenTexts::everyWordOnScreenComesFromTheCatalogue()
{
    QFETCH(qint32, language);
    WindowsFixture f;
    f.env.put(Setting::Language.path, QByteArray(reinterpret_cast<const char *>(&language), sizeof language));
    const QList<const QWidget *> everyWindow = f.startWithEveryWindow();
    QVERIFY(f.windows().analysisWindow().isVisible());
    QVERIFY(f.windows().progressWindow().isVisible());

    const QStringList catalogue = pieces(language);
    const ClientRecord client = sampleClient();
    const QStringList data = QStringList{client.recordBaseName, client.surname, client.firstName} + monthNames();
    QStringList found;
    for (const QWidget *window : everyWindow) {
        for (const QString &text : shownTexts(*window)) {
            if (foreign(text, catalogue, data))
                found << window->objectName() + QStringLiteral(": ") + text;
        }
    }
    found.removeDuplicates();
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

// The check itself: a caption in one language only is found in another, a composed one is not.
void TestScreenTexts::aForeignWordIsFound()
{
    const QStringList czech = pieces(0);
    QVERIFY(foreign(QStringLiteral("Global Settings"), czech, {}));
    QVERIFY(foreign(QStringLiteral("DBZ"), czech, {}));
    QVERIFY(foreign(QStringLiteral("TOKEN"), czech, {})); // "OK" is a catalogue text, but not a part of a word
    QVERIFY(!foreign(QStringLiteral("   Měření ze dne:"), czech, {}));
    QVERIFY(!foreign(QStringLiteral("C:\\OrvexTherapy\\"), czech, {}));
    QVERIFY(!foreign(QStringLiteral("900k - 1M"), czech, {}));
}

QTEST_MAIN(TestScreenTexts)
#include "tst_screentexts.moc"
