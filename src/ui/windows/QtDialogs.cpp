#include "QtDialogs.h"

#include "core/platform/WineStart.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace orvex {

QtDialogs::QtDialogs(DriveMap drives)
    : m_drives(std::move(drives))
{
}

void QtDialogs::information(const QString &text)
{
    QMessageBox::information(QApplication::activeWindow(), QApplication::applicationDisplayName(), text);
}

bool QtDialogs::question(const QString &text)
{
    return QMessageBox::question(QApplication::activeWindow(), QApplication::applicationDisplayName(), text,
                                 QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

QString QtDialogs::openFile(const QString &directory, const QString &filter)
{
    const QString chosen = QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(),
                                                        m_drives.toNative(directory), filter);
    return chosen.isEmpty() ? QString() : m_drives.toWindows(chosen);
}

bool QtDialogs::openExternally(const QString &target)
{
    if (target.contains(QLatin1String("://")))
        return QDesktopServices::openUrl(QUrl(target));
    // The companion programs are Windows programs: wine runs them when it is there.
    if (const auto wine = wineStart(target, m_drives, QStandardPaths::findExecutable(QStringLiteral("wine")))) {
        QProcess process;
        process.setProgram(wine->program);
        process.setArguments(wine->arguments);
        if (!wine->winePrefix.isEmpty()) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("WINEPREFIX"), wine->winePrefix);
            process.setProcessEnvironment(environment);
        }
        return process.startDetached();
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(m_drives.toNative(target)));
}

} // namespace orvex
