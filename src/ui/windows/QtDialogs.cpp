// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtDialogs.h"

#include "ErrorText.h"
#include "Look.h"
#include "ui/backup/PassphraseWindow.h"
#include "ui/clients/ClientFinderDialog.h"
#include "core/text/AnswerNames.h"
#include "core/platform/WineStart.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace orvex {

// Members are set up in their declaration order, so m_drives copies drives before m_files moves it
// away. m_look is only a reference, so the Look must outlive this object.
QtDialogs::QtDialogs(DriveMap drives, const Look &look, LocationEnvironment environment)
    : m_drives(drives)
    , m_environment(std::move(environment))
    , m_look(look)
    , m_files(std::move(drives))
{
}

QtDialogs::~QtDialogs() = default;

void QtDialogs::information(const QString &text)
{
    // The active window is the parent, so the message sits over whichever window is in front; the
    // application's display name is the title.
    QMessageBox::information(QApplication::activeWindow(), QApplication::applicationDisplayName(), text);
}

bool QtDialogs::question(const QString &text)
{
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), text,
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    // A text that names its answers gets buttons that read the same.
    if (const auto names = answerNames(text)) {
        box.button(QMessageBox::Yes)->setText(names->yes);
        box.button(QMessageBox::No)->setText(names->no);
    }
    // Only Yes gives true; any other way the box closes counts as no.
    return box.exec() == QMessageBox::Yes;
}

int QtDialogs::choose(const QString &text, const QStringList &answers)
{
    QMessageBox box(QMessageBox::Information, QApplication::applicationDisplayName(), text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QList<QAbstractButton *> buttons;
    // Every answer is added with the same accept role, in order, so a button's position in buttons
    // equals the index of its answer.
    for (const QString &answer : answers)
        buttons << box.addButton(answer, QMessageBox::AcceptRole);
    if (!buttons.isEmpty())
        box.setDefaultButton(qobject_cast<QPushButton *>(buttons.first()));
    // Escape closes the message as its last answer would.
    if (!buttons.isEmpty())
        box.setEscapeButton(buttons.last());
    box.exec();
    // The result is the clicked button's index in answers. For example, with answers {"Save",
    // "Discard", "Cancel"}, pressing Escape clicks "Cancel" and returns 2. A clicked button that
    // is not in the list gives -1.
    return int(buttons.indexOf(box.clickedButton()));
}

QString QtDialogs::openFile(const QString &directory, const QString &filter)
{
    // Qt's own dialog: a desktop's dialog would speak the desktop's language, not the program's.
    const QString chosen = QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(),
                                                        m_drives.toNative(directory), filter, nullptr,
                                                        QFileDialog::DontUseNativeDialog);
    // The dialog works with native paths, so the directory is mapped in and the chosen file is
    // mapped back to a drive path. A cancelled dialog returns an empty string, which is not
    // mapped.
    return chosen.isEmpty() ? QString() : m_drives.toWindows(chosen);
}

QString QtDialogs::saveFile(const QString &suggestedPath, const QString &filter)
{
    // The same dialog as for opening, so that both list and name files alike.
    QFileDialog dialog(QApplication::activeWindow(), QString(), m_drives.toNative(suggestedPath), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The first "*.ext" in the filter becomes the default suffix. For example, "Results (*.dat
    // *.txt)" gives "dat", so a typed name "x" is saved as "x.dat". The expression is static so it
    // is compiled only once.
    static const QRegularExpression firstSuffix(QStringLiteral(R"(\*\.(\w+))"));
    if (const QRegularExpressionMatch suffix = firstSuffix.match(filter); suffix.hasMatch())
        dialog.setDefaultSuffix(suffix.captured(1));
    // A cancel, or an accept with no file selected, returns an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return m_drives.toWindows(dialog.selectedFiles().constFirst());
}

QString QtDialogs::chooseClient(const QString &registerDir)
{
    // The finder is made on first use and kept. It shares this object's file store and client
    // index, and takes the language and parent window that exist at that first call.
    if (!m_finder)
        m_finder = std::make_unique<ClientFinderDialog>(m_files, *this, m_clients, m_look.language,
                                                        QApplication::activeWindow());
    return m_finder->choose(registerDir);
}

BackupProtection QtDialogs::backupProtection()
{
    PassphraseWindow window(PassphraseWindow::Purpose::NewBackup, m_look.language, {}, QApplication::activeWindow());
    // A cancelled window returns a default-constructed protection, which callers must tell apart
    // from both real choices.
    if (window.exec() != QDialog::Accepted)
        return {};
    if (window.unencrypted())
        return {BackupProtection::Choice::Unencrypted};
    return {BackupProtection::Choice::Encrypted, window.passphrase()};
}

std::optional<QString> QtDialogs::archivePassphrase(const QString &archive)
{
    PassphraseWindow window(PassphraseWindow::Purpose::Restore, m_look.language, archive,
                            QApplication::activeWindow());
    // nullopt marks a cancel, so it stays distinct from an empty passphrase.
    if (window.exec() != QDialog::Accepted)
        return std::nullopt;
    return window.passphrase();
}

Outcome QtDialogs::openExternally(const QString &target)
{
    // A target containing "://" is treated as a URL even when it would pass as a Windows program;
    // only plain paths to Windows programs go through Wine.
    if (isWindowsProgram(target) && !target.contains(QLatin1String("://")))
        return startWindowsProgram(target);
    // A URL goes out as it is; a drive path is first mapped to its native path and then wrapped as
    // a file URL.
    const QUrl url = target.contains(QLatin1String("://")) ? QUrl(target)
                                                            : QUrl::fromLocalFile(m_drives.toNative(target));
    if (!QDesktopServices::openUrl(url))
        return Error{Problem::NotOpened, target, {}};
    return Outcome::success();
}

Outcome QtDialogs::startWindowsProgram(const QString &target)
{
    // The Wine executable is looked up on PATH; if none is found an empty path is passed, and
    // wineStart decides what that means.
    const auto start = wineStart(target, m_drives, QStandardPaths::findExecutable(QStringLiteral("wine")),
                                 m_environment);
    // If no start could be built, its error is the outcome; prepareWineStart runs only for a start
    // that was built, and its failure also returns before any process is made.
    const Outcome prepared = start ? prepareWineStart(*start) : start.error();
    if (!prepared.ok())
        return prepared;
    QProcess process;
    process.setProgram(start->program);
    process.setArguments(start->arguments);
    // The program gets the caller's whole environment plus the practice's WINEPREFIX.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WINEPREFIX"), start->winePrefix);
    process.setProcessEnvironment(environment);
    // The program is started detached, so it is not waited for and keeps running after this call;
    // only a failure to launch it is reported.
    if (!process.startDetached())
        return Error{Problem::NotOpened, target, {}};
    return Outcome::success();
}

} // namespace orvex
