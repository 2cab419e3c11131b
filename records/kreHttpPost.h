#pragma once
// One HTTP/1.0 POST with a binary body, and its answer: the high-score submission's transport.
//
// The address is split as the submission always did: an optional scheme before "://", then
// the longest run of letters, digits, "-", "." and ":" as host (a colon separates the port,
// default 80, or 443 for "https"), the rest as path ("/" when empty). Besides "http",
// "https" is accepted: the connection is then TLS and the peer's certificate is verified
// against the system's authorities, or against the authorities of caFile when one is named.
//
// The request is exactly
//   POST <path> HTTP/1.0\r\nHost: <host>\r\nUser-Agent: <agent>\r\nContent-Length: <n>\r\n
//   Content-Type: binary\r\n\r\n<body>
// Connecting, sending and the whole answer share one deadline of timeoutSeconds; the header
// is read line by line as it arrives. Every buffer is bounded: a header line over 1022
// characters, a header over 64 lines or a body over 65536 bytes is an error, never cut.
//
// The call blocks: run it on a worker thread (kreScoreSubmitter) from a window.

#include <string>

struct kreHttpAnswer {
    bool ok = false;     // status 200 or 204 and a complete answer
    int status = 0;      // 0 when no status line was read
    std::string body;
    std::string error;   // why ok is false, for logs and tests; the player sees a fixed text
};

struct kreHttpRequest {
    std::string address;
    std::string body;
    std::string userAgent;   // at most 126 characters; "Tamlib 1.60" when empty
    int timeoutSeconds = 15;
    std::string caFile;      // empty: the system's authorities
};

namespace kreHttpPost {

constexpr std::size_t kMaxHeaderLine = 1022;
constexpr std::size_t kMaxHeaderLines = 64;
constexpr std::size_t kMaxBody = 65536;
constexpr std::size_t kMaxUserAgent = 126;

struct Target {
    bool secure = false;
    std::string host;      // without the port
    std::string hostField; // as written, with the port: the Host header
    unsigned short port = 80;
    std::string path;
};
// False for another scheme, no host, a bad port, or a path with blanks or control characters
// (which would change the request's lines).
bool SplitAddress(const std::string &address, Target &target);
// The request bytes.
std::string RequestBytes(const Target &target, const std::string &body, const std::string &userAgent);

kreHttpAnswer Post(const kreHttpRequest &request);

} // namespace kreHttpPost
