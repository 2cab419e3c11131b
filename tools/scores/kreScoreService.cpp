#include "kreScoreService.h"

#include "kreScorePages.h"

#include <QFile>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>

#include <charconv>
#include <condition_variable>
#include <cstring>
#include <future>
#include <thread>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::size_t kMaxTrackedAddresses = 100000;

bool ReadPort(const QString &text, std::uint16_t &port)
{
    bool ok = false;
    const uint value = text.toUInt(&ok);
    if (!ok || value > 65535)
        return false;
    port = static_cast<std::uint16_t>(value);
    return true;
}

bool ReadListen(const QString &text, QHostAddress &address, std::uint16_t &port)
{
    const qsizetype colon = text.lastIndexOf(':');
    if (colon <= 0)
        return false;
    QString host = text.left(colon);
    if (host.startsWith('[') && host.endsWith(']'))
        host = host.mid(1, host.size() - 2);
    if (host == QStringLiteral("localhost"))
        host = QStringLiteral("127.0.0.1");
    return address.setAddress(host) && ReadPort(text.mid(colon + 1), port);
}

bool ReadMultiplier(const QString &text, std::uint32_t &multiplier)
{
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok, 0);
    if (!ok || value == 0 || value > 0xFFFFFFFFull)
        return false;
    multiplier = static_cast<std::uint32_t>(value);
    return true;
}

QHttpServerResponse Response(const kreScoreService::Answer &answer)
{
    QHttpServerResponse response(QByteArray::fromStdString(answer.type), QByteArray::fromStdString(answer.body),
                                 static_cast<QHttpServerResponse::StatusCode>(answer.status));
    return response;
}

kreScoreService::Answer Refused(int status, std::string reason)
{
    return {status, reason + "\r\n", "text/plain"};
}

// A listening TCP socket on address:port (port 0: a free one), made as QTcpServer::listen
// makes it, so that every serving thread can accept from a duplicate of it. -1 with a reason.
int ListeningSocket(const QHostAddress &address, std::uint16_t &port, QString &error)
{
    sockaddr_storage storage{};
    socklen_t length = 0;
    const bool ipv4 = address.protocol() == QAbstractSocket::IPv4Protocol;
    if (ipv4) {
        auto *in = reinterpret_cast<sockaddr_in *>(&storage);
        in->sin_family = AF_INET;
        in->sin_port = htons(port);
        in->sin_addr.s_addr = htonl(address.toIPv4Address());
        length = sizeof(sockaddr_in);
    } else {
        auto *in6 = reinterpret_cast<sockaddr_in6 *>(&storage);
        in6->sin6_family = AF_INET6;
        in6->sin6_port = htons(port);
        const Q_IPV6ADDR bytes = address.toIPv6Address();
        std::memcpy(&in6->sin6_addr, &bytes, sizeof(bytes));
        length = sizeof(sockaddr_in6);
    }
    const int socket = ::socket(ipv4 ? AF_INET : AF_INET6, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0) {
        error = QStringLiteral("cannot make a socket: ") + QString::fromLocal8Bit(std::strerror(errno));
        return -1;
    }
    const int one = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    if (!ipv4) {
        // "::" serves IPv4 too, as Qt's own listening does; any other IPv6 address only IPv6.
        const int only = address == QHostAddress::AnyIPv6 || address == QHostAddress::Any ? 0 : 1;
        ::setsockopt(socket, IPPROTO_IPV6, IPV6_V6ONLY, &only, sizeof(only));
    }
    if (::bind(socket, reinterpret_cast<const sockaddr *>(&storage), length) != 0 || ::listen(socket, SOMAXCONN) != 0 ||
        ::getsockname(socket, reinterpret_cast<sockaddr *>(&storage), &length) != 0) {
        error = QStringLiteral("cannot listen on %1:%2: ").arg(address.toString()).arg(port) +
                QString::fromLocal8Bit(std::strerror(errno));
        ::close(socket);
        return -1;
    }
    port = ntohs(ipv4 ? reinterpret_cast<sockaddr_in *>(&storage)->sin_port
                      : reinterpret_cast<sockaddr_in6 *>(&storage)->sin6_port);
    return socket;
}

} // namespace

// A serving thread: its own database connection and HTTP server, accepting from the shared
// listening socket, until the service stops it.
class kreScoreService::Worker : public QThread {
public:
    Worker(kreScoreService &service, int index) : m_service(service), m_index(index) {}
    ~Worker() override
    {
        quit();
        wait();
    }

    // Starts the thread; false with a reason when its connection or server cannot be made.
    bool Begin(QString &error)
    {
        std::future<QString> ready = m_ready.get_future();
        start();
        error = ready.get();
        return error.isEmpty();
    }

protected:
    void run() override
    {
        kreScoreStore store(QStringLiteral("quillon-scores-%1").arg(m_index));
        QString error;
        std::unique_ptr<QHttpServer> server;
        if (store.Open(m_service.m_options.database, error, kreScoreStore::Checkpoints::kElsewhere))
            server = m_service.Serve(store, error);
        const bool serving = server != nullptr;
        m_ready.set_value(serving ? QString() : error);
        if (serving)
            exec();
        server.reset();
    }

private:
    kreScoreService &m_service;
    int m_index;
    std::promise<QString> m_ready;
};

// Copies SQLite's write-ahead log into the database file from a connection of its own, a few
// times a second, while the serving connections only append to the log.
class kreScoreService::Checkpointer {
public:
    static constexpr std::chrono::milliseconds kInterval{200};

    bool Begin(const QString &database, QString &error)
    {
        std::promise<QString> opened;
        std::future<QString> ready = opened.get_future();
        m_thread = std::thread([this, database, &opened]() {
            kreScoreStore store(QStringLiteral("quillon-scores-checkpoints"));
            QString why;
            const bool open = store.Open(database, why);
            opened.set_value(open ? QString() : why);
            if (!open)
                return;
            std::unique_lock<std::mutex> lock(m_lock);
            while (!m_stopping) {
                if (m_wake.wait_for(lock, kInterval, [this] { return m_stopping; }))
                    break;
                lock.unlock();
                store.Checkpoint();
                lock.lock();
            }
            lock.unlock();
            store.Checkpoint();
        });
        error = ready.get();
        return error.isEmpty();
    }

    ~Checkpointer()
    {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_stopping = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::thread m_thread;
    std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_stopping = false;
};

const char *kreScoreServiceOptions::Usage()
{
    return "Usage: quillon-scores [--db URL] [--listen ADDRESS:PORT] [--tls-cert FILE --tls-key FILE]\n"
           "                      [--scramble-key HEX] [--check-multiplier N] [--rate-limit N] [--threads N]\n"
           "                      [--insecure]\n"
           "  --db                scores.sqlite (an SQLite file, the default) or postgresql://user:password@host:port/db\n"
           "  --listen            127.0.0.1:8080 by default; another address needs --tls-cert and --tls-key,\n"
           "                      or --insecure to serve plain HTTP there\n"
           "  --scramble-key      the 64-byte scramble table as 128 hexadecimal digits (default: the shared one)\n"
           "  --check-multiplier  the check value's multiplier, 1 to 4294967295 (default: the shared one)\n"
           "  --rate-limit        submissions a minute from one address (default 60; 0: no limit)\n"
           "  --threads           serving threads, each with its own database connection, 1 to 64\n"
           "                      (default: one per processor, two with PostgreSQL)\n";
}

bool kreScoreServiceOptions::Parse(const QStringList &arguments, QString &error)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &word = arguments[i];
        if (word == QStringLiteral("--help") || word == QStringLiteral("-h")) {
            help = true;
            continue;
        }
        if (word == QStringLiteral("--insecure")) {
            insecure = true;
            continue;
        }
        if (i + 1 >= arguments.size()) {
            error = QStringLiteral("unknown option or missing value: ") + word;
            return false;
        }
        const QString value = arguments[++i];
        bool ok = true;
        if (word == QStringLiteral("--db")) {
            database = value;
            ok = !value.isEmpty();
        } else if (word == QStringLiteral("--listen")) {
            ok = ReadListen(value, address, port);
        } else if (word == QStringLiteral("--tls-cert")) {
            certificateFile = value;
        } else if (word == QStringLiteral("--tls-key")) {
            keyFile = value;
        } else if (word == QStringLiteral("--scramble-key")) {
            ok = kreScoreKeys::FromHex(value.toStdString(), keys.scramble);
        } else if (word == QStringLiteral("--check-multiplier")) {
            ok = ReadMultiplier(value, keys.multiplier);
        } else if (word == QStringLiteral("--rate-limit")) {
            submissionsPerMinute = value.toInt(&ok);
            ok = ok && submissionsPerMinute >= 0;
        } else if (word == QStringLiteral("--threads")) {
            threads = value.toInt(&ok);
            ok = ok && threads >= 1 && threads <= kMaxThreads;
        } else {
            error = QStringLiteral("unknown option: ") + word;
            return false;
        }
        if (!ok) {
            error = QStringLiteral("bad value for %1: %2").arg(word, value);
            return false;
        }
    }
    if (certificateFile.isEmpty() != keyFile.isEmpty()) {
        error = QStringLiteral("--tls-cert and --tls-key go together");
        return false;
    }
    if (!address.isLoopback() && certificateFile.isEmpty() && !insecure) {
        error = QStringLiteral("listening on %1 sends names and e-mail addresses over the network: give --tls-cert "
                               "and --tls-key, or --insecure to serve plain HTTP there")
                    .arg(address.toString());
        return false;
    }
    return true;
}

kreScoreService::kreScoreService() = default;

kreScoreService::~kreScoreService()
{
    Stop();
}

void kreScoreService::Stop()
{
    m_workers.clear();
    m_checkpointer.reset();
    m_server.reset();
    if (m_socket >= 0)
        ::close(m_socket);
    m_socket = -1;
    m_store.Close();
}

int kreScoreService::Threads() const
{
    return m_server ? 1 + static_cast<int>(m_workers.size()) : 0;
}

bool kreScoreService::Start(const kreScoreServiceOptions &options, QString &error)
{
    Stop();
    m_options = options;
    if (!m_store.Open(options.database, error, kreScoreStore::Checkpoints::kElsewhere))
        return false;
    if (!options.certificateFile.isEmpty()) {
        if (!QSslSocket::supportsSsl()) {
            error = QStringLiteral("this system has no TLS support");
            Stop();
            return false;
        }
        QFile certificateFile(options.certificateFile);
        QFile keyFile(options.keyFile);
        if (!certificateFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly)) {
            error = QStringLiteral("cannot read the certificate or key file");
            Stop();
            return false;
        }
        const QSslCertificate certificate(&certificateFile, QSsl::Pem);
        QSslKey key(&keyFile, QSsl::Rsa, QSsl::Pem);
        if (key.isNull()) {
            keyFile.seek(0);
            key = QSslKey(&keyFile, QSsl::Ec, QSsl::Pem);
        }
        if (certificate.isNull() || key.isNull()) {
            error = QStringLiteral("the certificate or key file holds no usable PEM certificate or key");
            Stop();
            return false;
        }
        m_tls = std::make_unique<QSslConfiguration>();
        m_tls->setLocalCertificate(certificate);
        m_tls->setPrivateKey(key);
    }
    m_port = options.port;
    m_socket = ListeningSocket(options.address, m_port, error);
    if (m_socket < 0 || !(m_server = Serve(m_store, error))) {
        Stop();
        return false;
    }
    if (!m_store.IsPostgres()) {
        m_checkpointer = std::make_unique<Checkpointer>();
        if (!m_checkpointer->Begin(options.database, error)) {
            Stop();
            return false;
        }
    }
    // A PostgreSQL thread spends much of a submission waiting for the database server's answer,
    // so twice as many threads as processors keep the processors busy; SQLite writes in this
    // process, one writer at a time.
    const int processors = std::max(1, QThread::idealThreadCount());
    const int threads = options.threads > 0 ? options.threads
                                            : std::min(kreScoreServiceOptions::kMaxThreads,
                                                       m_store.IsPostgres() ? 2 * processors : processors);
    for (int index = 1; index < threads; ++index) {
        m_workers.push_back(std::make_unique<Worker>(*this, index));
        if (!m_workers.back()->Begin(error)) {
            Stop();
            return false;
        }
    }
    return true;
}

std::unique_ptr<QHttpServer> kreScoreService::Serve(kreScoreStore &store, QString &error)
{
    auto server = std::make_unique<QHttpServer>();
    server->route(QString::fromLatin1(kreScoreDefaults::kSubmitPath.data(),
                                      static_cast<qsizetype>(kreScoreDefaults::kSubmitPath.size())),
                  QHttpServerRequest::Method::Post, [this, &store](const QHttpServerRequest &request) {
                      return Response(SubmitTo(store, request.body().toStdString(), request.remoteAddress().toString()));
                  });
    server->route(QString::fromLatin1(kreScoreDefaults::kScorePagesPath.data(),
                                      static_cast<qsizetype>(kreScoreDefaults::kScorePagesPath.size())) +
                      QStringLiteral("/<arg>"),
                  QHttpServerRequest::Method::Get, [this, &store](const QString &file, const QHttpServerRequest &) {
                      return Response(PageOf(store, file));
                  });
    QTcpServer *listener = nullptr;
    if (m_tls) {
        auto *tls = new QSslServer(server.get());
        tls->setSslConfiguration(*m_tls);
        listener = tls;
    } else {
        listener = new QTcpServer(server.get());
    }
    const int copy = ::fcntl(m_socket, F_DUPFD_CLOEXEC, 0);
    if (copy < 0 || !listener->setSocketDescriptor(copy)) {
        if (copy >= 0)
            ::close(copy);
        error = QStringLiteral("cannot serve on %1:%2").arg(m_options.address.toString()).arg(m_port);
        return nullptr;
    }
    server->bind(listener);
    return server;
}

bool kreScoreService::IsOverLimit(const QString &remote)
{
    if (m_options.submissionsPerMinute == 0)
        return false;
    const std::string address = remote.toStdString();
    const auto now = std::chrono::steady_clock::now();
    const std::lock_guard<std::mutex> lock(m_windowsLock);
    if (m_windows.size() >= kMaxTrackedAddresses) {
        for (auto it = m_windows.begin(); it != m_windows.end();)
            it = now - it->second.start >= std::chrono::minutes(1) ? m_windows.erase(it) : std::next(it);
    }
    Window &window = m_windows[address];
    if (window.count == 0 || now - window.start >= std::chrono::minutes(1)) {
        window.start = now;
        window.count = 0;
    }
    return ++window.count > m_options.submissionsPerMinute;
}

kreScoreService::Answer kreScoreService::Submit(const std::string &body, const QString &remote)
{
    return SubmitTo(m_store, body, remote);
}

kreScoreService::Answer kreScoreService::Page(const QString &file)
{
    return PageOf(m_store, file);
}

kreScoreService::Answer kreScoreService::SubmitTo(kreScoreStore &store, const std::string &body, const QString &remote)
{
    if (IsOverLimit(remote))
        return Refused(429, "too many submissions, try again in a minute");
    if (body.size() > kreScoreServiceOptions::kMaxBody)
        return Refused(400, "submission too long");
    std::string plain;
    if (!kreScoreBody::Open(body, m_options.keys, plain))
        return Refused(400, "submission not sealed with this service's keys");
    kreScoreSubmission submission;
    std::string reason;
    if (!kreScoreBody::Parse(plain, kreScoreServiceOptions::kMaxRecords, submission, reason))
        return Refused(400, "malformed submission: " + reason);
    std::vector<kreScoreRanks> ranks;
    QString error;
    if (!store.Store(submission, ranks, error))
        return Refused(503, "scores cannot be stored now");
    Answer answer;
    for (const kreScoreRanks &rank : ranks) {
        answer.body += std::to_string(rank.overallRank) + "," + std::to_string(rank.overallTotal) + "," +
                       std::to_string(rank.bestRank) + "," + std::to_string(rank.bestTotal) + "\r\n";
    }
    return answer;
}

kreScoreService::Answer kreScoreService::PageOf(kreScoreStore &store, const QString &file)
{
    const std::string name = file.toStdString();
    if (name == "listing_kre.html")
        return {200, kreScorePages::Listing(store.Tables()), "text/html; charset=utf-8"};
    static const std::string kHtml = ".html";
    if (name.size() <= kHtml.size() || name.compare(name.size() - kHtml.size(), kHtml.size(), kHtml) != 0)
        return Refused(404, "no such page");
    std::string key = name.substr(0, name.size() - kHtml.size());
    int type = -1;
    for (const auto &[suffix, suffixType] : {std::pair<std::string, int>{"_kre", 0}, {"_climb", 1}}) {
        if (key.size() > suffix.size() && key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0) {
            key.resize(key.size() - suffix.size());
            type = suffixType;
            break;
        }
    }
    if (key.empty() || key != kreScoreBody::ReduceKey(key))
        return Refused(404, "no such page");
    return {200, kreScorePages::GamePage(key, type, store.Rows(key, type)), "text/html; charset=utf-8"};
}
