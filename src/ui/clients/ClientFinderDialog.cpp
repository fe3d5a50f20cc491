// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClientFinderDialog.h"

#include "core/platform/Dialogs.h"
#include "core/text/Catalogue.h"
#include "core/text/MessageNumbers.h"
#include "core/text/DateTimeValue.h"
#include "core/text/LocaleFormat.h"

#include <QAbstractTableModel>
#include <QFontMetrics>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QThread>
#include <QVBoxLayout>

namespace orvex {

namespace {

// Files between two steps of the progress bar.
constexpr int ProgressStep = 64;

// headerData takes each heading from Msg::FinderFirstColumn plus the column number, so the
// catalogue headings must follow this order. ColumnCount must stay last, as it is the number of
// columns.
enum Column { Surname, FirstName, BirthDate, Town, LastMeasurement, Kind, ColumnCount };

} // namespace

// The shown listings as a table.
class ClientListModel : public QAbstractTableModel
{
public:
    ClientListModel(std::function<QString(int)> text, QObject *parent)
        : QAbstractTableModel(parent)
        , m_text(std::move(text))
    {
    }

    // The whole list is replaced inside a model reset, so the view drops its rows, selection and
    // current index and asks again.
    void setListings(QList<ClientListing> listings)
    {
        beginResetModel();
        m_listings = std::move(listings);
        endResetModel();
    }
    const QList<ClientListing> &listings() const { return m_listings; }

    // The model is a flat table: only the invisible root has rows and columns, and a valid parent
    // has none.
    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : int(m_listings.size()); }
    int columnCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : ColumnCount; }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        return m_text(Msg::FinderFirstColumn + section);
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        // at() relies on the view asking only for rows below rowCount.
        const ClientListing &l = m_listings.at(index.row());
        switch (index.column()) {
        case Surname: return l.surname;
        case FirstName: return l.firstName;
        case BirthDate: return l.birthDate;
        case Town: return l.town;
        case LastMeasurement:
            // A newestMeasurement of zero or less means no measurement, and the catalogue's
            // no-measurement text is shown. Otherwise the stored value is turned into a date and
            // time and formatted for the locale.
            return l.newestMeasurement > 0 ? LocaleFormat::dateTime(DateTimeValue::toDateTime(l.newestMeasurement))
                                           : m_text(Msg::FinderNoMeasurement);
        case Kind: return m_text(l.animal ? Msg::FinderAnimal : Msg::FinderPerson);
        }
        return {};
    }

private:
    std::function<QString(int)> m_text;
    QList<ClientListing> m_listings;
};

ClientFinderDialog::ClientFinderDialog(const FileStore &files, Dialogs &fileDialogs, ClientIndex &index,
                                       int language, QWidget *parent)
    : QDialog(parent)
    , m_files(files)
    , m_fileDialogs(fileDialogs)
    , m_index(index)
    , m_language(language)
    , m_model(new ClientListModel([this](int i) { return text(i); }, this))
    , searchEdit(new QLineEdit(this))
    , sortByNameButton(new QRadioButton(text(Msg::SortByName), this))
    , sortByMeasurementButton(new QRadioButton(text(Msg::SortByMeasurement), this))
    , clientTable(new QTableView(this))
    , readingProgress(new QProgressBar(this))
    , shownCountLabel(new QLabel(this))
    , openButton(new QPushButton(text(Msg::FinderOpen), this))
    , otherFileButton(new QPushButton(text(Msg::FinderOtherFile), this))
    , cancelButton(new QPushButton(text(Msg::FinderCancel), this))
{
    setObjectName(QStringLiteral("ClientFinder"));
    setWindowTitle(text(Msg::FinderTitle));
    resize(860, 520);
    // Every control gets its object name exactly as written here, after the initialiser list has
    // created it.
    const std::pair<QWidget *, const char *> names[] = {
        {searchEdit, "Hledat"},         {sortByNameButton, "SeraditJmeno"}, {sortByMeasurementButton, "SeraditMereni"},
        {clientTable, "Klienti"},       {readingProgress, "Nacitani"},         {shownCountLabel, "PocetKlientu"},
        {openButton, "Otevrit"},       {otherFileButton, "JinySoubor"},     {cancelButton, "Zrusit"}};
    for (const auto &[widget, name] : names)
        widget->setObjectName(QLatin1String(name));

    auto *searchLabel = new QLabel(text(Msg::FinderSearch), this);
    searchLabel->setBuddy(searchEdit);
    searchEdit->setClearButtonEnabled(true);
    searchEdit->setAccessibleName(text(Msg::FinderSearch));
    sortByNameButton->setChecked(true);
    clientTable->setModel(m_model);
    clientTable->setAccessibleName(text(Msg::FinderTitle));
    clientTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    clientTable->setSelectionMode(QAbstractItemView::SingleSelection);
    clientTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    clientTable->setTabKeyNavigation(false);
    clientTable->verticalHeader()->hide();
    clientTable->horizontalHeader()->setStretchLastSection(true);
    // Widths set once: measuring thousands of rows for them would hold up every opening. A heading
    // longer than its column in some language widens it.
    const QFontMetrics metrics(clientTable->font());
    // There are five widths for six columns, so the Kind column, being last, stretches over the
    // rest. With an average character width of 7 and a line height of 16, the first column is
    // 7*14+16 = 114 pixels, unless its heading's size hint is wider.
    const int columnWidths[] = {14, 12, 15, 14, 22}; // in average characters, the last column takes the rest
    for (int column = 0; column < int(std::size(columnWidths)); ++column)
        clientTable->setColumnWidth(column, qMax(metrics.averageCharWidth() * columnWidths[column] + metrics.height(),
                                                 clientTable->horizontalHeader()->sectionSizeHint(column)));
    // Rows are one and a half lines tall: a 16-pixel line gives 16 + 8 = 24 pixels.
    clientTable->verticalHeader()->setDefaultSectionSize(metrics.height() + metrics.height() / 2);
    clientTable->setWordWrap(false);
    // %p is QProgressBar's placeholder for the percentage, so the bar reads the catalogue text
    // followed by the number and a percent sign.
    readingProgress->setFormat(text(Msg::FinderReading) + QStringLiteral(" %p %"));
    openButton->setDefault(true);

    auto *top = new QHBoxLayout;
    top->addWidget(searchLabel);
    top->addWidget(searchEdit, 1);
    top->addWidget(sortByNameButton);
    top->addWidget(sortByMeasurementButton);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(shownCountLabel);
    bottom->addWidget(readingProgress, 1);
    bottom->addWidget(otherFileButton);
    bottom->addWidget(openButton);
    bottom->addWidget(cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(clientTable, 1);
    layout->addLayout(bottom);
    setTabOrder(searchEdit, clientTable);

    // Typing and switching the order both rebuild the shown list from m_all. Only the name
    // button's toggled is connected: checking one of the two exclusive radio buttons unchecks the
    // other, which toggles the name button too.
    connect(searchEdit, &QLineEdit::textChanged, this, &ClientFinderDialog::showListings);
    connect(sortByNameButton, &QRadioButton::toggled, this, &ClientFinderDialog::showListings);
    connect(clientTable, &QTableView::activated, this, &ClientFinderDialog::openChosen); // Enter, double click
    connect(openButton, &QPushButton::clicked, this, &ClientFinderDialog::openChosen);
    connect(otherFileButton, &QPushButton::clicked, this, &ClientFinderDialog::openOtherFile);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Arrow keys in the search field move through the list, so typing and choosing need no mouse.
    searchEdit->installEventFilter(this);
}

ClientFinderDialog::~ClientFinderDialog() = default;

QString ClientFinderDialog::text(int index) const
{
    return Catalogue::instance().text(index, m_language);
}

const QList<ClientListing> &ClientFinderDialog::shown() const
{
    return m_model->listings();
}

QString ClientFinderDialog::choose(const QString &registerDir)
{
    // Each call starts from an empty choice and an empty search. Clearing the search already
    // redraws the previous m_all until the new listing arrives.
    m_chosen.clear();
    searchEdit->clear();
    startListing(registerDir);
    searchEdit->setFocus();
    // exec runs a local event loop, and the listing thread's queued calls are delivered there.
    // m_chosen is returned only when the dialog was accepted.
    return exec() == QDialog::Accepted ? m_chosen : QString();
}

void ClientFinderDialog::startListing(const QString &registerDir)
{
    // A call while a listing runs is ignored together with its registerDir, so m_registerDir keeps
    // the directory of the listing under way.
    if (m_listing)
        return; // the listing under way ends in the list shown
    m_registerDir = registerDir;
    m_listing = true;
    readingProgress->setValue(0);
    readingProgress->show();
    // Open is disabled while listing. openChosen checks m_listing as well, because Enter and row
    // activation do not go through the button.
    openButton->setEnabled(false);
    // The index is only touched by the listing thread until it has finished.
    QThread *thread = QThread::create([this, registerDir] {
        // The progress callback runs on the listing thread and touches no widget itself. It posts
        // a queued call to the dialog only when done is a multiple of ProgressStep or equals
        // total: with a total of 200, done 128 passes and done 130 does not.
        QList<ClientListing> listed = m_index.list(m_files, registerDir, [this](int done, int total) {
            if (done % ProgressStep != 0 && done != total)
                return;
            QMetaObject::invokeMethod(this, [this, done, total] {
                readingProgress->setMaximum(total);
                readingProgress->setValue(done);
            }, Qt::QueuedConnection);
        });
        // The result is moved into a queued call, so m_all, m_listing and the widgets change only
        // on the dialog's thread. listed is emitted after the new list is shown.
        QMetaObject::invokeMethod(this, [this, listed = std::move(listed)]() mutable {
            m_all = std::move(listed);
            m_listing = false;
            readingProgress->hide();
            openButton->setEnabled(true);
            showListings();
            emit this->listed();
        }, Qt::QueuedConnection);
    });
    // The QThread object deletes itself through the event loop once its function has returned and
    // the thread has finished.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

void ClientFinderDialog::showListings()
{
    // Filtering and sorting work on a copy, so m_all keeps the full register for the next search
    // text.
    QList<ClientListing> listings = ClientIndex::filter(m_all, searchEdit->text());
    ClientIndex::sort(listings, sortByNameButton->isChecked() ? ClientIndex::Order::ByName
                                                          : ClientIndex::Order::ByNewestMeasurement);
    m_model->setListings(std::move(listings));
    shownCountLabel->setText(text(Msg::FinderCount).arg(m_model->rowCount({})));
    // The first row is selected so Enter can open a client at once. With no rows, openChosen finds
    // no valid current index and does nothing.
    if (m_model->rowCount({}) > 0)
        clientTable->selectRow(0);
}

void ClientFinderDialog::openChosen()
{
    const QModelIndex current = clientTable->currentIndex();
    // Nothing opens while a listing runs, because the rows then shown belong to the previous
    // listing.
    if (m_listing || !current.isValid())
        return;
    // The row indexes the model's filtered and sorted list, not m_all.
    m_chosen = shown().at(current.row()).recordPath;
    accept();
}

void ClientFinderDialog::openOtherFile()
{
    // The file dialog starts in the directory of the last listing and offers only .txt files.
    const QString chosen = m_fileDialogs.openFile(m_registerDir, QStringLiteral("*.txt"));
    if (chosen.isEmpty())
        return;
    m_chosen = chosen;
    accept();
}

bool ClientFinderDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == searchEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Navigation keys are passed on to the table and consumed, so the search field keeps its
        // focus while the selection moves.
        if (key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_PageDown || key == Qt::Key_PageUp) {
            QCoreApplication::sendEvent(clientTable, event);
            return true;
        }
        // Return and Enter open the current row directly and are consumed, so the key goes no
        // further in the search field.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            openChosen();
            return true;
        }
    }
    // Every other event, from any object, takes QDialog's usual path.
    return QDialog::eventFilter(watched, event);
}

} // namespace orvex
