#pragma once
// The score service's database: one row per player (name and e-mail) per game and history
// type, replaced by the player's later submissions, and the ranks computed from those rows.
//
// "scores.sqlite" (any path) is an SQLite file in write-ahead-log mode, created on first use;
// "postgresql://user:password@host:port/database" is a PostgreSQL server that several service
// instances may share. The schema is created and upgraded here; every statement binds its
// values. The SQL is one dialect that both accept (INSERT ... ON CONFLICT DO UPDATE).
//
// One store is one connection, used by the thread that opened it; a service thread keeps its
// own. The SQLite stores of a process write one at a time (a lock of the process), so they
// never wait in SQLite's busy loop for each other.
//
// Ranks (within one game key and type):
//   overall:   more wins first; then the higher score; then fewer losses; then the shorter
//              time; rank = 1 + the players strictly ahead, total = the players of the table.
//   best game: only players with a win take part; the higher best score first, then the
//              shorter best time; a player without a win is unranked (rank 0).

#include "kreScoreBody.h"

#include <QString>
#include <QVariantList>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct kreScoreRanks {
    std::int32_t overallRank = 0;
    std::int32_t overallTotal = 0;
    std::int32_t bestRank = 0;
    std::int32_t bestTotal = 0;
};

// One row as the score pages show it (the e-mail never leaves the store).
struct kreScoreRow {
    std::string name;
    std::string location;
    std::int32_t wins = 0;
    std::int32_t losses = 0;
    std::int32_t score = 0;
    std::int32_t time = 0;
    std::int32_t bestScore = 0;
    std::int32_t bestTime = 0;
    std::int32_t type = 0;
};

struct kreScoreTable {
    std::string gameKey;
    std::int32_t type = 0;
    std::int32_t players = 0;
};

class QSqlQuery;

class kreScoreStore {
public:
    static constexpr int kSchemaVersion = 1;

    explicit kreScoreStore(QString connectionName = QStringLiteral("quillon-scores"));
    ~kreScoreStore();
    kreScoreStore(const kreScoreStore &) = delete;
    kreScoreStore &operator=(const kreScoreStore &) = delete;

    // Who copies SQLite's write-ahead log into the database file: each writing connection
    // when the log has grown (SQLite's default), or another connection calling Checkpoint(),
    // so that a submission never waits for the copy and its disk flushes.
    enum class Checkpoints { kInline, kElsewhere };

    // Opens the database of url and brings its schema up to date. False with a reason.
    bool Open(const QString &url, QString &error, Checkpoints checkpoints = Checkpoints::kInline);
    void Close();
    bool IsPostgres() const { return m_postgres; }

    // Stores every record of the submission in one transaction and answers their ranks in
    // order. False (nothing stored) when the database refuses.
    bool Store(const kreScoreSubmission &submission, std::vector<kreScoreRanks> &ranks, QString &error);

    // The games with rows, by key then type.
    std::vector<kreScoreTable> Tables();
    // A game's rows in overall rank order; type -1 for both types.
    std::vector<kreScoreRow> Rows(const std::string &gameKey, int type);
    // SQLite: copies the write-ahead log into the database file without waiting for readers
    // or writers (what others committed since is copied next time). Under steady writing the
    // log would then never start over and grow without end, so once it holds kLogLimit bytes
    // the rest is copied while this process's writers wait, and the next writer starts the
    // log from its beginning. PostgreSQL: nothing.
    static constexpr long long kLogLimit = 64ll * 1024 * 1024;
    bool Checkpoint(long long logLimit = kLogLimit);
    // How many rows the store holds.
    long long RowCount();
    // Whether the row of a player exists (tests and the load check).
    bool HasRow(const std::string &gameKey, int type, const std::string &name, const std::string &email);

private:
    bool Upgrade(QString &error);
    static QVariantList RankValues(const kreScoreRecord &record);
    static kreScoreRanks RanksFrom(const QSqlQuery &query, const kreScoreRecord &record, bool withoutPlayer);
    kreScoreRanks RanksOf(const kreScoreRecord &record, bool &ok);

    QString m_connection;
    // Prepared once: a submission only binds and runs them. PostgreSQL: m_upsert also counts
    // the ranks (one round trip a record) and m_ranks is unused.
    std::unique_ptr<QSqlQuery> m_upsert;
    std::unique_ptr<QSqlQuery> m_ranks;
    bool m_postgres = false;
    bool m_open = false;
    long long m_pageSize = 4096; // SQLite's, for the log's size in bytes
};
