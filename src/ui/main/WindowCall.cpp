// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowCall.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QWidget>

#include <unistd.h>

namespace orvex {

namespace {

// How long a start waits for the open window to take its call; the window answers from its event
// loop, which only a long operation keeps busy.
constexpr int AnswerMilliseconds = 3000;

const QByteArray Call = QByteArrayLiteral("show\n");

void bringForward(QWidget &window)
{
    if (window.isMinimized())
        window.showNormal();
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

QString WindowCall::socketName(const QString &driveRoot)
{
    // The user's own: a location shared by two users on one machine is locked for both, but only
    // one's own window can come forward on their desktop.
    const QString canonical = QDir(driveRoot).canonicalPath();
    const QByteArray key = QString::number(::getuid()).toUtf8() + '\0' + canonical.toUtf8();
    return QStringLiteral("orvex-scan-")
        + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24));
}

WindowCall::WindowCall(const QString &driveRoot, QWidget &window)
{
    const QString name = socketName(driveRoot);
    // The location's lock is ours: a socket left by a crashed window is stale.
    QLocalServer::removeServer(name);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    // Without the socket a later start still finds the location held and says so.
    (void)m_server.listen(name);
    QObject::connect(&m_server, &QLocalServer::newConnection, &m_server, [this, &window] {
        while (QLocalSocket *caller = m_server.nextPendingConnection()) {
            QObject::connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
            QObject::connect(caller, &QLocalSocket::readyRead, caller, [caller, &window] {
                if (caller->readAll().contains('\n'))
                    bringForward(window);
                caller->disconnectFromServer();
            });
        }
    });
}

bool WindowCall::callOpenWindow(const QString &driveRoot)
{
    QLocalSocket socket;
    socket.connectToServer(socketName(driveRoot));
    if (!socket.waitForConnected(AnswerMilliseconds))
        return false;
    socket.write(Call);
    return socket.waitForBytesWritten(AnswerMilliseconds) && socket.waitForDisconnected(AnswerMilliseconds);
}

} // namespace orvex
