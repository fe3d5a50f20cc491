#include "QtDialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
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
    return QDesktopServices::openUrl(QUrl::fromLocalFile(m_drives.toNative(target)));
}

} // namespace orvex
