// quillon-scores-load: sends submissions from several concurrent clients to a running score
// service, prints submissions a second and the latency percentiles, then checks that every
// submission is in the service's database.
//   quillon-scores-load --address http://127.0.0.1:8080 --db scores.sqlite [--count 10000] [--clients 8]
// Every submission is one new player (one HTTP/1.0 connection, one record) in one of 135 games,
// so the check can find each of them. The service must run with --rate-limit 0.

#include "kreHighScores.h"
#include "kreScoreStore.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

// The submissions spread over as many games as the catalogue holds, as players' do.
std::string GameKey(int index)
{
    return "loadgame" + std::to_string(index % 135);
}

kreHighScores::Request RequestOf(const std::string &address, int index)
{
    kreHighScores::Request request;
    request.sender.name = "load-" + std::to_string(index);
    request.sender.location = "Loopback";
    request.sender.email = "load" + std::to_string(index) + "@example.org";
    request.sender.player = "load";
    kreScoreRecord record;
    record.gameKey = GameKey(index);
    record.type = index % 2;
    record.code = 1;
    record.wins = index % 50;
    record.losses = 1;
    record.score = index % 997;
    record.time = 600 + index % 300;
    record.bestGame = index + 1;
    record.bestScore = index % 1013;
    record.bestTime = 300 + index % 200;
    request.records = {record};
    request.submitAddress = address + "/topscores/kre/submit.php";
    request.timeoutSeconds = 15;
    return request;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    std::string address = "http://127.0.0.1:8080";
    QString database;
    int count = 10000;
    int clients = 8;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string word = argv[i];
        if (word == "--address")
            address = argv[i + 1];
        else if (word == "--db")
            database = QString::fromLocal8Bit(argv[i + 1]);
        else if (word == "--count")
            count = std::max(1, std::atoi(argv[i + 1]));
        else if (word == "--clients")
            clients = std::clamp(std::atoi(argv[i + 1]), 1, 256);
        else {
            std::fprintf(stderr, "quillon-scores-load: unknown option %s\n", word.c_str());
            return 2;
        }
    }
    std::vector<double> latencies(static_cast<std::size_t>(count));
    std::atomic<int> next{0};
    std::atomic<int> failed{0};
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([&]() {
            for (int index = next++; index < count; index = next++) {
                const kreHighScores::Request request = RequestOf(address, index);
                const auto sent = std::chrono::steady_clock::now();
                const kreHighScores::Result result = kreHighScores::Submit(request);
                latencies[static_cast<std::size_t>(index)] =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent).count();
                if (result.outcome != kreHighScores::Outcome::kSubmitted && failed++ < 5)
                    std::fprintf(stderr, "submission %d failed: %s\n", index, result.detail.c_str());
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::sort(latencies.begin(), latencies.end());
    auto percentile = [&](double p) { return latencies[std::min(latencies.size() - 1, static_cast<std::size_t>(p * latencies.size()))]; };
    std::printf("%d submissions from %d clients in %.2f s: %.0f submissions/s; latency p50 %.2f ms, p99 %.2f ms, "
                "max %.2f ms; %d failed\n",
                count, clients, seconds, count / seconds, percentile(0.50), percentile(0.99), latencies.back(),
                failed.load());
    if (database.isEmpty())
        return failed == 0 ? 0 : 1;
    kreScoreStore store(QStringLiteral("load-check"));
    QString error;
    if (!store.Open(database, error)) {
        std::fprintf(stderr, "quillon-scores-load: %s\n", qPrintable(error));
        return 1;
    }
    int missing = 0;
    for (int index = 0; index < count; ++index) {
        const kreHighScores::Request request = RequestOf(address, index);
        if (!store.HasRow(GameKey(index), index % 2, request.sender.name, request.sender.email))
            ++missing;
    }
    std::printf("database check: %d of %d submissions stored, %d missing\n", count - missing, count, missing);
    return failed == 0 && missing == 0 ? 0 : 1;
}
