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
#include <QStandardPaths>
#include <QUrl>

namespace orvex {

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
    return box.exec() == QMessageBox::Yes;
}

QString QtDialogs::openFile(const QString &directory, const QString &filter)
{
    // Qt's own dialog: a desktop's dialog would speak the desktop's language, not the program's.
    const QString chosen = QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(),
                                                        m_drives.toNative(directory), filter, nullptr,
                                                        QFileDialog::DontUseNativeDialog);
    return chosen.isEmpty() ? QString() : m_drives.toWindows(chosen);
}

QString QtDialogs::saveFile(const QString &suggestedPath, const QString &filter)
{
    const QString chosen = QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(),
                                                        m_drives.toNative(suggestedPath), filter);
    return chosen.isEmpty() ? QString() : m_drives.toWindows(chosen);
}

QString QtDialogs::chooseClient(const QString &registerDir)
{
    if (!m_finder)
        m_finder = std::make_unique<ClientFinderDialog>(m_files, *this, m_clients, m_look.language,
                                                        QApplication::activeWindow());
    return m_finder->choose(registerDir);
}

BackupProtection QtDialogs::backupProtection()
{
    PassphraseWindow window(PassphraseWindow::Purpose::NewBackup, m_look.language, {}, QApplication::activeWindow());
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
    if (window.exec() != QDialog::Accepted)
        return std::nullopt;
    return window.passphrase();
}

Outcome QtDialogs::openExternally(const QString &target)
{
    if (isWindowsProgram(target) && !target.contains(QLatin1String("://")))
        return startWindowsProgram(target);
    const QUrl url = target.contains(QLatin1String("://")) ? QUrl(target)
                                                            : QUrl::fromLocalFile(m_drives.toNative(target));
    if (!QDesktopServices::openUrl(url))
        return Error{Problem::NotOpened, target, {}};
    return Outcome::success();
}

Outcome QtDialogs::startWindowsProgram(const QString &target)
{
    const auto start = wineStart(target, m_drives, QStandardPaths::findExecutable(QStringLiteral("wine")),
                                 m_environment);
    const Outcome prepared = start ? prepareWineStart(*start) : start.error();
    if (!prepared.ok())
        return prepared;
    QProcess process;
    process.setProgram(start->program);
    process.setArguments(start->arguments);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WINEPREFIX"), start->winePrefix);
    process.setProcessEnvironment(environment);
    if (!process.startDetached())
        return Error{Problem::NotOpened, target, {}};
    return Outcome::success();
}

} // namespace orvex
