#include "kreScoreService.h"

#include "kreScorePages.h"

#include <QFile>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>

#include <charconv>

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

} // namespace

const char *kreScoreServiceOptions::Usage()
{
    return "Usage: quillon-scores [--db URL] [--listen ADDRESS:PORT] [--tls-cert FILE --tls-key FILE]\n"
           "                      [--scramble-key HEX] [--check-multiplier N] [--rate-limit N] [--insecure]\n"
           "  --db                scores.sqlite (an SQLite file, the default) or postgresql://user:password@host:port/db\n"
           "  --listen            127.0.0.1:8080 by default; another address needs --tls-cert and --tls-key,\n"
           "                      or --insecure to serve plain HTTP there\n"
           "  --scramble-key      the 64-byte scramble table as 128 hexadecimal digits (default: the shared one)\n"
           "  --check-multiplier  the check value's multiplier, 1 to 4294967295 (default: the shared one)\n"
           "  --rate-limit        submissions a minute from one address (default 60; 0: no limit)\n";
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
kreScoreService::~kreScoreService() = default;

bool kreScoreService::Start(const kreScoreServiceOptions &options, QString &error)
{
    m_options = options;
    if (!m_store.Open(options.database, error))
        return false;
    m_server = std::make_unique<QHttpServer>();
    if (!options.certificateFile.isEmpty()) {
        if (!QSslSocket::supportsSsl()) {
            error = QStringLiteral("this system has no TLS support");
            return false;
        }
        QFile certificateFile(options.certificateFile);
        QFile keyFile(options.keyFile);
        if (!certificateFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly)) {
            error = QStringLiteral("cannot read the certificate or key file");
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
            return false;
        }
        m_server->sslSetup(certificate, key);
    }
    m_server->route(QString::fromLatin1(kreScoreDefaults::kSubmitPath.data(),
                                        static_cast<qsizetype>(kreScoreDefaults::kSubmitPath.size())),
                    QHttpServerRequest::Method::Post, [this](const QHttpServerRequest &request) {
                        return Response(Submit(request.body().toStdString(), request.remoteAddress().toString()));
                    });
    m_server->route(QString::fromLatin1(kreScoreDefaults::kScorePagesPath.data(),
                                        static_cast<qsizetype>(kreScoreDefaults::kScorePagesPath.size())) +
                        QStringLiteral("/<arg>"),
                    QHttpServerRequest::Method::Get,
                    [this](const QString &file, const QHttpServerRequest &) { return Response(Page(file)); });
    m_port = m_server->listen(options.address, options.port);
    if (m_port == 0) {
        error = QStringLiteral("cannot listen on %1:%2").arg(options.address.toString()).arg(options.port);
        return false;
    }
    return true;
}

bool kreScoreService::IsOverLimit(const QString &remote)
{
    if (m_options.submissionsPerMinute == 0)
        return false;
    const auto now = std::chrono::steady_clock::now();
    if (m_windows.size() >= kMaxTrackedAddresses) {
        for (auto it = m_windows.begin(); it != m_windows.end();)
            it = now - it->second.start >= std::chrono::minutes(1) ? m_windows.erase(it) : std::next(it);
    }
    Window &window = m_windows[remote.toStdString()];
    if (window.count == 0 || now - window.start >= std::chrono::minutes(1)) {
        window.start = now;
        window.count = 0;
    }
    return ++window.count > m_options.submissionsPerMinute;
}

kreScoreService::Answer kreScoreService::Submit(const std::string &body, const QString &remote)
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
    if (!m_store.Store(submission, ranks, error))
        return Refused(503, "scores cannot be stored now");
    Answer answer;
    for (const kreScoreRanks &rank : ranks) {
        answer.body += std::to_string(rank.overallRank) + "," + std::to_string(rank.overallTotal) + "," +
                       std::to_string(rank.bestRank) + "," + std::to_string(rank.bestTotal) + "\r\n";
    }
    return answer;
}

kreScoreService::Answer kreScoreService::Page(const QString &file)
{
    const std::string name = file.toStdString();
    if (name == "listing_kre.html")
        return {200, kreScorePages::Listing(m_store.Tables()), "text/html; charset=utf-8"};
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
    return {200, kreScorePages::GamePage(key, type, m_store.Rows(key, type)), "text/html; charset=utf-8"};
}
