#pragma once
// quillon-scores: the high-score service. One HTTP server (plain or TLS) in front of one
// kreScoreStore:
//   POST /topscores/kre/submit.php           a scrambled submission; one rank line per record
//   GET  /topscores/scores/vlm/listing_kre.html
//   GET  /topscores/scores/vlm/<key>[_kre|_climb].html
// A submission that is too long, has too many records, a wrong scramble or check value or a
// malformed line is answered 400 and stores nothing; more submissions from one address than
// the limit allows in a minute are answered 429.
//
// The service keeps no state of its own beyond the rate counters, so several instances can
// share one PostgreSQL database.
//
// Serving threads: the thread that calls Start() serves from its event loop, and every further
// thread (--threads) runs an HTTP server and a database connection of its own. All of them
// accept from one listening socket, so an idle thread takes the next connection; the rate
// counters are shared (under a lock). With SQLite a background thread copies the
// write-ahead log into the database file, so that no submission waits for those disk flushes.

#include "kreScoreBody.h"
#include "kreScoreStore.h"

#include <QHostAddress>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

class QHttpServer;
class QSslConfiguration;

struct kreScoreServiceOptions {
    static constexpr std::size_t kMaxBody = 64 * 1024;
    static constexpr std::size_t kMaxRecords = 1000;
    static constexpr int kMaxThreads = 64;

    QString database = QStringLiteral("scores.sqlite");
    QHostAddress address = QHostAddress(QString::fromLatin1(kreScoreDefaults::kListenAddress.data(),
                                                            static_cast<qsizetype>(kreScoreDefaults::kListenAddress.size())));
    std::uint16_t port = kreScoreDefaults::kListenPort;
    QString certificateFile;
    QString keyFile;
    bool insecure = false;
    kreScoreKeys keys = kreScoreKeys::Defaults();
    int submissionsPerMinute = 60; // per remote address; 0: no limit
    int threads = 0;               // serving threads; 0: one per processor (two with PostgreSQL)
    bool help = false;

    // Reads the command line (without the program name). False with a reason for an unknown or
    // incomplete option, a bad value, a certificate without key, or an address other than
    // loopback without TLS or --insecure.
    bool Parse(const QStringList &arguments, QString &error);
    static const char *Usage();
};

class kreScoreService {
public:
    kreScoreService();
    ~kreScoreService();
    kreScoreService(const kreScoreService &) = delete;
    kreScoreService &operator=(const kreScoreService &) = delete;

    // Opens the database and listens. False with a reason. Port 0 takes a free port.
    bool Start(const kreScoreServiceOptions &options, QString &error);
    // How many threads serve (the calling thread included), once started.
    int Threads() const;
    std::uint16_t Port() const { return m_port; }
    kreScoreStore &Store() { return m_store; }

    struct Answer {
        int status = 200;
        std::string body;
        std::string type = "text/plain";
    };
    // The routes without the HTTP server, so tests reach them directly (on this thread's store).
    Answer Submit(const std::string &body, const QString &remote);
    Answer Page(const QString &file);

    class Worker;
    class Checkpointer;

private:
    friend class Worker;
    Answer SubmitTo(kreScoreStore &store, const std::string &body, const QString &remote);
    Answer PageOf(kreScoreStore &store, const QString &file);
    bool IsOverLimit(const QString &remote);
    // A server of this thread with the routes to store, accepting from a copy of the socket.
    std::unique_ptr<QHttpServer> Serve(kreScoreStore &store, QString &error);
    void Stop();

    kreScoreServiceOptions m_options;
    kreScoreStore m_store;
    std::unique_ptr<QHttpServer> m_server;
    std::unique_ptr<QSslConfiguration> m_tls;
    int m_socket = -1; // the listening socket; each server accepts from a duplicate of it
    std::uint16_t m_port = 0;
    std::vector<std::unique_ptr<Worker>> m_workers;
    std::unique_ptr<Checkpointer> m_checkpointer;
    struct Window {
        std::chrono::steady_clock::time_point start;
        int count = 0;
    };
    std::mutex m_windowsLock;
    std::unordered_map<std::string, Window> m_windows;
};
