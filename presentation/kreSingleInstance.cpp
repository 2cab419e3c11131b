#include "kreSingleInstance.h"

#include "kreResourceIds.h"

#include <QDataStream>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

namespace {

// The longest command line another start may hand over.
constexpr qint64 kMaxMessage = 64 * 1024;

QString UserName()
{
    if (const passwd *entry = getpwuid(getuid()); entry != nullptr && entry->pw_name != nullptr)
        return QString::fromLocal8Bit(entry->pw_name);
    return QString::number(getuid());
}

} // namespace

kreSingleInstance::kreSingleInstance(const QString &name, const QString &folder)
    : m_name(name), m_folder(folder), m_lock(QDir(folder).filePath(name + QStringLiteral(".lock")))
{
    m_lock.setStaleLockTime(0);
}

kreSingleInstance::~kreSingleInstance()
{
    if (m_server)
        m_server->close();
}

QString kreSingleInstance::DefaultName()
{
    return QStringLiteral("DRAV") + QString::fromLatin1(kProductBuild) + QStringLiteral("-") + UserName();
}

QString kreSingleInstance::DefaultFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

QString kreSingleInstance::SocketPath() const { return QDir(m_folder).filePath(m_name + QStringLiteral(".socket")); }

bool kreSingleInstance::BecomeFirst()
{
    QDir().mkpath(m_folder);
    if (!m_lock.tryLock(0))
        return false;
    // The lock is ours, so a socket left behind by a program that died can go.
    QLocalServer::removeServer(SocketPath());
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(m_server.get(), &QLocalServer::newConnection, m_server.get(), [this] { Accept(); });
    m_server->listen(SocketPath());
    return true;
}

bool kreSingleInstance::HandOver(const QStringList &words, int timeoutMs) const
{
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << words;
    QLocalSocket socket;
    socket.connectToServer(SocketPath());
    if (!socket.waitForConnected(timeoutMs))
        return false;
    QByteArray frame;
    QDataStream header(&frame, QIODevice::WriteOnly);
    header << static_cast<quint32>(message.size());
    frame += message;
    socket.write(frame);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    // The first program answers one byte once it has read the words.
    return socket.waitForReadyRead(timeoutMs) && socket.read(1) == "1";
}

void kreSingleInstance::Accept()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            if (socket->bytesAvailable() < 4)
                return;
            QDataStream sizeIn(socket->peek(4));
            quint32 size = 0;
            sizeIn >> size;
            if (size > kMaxMessage) {
                socket->abort();
                return;
            }
            if (socket->bytesAvailable() < 4 + static_cast<qint64>(size))
                return;
            socket->read(4);
            QDataStream in(socket->read(size));
            QStringList words;
            in >> words;
            socket->write("1");
            socket->flush();
            if (in.status() == QDataStream::Ok && m_receiver)
                m_receiver(words);
        });
    }
}
