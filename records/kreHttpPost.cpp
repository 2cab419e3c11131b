/*
 * Performs one blocking HTTP/1.0 POST with Qt sockets and reads the whole answer under a single
 * deadline. Post splits the address, opens a plain or TLS socket and writes the bytes from
 * RequestBytes. ReadHeader then collects the header lines and hands on any body bytes that arrived
 * in the same read. StatusOf and ContentLength interpret the header, and ReadBody reads to the
 * announced length or, without one, until the peer closes. Each step reports trouble as a text
 * through Failure, and the socket, held by a unique_ptr, is released on every return.
 */
#include "kreHttpPost.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpSocket>

#include <charconv>
#include <memory>
#include "clCompiler.h"

// This file builds its texts with a word in front of a temporary string, which GCC 12 at -O3
// takes for an overlapping copy (see clCompiler.h).
CL_GCC_RESTRICT_FALSE_POSITIVE_BEGIN

namespace kreHttpPost {

namespace {

// The host run ends at the first other character, so "/", "?" or a blank starts the path.
bool IsHostCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == ':';
}

// ASCII-only upper-casing, used to compare the scheme and header names regardless of case.
std::string Upper(std::string text)
{
    for (char &c : text) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

// Once the deadline has passed it returns false without waiting, so each read loop stops at the
// shared deadline.
bool WaitFor(QTcpSocket &socket, const QDeadlineTimer &deadline)
{
    const qint64 left = deadline.remainingTime();
    return left > 0 && socket.waitForReadyRead(static_cast<int>(left));
}

kreHttpAnswer Failure(std::string error, int status = 0)
{
    kreHttpAnswer answer;
    answer.status = status;
    answer.error = std::move(error);
    return answer;
}

std::unique_ptr<QTcpSocket> OpenSocket(const Target &target, const std::string &caFile, const QDeadlineTimer &deadline,
                                       std::string &error)
{
    const QString host = QString::fromStdString(target.host);
    // At least 1 ms, because an expired deadline gives 0 and Qt reads a negative wait as no
    // time-out.
    const int wait = static_cast<int>(std::max<qint64>(1, deadline.remainingTime()));
    if (!target.secure) {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(host, target.port);
        if (!socket->waitForConnected(wait)) {
            error = "cannot connect: " + socket->errorString().toStdString();
            return nullptr;
        }
        return socket;
    }
    if (!QSslSocket::supportsSsl()) {
        error = "no TLS support";
        return nullptr;
    }
    auto socket = std::make_unique<QSslSocket>();
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // A named CA file replaces the system's authorities; a file with no readable certificate fails
    // rather than falling back to the system's.
    if (!caFile.empty()) {
        const QList<QSslCertificate> authorities = QSslCertificate::fromPath(QString::fromStdString(caFile));
        if (authorities.isEmpty()) {
            error = "no certificate in the CA file";
            return nullptr;
        }
        configuration.setCaCertificates(authorities);
    }
    socket->setSslConfiguration(configuration);
    socket->connectToHostEncrypted(host, target.port);
    if (!socket->waitForEncrypted(wait)) {
        error = "cannot connect securely: " + socket->errorString().toStdString();
        return nullptr;
    }
    return socket;
}

bool Send(QTcpSocket &socket, const std::string &bytes, const QDeadlineTimer &deadline)
{
    qint64 sent = 0;
    const qint64 size = static_cast<qint64>(bytes.size());
    // write may take only part of the bytes, so it is called until all are queued. The second loop
    // then waits, within the deadline, until the queued bytes have left.
    while (sent < size) {
        const qint64 written = socket.write(bytes.data() + sent, size - sent);
        if (written < 0)
            return false;
        sent += written;
    }
    while (socket.bytesToWrite() > 0) {
        const qint64 left = deadline.remainingTime();
        if (left <= 0 || !socket.waitForBytesWritten(static_cast<int>(left)))
            return false;
    }
    return true;
}

// Reads the header lines; "\r" is dropped, a zero byte restarts the line, an empty line ends
// the header. Whatever arrived after the header is left in rest.
bool ReadHeader(QTcpSocket &socket, const QDeadlineTimer &deadline, std::vector<std::string> &lines,
                std::string &rest, std::string &error)
{
    std::string line;
    for (;;) {
        if (socket.bytesAvailable() == 0 && !WaitFor(socket, deadline)) {
            error = "no complete answer header";
            return false;
        }
        const QByteArray chunk = socket.read(4096);
        // line lives across chunks, so a header line split between two reads is joined.
        for (qsizetype i = 0; i < chunk.size(); ++i) {
            const char c = chunk[i];
            if (c == '\r')
                continue;
            if (c == '\0') {
                line.clear();
                continue;
            }
            if (c != '\n') {
                // Checked before appending, so a line never grows past kMaxHeaderLine; one more
                // character is an error, not a cut.
                if (line.size() == kMaxHeaderLine) {
                    error = "answer header line too long";
                    return false;
                }
                line.push_back(c);
                continue;
            }
            if (line.empty()) {
                // Only the rest of this chunk is kept here; later body bytes are still in the
                // socket for ReadBody.
                rest.assign(chunk.constData() + i + 1, static_cast<std::size_t>(chunk.size() - i - 1));
                return true;
            }
            if (lines.size() == kMaxHeaderLines) {
                error = "answer header too long";
                return false;
            }
            lines.push_back(std::move(line));
            line.clear();
        }
    }
}

int StatusOf(const std::string &statusLine)
{
    // "HTTP/1.0 200 OK" gives 200; a status line without a blank, or without digits after it,
    // gives 0.
    const std::size_t blank = statusLine.find(' ');
    if (blank == std::string::npos)
        return 0;
    int status = 0;
    const char *begin = statusLine.data() + blank + 1;
    std::from_chars(begin, statusLine.data() + statusLine.size(), status);
    return status;
}

// The announced body length, or -1 when none (the body then ends with the connection).
long long ContentLength(const std::vector<std::string> &lines)
{
    static const std::string kName = "CONTENT-LENGTH:";
    // Starts at 1 to skip the status line. The first Content-Length header decides, matched by
    // name in any case.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].size() <= kName.size() || Upper(lines[i].substr(0, kName.size())) != kName)
            continue;
        std::size_t start = kName.size();
        while (start < lines[i].size() && lines[i][start] == ' ')
            ++start;
        long long length = -1;
        const char *end = lines[i].data() + lines[i].size();
        const auto [next, result] = std::from_chars(lines[i].data() + start, end, length);
        // -2 marks a value that is not a plain non-negative number. "Content-Length: 12" gives 12,
        // while a trailing blank or "12x" gives -2; a name with nothing after it is skipped.
        return result == std::errc() && next == end && length >= 0 ? length : -2;
    }
    return -1;
}

bool ReadBody(QTcpSocket &socket, const QDeadlineTimer &deadline, long long length, std::string &body,
              std::string &error)
{
    for (;;) {
        // The body can already exceed the length through bytes left by ReadHeader, or one read can
        // bring more than announced; either case is an error.
        if (length >= 0 && static_cast<long long>(body.size()) >= length) {
            if (static_cast<long long>(body.size()) > length) {
                error = "answer longer than announced";
                return false;
            }
            return true;
        }
        if (socket.bytesAvailable() == 0 && !WaitFor(socket, deadline)) {
            // Without Content-Length the body ends with the connection: a closed socket after a
            // failed wait is success, while a time-out on an open socket is an error.
            if (length < 0 && socket.state() != QAbstractSocket::ConnectedState)
                return true;
            error = "answer body incomplete";
            return false;
        }
        // Reads at most one byte beyond kMaxBody, which is enough to tell an over-long body from
        // one of exactly 65536 bytes.
        const QByteArray chunk = socket.read(static_cast<qint64>(kMaxBody + 1 - body.size()));
        body.append(chunk.constData(), static_cast<std::size_t>(chunk.size()));
        if (body.size() > kMaxBody) {
            error = "answer body too long";
            return false;
        }
    }
}

} // namespace

bool SplitAddress(const std::string &address, Target &target)
{
    Target split;
    std::size_t position = 0;
    const std::size_t scheme = address.find("://");
    if (scheme != std::string::npos) {
        const std::string name = Upper(address.substr(0, scheme));
        if (name == "HTTPS")
            split.secure = true;
        else if (name != "HTTP")
            return false;
        position = scheme + 3;
    }
    std::size_t end = position;
    while (end < address.size() && IsHostCharacter(address[end]))
        ++end;
    split.hostField = address.substr(position, end - position);
    const std::size_t colon = split.hostField.find(':');
    split.host = split.hostField.substr(0, colon);
    split.port = split.secure ? 443 : 80;
    if (colon != std::string::npos) {
        const std::string portText = split.hostField.substr(colon + 1);
        unsigned int port = 0;
        const char *last = portText.data() + portText.size();
        const auto [next, result] = std::from_chars(portText.data(), last, port);
        // Rejects an empty port ("h:"), a second colon ("h:1:2" leaves "1:2"), 0, and anything
        // above 65535.
        if (portText.empty() || result != std::errc() || next != last || port == 0 || port > 65535)
            return false;
        split.port = static_cast<unsigned short>(port);
    }
    if (split.host.empty())
        return false;
    split.path = address.substr(end);
    if (split.path.empty())
        split.path = "/";
    for (char c : split.path) {
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F)
            return false;
    }
    target = std::move(split);
    return true;
}

std::string RequestBytes(const Target &target, const std::string &body, const std::string &userAgent)
{
    // The agent is cut to kMaxUserAgent and control characters become blanks, so it always stays a
    // single header line.
    std::string agent = userAgent.empty() ? std::string("Tamlib 1.60") : userAgent.substr(0, kMaxUserAgent);
    for (char &c : agent) {
        if (static_cast<unsigned char>(c) < 0x20)
            c = ' ';
    }
    std::string bytes = "POST " + target.path + " HTTP/1.0\r\n";
    bytes += "Host: " + target.hostField + "\r\n";
    bytes += "User-Agent: " + agent + "\r\n";
    bytes += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    bytes += "Content-Type: binary\r\n";
    bytes += "\r\n";
    bytes += body;
    return bytes;
}

kreHttpAnswer Post(const kreHttpRequest &request)
{
    Target target;
    if (!SplitAddress(request.address, target))
        return Failure("unusable address");
    // A time-out of zero or less still gets one second.
    const QDeadlineTimer deadline(std::chrono::seconds(std::max(1, request.timeoutSeconds)));
    std::string error;
    std::unique_ptr<QTcpSocket> socket = OpenSocket(target, request.caFile, deadline, error);
    if (!socket)
        return Failure(error);
    // LowDelayOption turns off Nagle's algorithm, so the small request is not held back waiting
    // for more data.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // The socket is closed when it goes, whatever the outcome.
    if (!Send(*socket, RequestBytes(target, request.body, request.userAgent), deadline))
        return Failure("cannot send the request");
    std::vector<std::string> lines;
    std::string body;
    if (!ReadHeader(*socket, deadline, lines, body, error))
        return Failure(error);
    if (lines.empty() || lines[0].compare(0, 5, "HTTP/") != 0)
        return Failure("answer is not HTTP");
    const int status = StatusOf(lines[0]);
    const long long length = ContentLength(lines);
    if (length == -2 || length > static_cast<long long>(kMaxBody))
        return Failure("bad or too long answer length", status);
    if (body.size() > kMaxBody)
        return Failure("answer body too long", status);
    if (!ReadBody(*socket, deadline, length, body, error))
        return Failure(error, status);
    // The status is judged only after the whole body is read, so an answer other than 200 or 204
    // is still read in full and its status kept in the Failure.
    if (status != 200 && status != 204)
        return Failure("status " + std::to_string(status), status);
    kreHttpAnswer answer;
    answer.ok = true;
    answer.status = status;
    answer.body = std::move(body);
    return answer;
}

} // namespace kreHttpPost

CL_GCC_RESTRICT_FALSE_POSITIVE_END
