#include "kreScoreStore.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <mutex>

namespace {

const char *const kCreateTable =
    "CREATE TABLE IF NOT EXISTS scores ("
    " game_key VARCHAR(255) NOT NULL, type INTEGER NOT NULL,"
    " name VARCHAR(254) NOT NULL, email VARCHAR(254) NOT NULL, location VARCHAR(254) NOT NULL,"
    " code BIGINT NOT NULL, wins INTEGER NOT NULL, losses INTEGER NOT NULL, score INTEGER NOT NULL,"
    " time INTEGER NOT NULL, best_game INTEGER NOT NULL, best_score INTEGER NOT NULL,"
    " best_time INTEGER NOT NULL, updated BIGINT NOT NULL,"
    " PRIMARY KEY (game_key, type, name, email))";
const char *const kCreateRankIndex =
    "CREATE INDEX IF NOT EXISTS scores_overall ON scores (game_key, type, wins, score, losses, time)";
const char *const kCreateBestIndex =
    "CREATE INDEX IF NOT EXISTS scores_best ON scores (game_key, type, best_score, best_time)";

const char *const kUpsert =
    "INSERT INTO scores (game_key, type, name, email, location, code, wins, losses, score, time,"
    " best_game, best_score, best_time, updated) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
    " ON CONFLICT (game_key, type, name, email) DO UPDATE SET location = excluded.location,"
    " code = excluded.code, wins = excluded.wins, losses = excluded.losses, score = excluded.score,"
    " time = excluded.time, best_game = excluded.best_game, best_score = excluded.best_score,"
    " best_time = excluded.best_time, updated = excluded.updated";

// One pass over the game's rows gives all four numbers: the players, those ahead overall, those
// with a win, and those with a win ahead in the best game.
const char *const kRanks =
    "SELECT COUNT(*),"
    " SUM(CASE WHEN wins > ? OR (wins = ? AND (score > ? OR (score = ? AND (losses < ? OR (losses = ? AND time < ?)))))"
    " THEN 1 ELSE 0 END),"
    " SUM(CASE WHEN wins > 0 THEN 1 ELSE 0 END),"
    " SUM(CASE WHEN wins > 0 AND (best_score > ? OR (best_score = ? AND best_time < ?)) THEN 1 ELSE 0 END)"
    " FROM scores WHERE game_key = ? AND type = ?";

// PostgreSQL: the upsert and the ranks in one statement, one round trip. The count runs on the
// rows as they were before the statement, so it leaves the player's own row out and the
// caller adds the player in (the same numbers as counting after the upsert).
QString UpsertAndRanks()
{
    return QStringLiteral("WITH stored AS (") + QString::fromLatin1(kUpsert) + QStringLiteral(" RETURNING 1) ") +
           QString::fromLatin1(kRanks) + QStringLiteral(" AND NOT (name = ? AND email = ?)");
}

QString Text(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string Std(const QVariant &value)
{
    return value.toString().toStdString();
}

bool Run(QSqlQuery &query, const QVariantList &values)
{
    for (qsizetype i = 0; i < values.size(); ++i)
        query.bindValue(static_cast<int>(i), values[i]);
    return query.exec();
}

long long Count(QSqlQuery &query, const QVariantList &values, bool &ok)
{
    if (!Run(query, values) || !query.next()) {
        ok = false;
        return 0;
    }
    return query.value(0).toLongLong();
}

// The SQLite writers of this process, one at a time.
std::mutex &SqliteWriter()
{
    static std::mutex writer;
    return writer;
}

// E-mail addresses compare without case: the same player writes them either way.
QString EmailKey(const std::string &email)
{
    return Text(email).toLower();
}

} // namespace

kreScoreStore::kreScoreStore(QString connectionName) : m_connection(std::move(connectionName)) {}

kreScoreStore::~kreScoreStore()
{
    Close();
}

bool kreScoreStore::Open(const QString &url, QString &error, Checkpoints checkpoints)
{
    Close();
    m_postgres = url.startsWith(QStringLiteral("postgresql://")) || url.startsWith(QStringLiteral("postgres://"));
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(m_postgres ? "QPSQL" : "QSQLITE", m_connection);
        if (!database.isValid()) {
            error = QStringLiteral("no database driver for %1").arg(m_postgres ? "PostgreSQL" : "SQLite");
            QSqlDatabase::removeDatabase(m_connection);
            return false;
        }
        if (m_postgres) {
            const QUrl parsed(url);
            if (!parsed.isValid() || parsed.host().isEmpty() || parsed.path().size() < 2) {
                error = QStringLiteral("a PostgreSQL address reads postgresql://user:password@host:port/database");
                database = QSqlDatabase();
                QSqlDatabase::removeDatabase(m_connection);
                return false;
            }
            database.setHostName(parsed.host());
            database.setPort(parsed.port(5432));
            database.setDatabaseName(parsed.path().mid(1));
            database.setUserName(parsed.userName());
            database.setPassword(parsed.password());
        } else {
            database.setDatabaseName(url);
        }
        if (!database.open()) {
            error = QStringLiteral("cannot open the database: ") + database.lastError().text();
            database = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_connection);
            return false;
        }
    }
    m_open = true;
    if (!Upgrade(error)) {
        Close();
        return false;
    }
    const QSqlDatabase database = QSqlDatabase::database(m_connection);
    if (!m_postgres && checkpoints == Checkpoints::kElsewhere) {
        QSqlQuery pragma(database);
        pragma.exec("PRAGMA wal_autocheckpoint=0");
        // A log that grew under load is cut back to this size when it starts over.
        pragma.exec(QStringLiteral("PRAGMA journal_size_limit=%1").arg(kLogLimit));
    }
    if (!m_postgres) {
        QSqlQuery pageSize(database);
        if (pageSize.exec("PRAGMA page_size") && pageSize.next())
            m_pageSize = std::max(512ll, pageSize.value(0).toLongLong());
    }
    m_upsert = std::make_unique<QSqlQuery>(database);
    m_ranks = std::make_unique<QSqlQuery>(database);
    const bool prepared = m_postgres ? m_upsert->prepare(UpsertAndRanks())
                                     : m_upsert->prepare(kUpsert) && m_ranks->prepare(kRanks);
    if (!prepared) {
        error = QStringLiteral("cannot prepare the statements: ") + m_upsert->lastError().text() + " " +
                m_ranks->lastError().text();
        Close();
        return false;
    }
    return true;
}

void kreScoreStore::Close()
{
    m_upsert.reset();
    m_ranks.reset();
    if (!m_open)
        return;
    {
        QSqlDatabase database = QSqlDatabase::database(m_connection, false);
        database.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    m_open = false;
}

bool kreScoreStore::Upgrade(QString &error)
{
    QSqlDatabase database = QSqlDatabase::database(m_connection);
    QSqlQuery query(database);
    if (m_postgres) {
        query.exec("SET client_min_messages = warning");
        // As with SQLite's write-ahead log below: a crash of the database machine may lose the
        // last moment's submissions (the players send them again), never corrupt the table;
        // a commit then waits for no disk flush.
        query.exec("SET synchronous_commit = off");
    }
    if (!m_postgres) {
        // Readers never wait for the writer, and a commit is one append to the log.
        query.exec("PRAGMA journal_mode=WAL");
        query.exec("PRAGMA synchronous=NORMAL");
        query.exec("PRAGMA busy_timeout=5000");
    }
    if (!query.exec("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)")) {
        error = QStringLiteral("cannot create the schema: ") + query.lastError().text();
        return false;
    }
    int version = 0;
    if (query.exec("SELECT version FROM schema_version") && query.next())
        version = query.value(0).toInt();
    if (version > kSchemaVersion) {
        error = QStringLiteral("the database was made by a newer service (schema %1)").arg(version);
        return false;
    }
    if (version == kSchemaVersion)
        return true;
    database.transaction();
    bool ok = query.exec(kCreateTable) && query.exec(kCreateRankIndex) && query.exec(kCreateBestIndex);
    if (ok) {
        ok = query.exec("DELETE FROM schema_version");
        QSqlQuery insert(database);
        insert.prepare("INSERT INTO schema_version (version) VALUES (?)");
        ok = ok && Run(insert, {kSchemaVersion});
    }
    if (!ok) {
        error = QStringLiteral("cannot create the schema: ") + query.lastError().text();
        database.rollback();
        return false;
    }
    return database.commit();
}

QVariantList kreScoreStore::RankValues(const kreScoreRecord &record)
{
    return {record.wins,   record.wins,      record.score,     record.score,    record.losses,        record.losses,
            record.time,   record.bestScore, record.bestScore, record.bestTime, Text(record.gameKey), record.type};
}

kreScoreRanks kreScoreStore::RanksFrom(const QSqlQuery &query, const kreScoreRecord &record, bool withoutPlayer)
{
    // Counted without the player's own row: the player is one more of the table, and one more
    // of those with a win when the record has one; never ahead of themselves.
    const bool won = record.wins > 0;
    const long long self = withoutPlayer ? 1 : 0;
    kreScoreRanks ranks;
    ranks.overallTotal = static_cast<std::int32_t>(query.value(0).toLongLong() + self);
    ranks.overallRank = static_cast<std::int32_t>(query.value(1).toLongLong() + 1);
    ranks.bestTotal = static_cast<std::int32_t>(query.value(2).toLongLong() + (won ? self : 0));
    if (won)
        ranks.bestRank = static_cast<std::int32_t>(query.value(3).toLongLong() + 1);
    return ranks;
}

kreScoreRanks kreScoreStore::RanksOf(const kreScoreRecord &record, bool &ok)
{
    QSqlQuery &query = *m_ranks;
    if (!Run(query, RankValues(record)) || !query.next()) {
        ok = false;
        return {};
    }
    const kreScoreRanks ranks = RanksFrom(query, record, false);
    query.finish();
    return ranks;
}

bool kreScoreStore::Checkpoint(long long logLimit)
{
    if (!m_open || m_postgres)
        return m_open;
    QSqlQuery query(QSqlDatabase::database(m_connection));
    // The answer: whether the checkpoint was blocked, the frames in the log, those copied.
    if (!query.exec("PRAGMA wal_checkpoint(PASSIVE)") || !query.next())
        return false;
    const long long frames = query.value(1).toLongLong();
    query.finish();
    // Even a copy that caught up is overtaken by the next commit; the log only starts over
    // when a writer begins after a complete copy, so the last copy runs between writers.
    if (frames * m_pageSize < logLimit)
        return true;
    const std::lock_guard<std::mutex> writing(SqliteWriter());
    return query.exec("PRAGMA wal_checkpoint(PASSIVE)");
}

bool kreScoreStore::Store(const kreScoreSubmission &submission, std::vector<kreScoreRanks> &ranks, QString &error)
{
    std::unique_lock<std::mutex> writing;
    if (!m_postgres)
        writing = std::unique_lock<std::mutex>(SqliteWriter());
    // One PostgreSQL statement is a transaction of its own: a submission of one record needs
    // no BEGIN and COMMIT round trips.
    const bool transaction = !m_postgres || submission.records.size() > 1;
    QSqlDatabase database = QSqlDatabase::database(m_connection);
    if (transaction && !database.transaction()) {
        error = database.lastError().text();
        return false;
    }
    const QString name = Text(submission.sender.name);
    const QString email = EmailKey(submission.sender.email);
    const QString location = Text(submission.sender.location);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    std::vector<kreScoreRanks> answered;
    bool ok = true;
    QSqlQuery &upsert = *m_upsert;
    for (const kreScoreRecord &record : submission.records) {
        QVariantList values = {Text(record.gameKey), record.type, name, email, location,
                               static_cast<qint64>(record.code), record.wins, record.losses, record.score, record.time,
                               record.bestGame, record.bestScore, record.bestTime, now};
        if (m_postgres) {
            values << RankValues(record) << name << email;
            ok = Run(upsert, values) && upsert.next();
            if (!ok) {
                error = upsert.lastError().text();
                break;
            }
            answered.push_back(RanksFrom(upsert, record, true));
            upsert.finish();
            continue;
        }
        ok = Run(upsert, values);
        if (!ok) {
            error = upsert.lastError().text();
            break;
        }
        answered.push_back(RanksOf(record, ok));
        if (!ok) {
            error = QStringLiteral("cannot count the ranks");
            break;
        }
    }
    if (!transaction) {
        if (!ok)
            return false;
        ranks = std::move(answered);
        return true;
    }
    if (!ok || !database.commit()) {
        if (ok)
            error = database.lastError().text();
        database.rollback();
        return false;
    }
    ranks = std::move(answered);
    return true;
}

std::vector<kreScoreTable> kreScoreStore::Tables()
{
    std::vector<kreScoreTable> tables;
    QSqlQuery query(QSqlDatabase::database(m_connection));
    if (!query.exec("SELECT game_key, type, COUNT(*) FROM scores GROUP BY game_key, type ORDER BY game_key, type"))
        return tables;
    while (query.next())
        tables.push_back({Std(query.value(0)), query.value(1).toInt(), query.value(2).toInt()});
    return tables;
}

std::vector<kreScoreRow> kreScoreStore::Rows(const std::string &gameKey, int type)
{
    std::vector<kreScoreRow> rows;
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.prepare("SELECT name, location, wins, losses, score, time, best_score, best_time, type FROM scores"
                  " WHERE game_key = ? AND (type = ? OR ? = -1)"
                  " ORDER BY type, wins DESC, score DESC, losses, time, name");
    if (!Run(query, {Text(gameKey), type, type}))
        return rows;
    while (query.next()) {
        kreScoreRow row;
        row.name = Std(query.value(0));
        row.location = Std(query.value(1));
        row.wins = query.value(2).toInt();
        row.losses = query.value(3).toInt();
        row.score = query.value(4).toInt();
        row.time = query.value(5).toInt();
        row.bestScore = query.value(6).toInt();
        row.bestTime = query.value(7).toInt();
        row.type = query.value(8).toInt();
        rows.push_back(std::move(row));
    }
    return rows;
}

long long kreScoreStore::RowCount()
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    return query.exec("SELECT COUNT(*) FROM scores") && query.next() ? query.value(0).toLongLong() : -1;
}

bool kreScoreStore::HasRow(const std::string &gameKey, int type, const std::string &name, const std::string &email)
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.prepare("SELECT COUNT(*) FROM scores WHERE game_key = ? AND type = ? AND name = ? AND email = ?");
    bool ok = true;
    return Count(query, {Text(gameKey), type, Text(name), EmailKey(email)}, ok) == 1 && ok;
}
