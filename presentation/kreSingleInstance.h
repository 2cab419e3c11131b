#pragma once
// One running program per user. The first start takes a lock file and listens on a local
// socket beside it; a later start finds the lock taken, hands its command line to the first
// through the socket and ends. The lock and the socket live in the user's runtime folder and
// carry the user's name, so another user's program runs on its own.
//
// A lock left by a program that died is taken over (the lock file names the process).

#include <QLocalServer>
#include <QLockFile>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class kreSingleInstance {
public:
    using Receiver = std::function<void(const QStringList &words)>;

    // name: the lock's name ("DRAV240-<user>"); folder: where lock and socket live.
    kreSingleInstance(const QString &name, const QString &folder);
    ~kreSingleInstance();
    kreSingleInstance(const kreSingleInstance &) = delete;
    kreSingleInstance &operator=(const kreSingleInstance &) = delete;

    // The lock name for the current user, and the user's runtime folder.
    static QString DefaultName();
    static QString DefaultFolder();

    // Takes the lock and starts listening; false when another program holds it.
    bool BecomeFirst();
    // Hands the words to the first program; false when it does not answer within timeoutMs.
    bool HandOver(const QStringList &words, int timeoutMs) const;
    // Called with the words of every later start, on the user-interface thread.
    void SetReceiver(Receiver receiver) { m_receiver = std::move(receiver); }

    QString SocketPath() const;

private:
    void Accept();

    QString m_name;
    QString m_folder;
    QLockFile m_lock;
    std::unique_ptr<QLocalServer> m_server;
    Receiver m_receiver;
};
