#pragma once
// A one-shot answerer on a loopback port: takes one request on a thread of its own, keeps its
// bytes, and answers with canned bytes (or nothing, for time-outs). Stopped and joined by its
// destructor. The thread is a QThread: Qt keeps the data of a thread it did not start (its
// sockets live there) until the process ends, which the leak checker reports.

#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <atomic>
#include <future>
#include <memory>
#include <string>

class FakeScoreServer {
public:
    // answer: the bytes sent back once the request's body is in; silent: send nothing and
    // keep the connection open until the client goes.
    explicit FakeScoreServer(std::string answer, bool silent = false)
    {
        std::promise<unsigned short> ready;
        std::future<unsigned short> port = ready.get_future();
        m_thread.reset(QThread::create([this, answer = std::move(answer), silent, &ready]() {
            QTcpServer server;
            server.listen(QHostAddress::LocalHost, 0);
            ready.set_value(server.serverPort());
            if (!server.waitForNewConnection(10000))
                return;
            QTcpSocket *socket = server.nextPendingConnection();
            while (!HasWholeRequest() && socket->waitForReadyRead(5000))
                m_request += socket->readAll().toStdString();
            if (silent) {
                while (!m_stop && socket->state() == QAbstractSocket::ConnectedState)
                    socket->waitForReadyRead(50);
            } else {
                socket->write(answer.data(), static_cast<qint64>(answer.size()));
                while (socket->bytesToWrite() > 0 && socket->waitForBytesWritten(5000)) {
                }
            }
            socket->disconnectFromHost();
            if (socket->state() != QAbstractSocket::UnconnectedState)
                socket->waitForDisconnected(1000);
            delete socket;
        }));
        m_thread->start();
        m_port = port.get();
    }
    ~FakeScoreServer()
    {
        m_stop = true;
        m_thread->wait();
    }

    unsigned short Port() const { return m_port; }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/topscores/kre/submit.php"; }
    // Valid once the client's call has returned.
    const std::string &Request() const { return m_request; }

private:
    bool HasWholeRequest() const
    {
        const std::size_t end = m_request.find("\r\n\r\n");
        if (end == std::string::npos)
            return false;
        const std::size_t length = m_request.find("Content-Length: ");
        if (length == std::string::npos || length > end)
            return true;
        return m_request.size() - end - 4 >= std::stoul(m_request.substr(length + 16));
    }

    std::unique_ptr<QThread> m_thread;
    std::atomic<bool> m_stop{false};
    unsigned short m_port = 0;
    std::string m_request;
};
