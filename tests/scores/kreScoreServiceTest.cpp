// The score service: refused submissions store nothing, pages escape what players typed, one
// row per player, real client-to-service round trips over http and https, and the same ranks
// on SQLite and PostgreSQL.

#include "kreHighScores.h"
#include "kreScoreService.h"
#include "scoresTestSupport.h"

#include <QProcess>

#include <future>
#include <vector>

#include <gtest/gtest.h>

namespace {

kreScoreSender Sender(const std::string &name, const std::string &email = "p@example.org")
{
    kreScoreSender sender;
    sender.name = name;
    sender.location = "Leeds";
    sender.email = email;
    sender.player = "Jo";
    return sender;
}

kreScoreRecord Record(const std::string &key, std::int32_t type, std::int32_t wins, std::int32_t score,
                      std::int32_t time = 1000)
{
    kreScoreRecord record;
    record.gameKey = key;
    record.type = type;
    record.code = 7;
    record.wins = wins;
    record.losses = 2;
    record.score = score;
    record.time = time;
    record.bestGame = 11;
    record.bestScore = score + 10;
    record.bestTime = time / 2;
    return record;
}

std::string Sealed(const std::string &plain, const kreScoreKeys &keys = kreScoreKeys::Defaults())
{
    return kreScoreBody::Seal(plain, keys);
}

std::string Body(const kreScoreSender &sender, const std::vector<kreScoreRecord> &records)
{
    return Sealed(kreScoreBody::Format(sender, records));
}

class ScoreServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = MakeTestFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        m_options.database = QString::fromStdString((m_folder / "scores.sqlite").string());
        m_options.port = 0;
    }
    void TearDown() override
    {
        m_service.reset();
        std::filesystem::remove_all(m_folder);
    }
    kreScoreService &Service()
    {
        if (!m_service) {
            m_service = std::make_unique<kreScoreService>();
            QString error;
            EXPECT_TRUE(m_service->Start(m_options, error)) << error.toStdString();
        }
        return *m_service;
    }
    std::string SubmitAddress(const char *scheme = "http") const
    {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(m_service->Port()) + "/topscores/kre/submit.php";
    }

    std::filesystem::path m_folder;
    kreScoreServiceOptions m_options;
    std::unique_ptr<kreScoreService> m_service;
};

} // namespace

struct RefusedCase {
    const char *name;
    std::string body;
};

class ScoreRefusalTest : public ScoreServiceTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(ScoreRefusalTest, AnswersBadRequestAndStoresNothing)
{
    const kreScoreService::Answer answer = Service().Submit(GetParam().body, "127.0.0.1");
    EXPECT_EQ(answer.status, 400) << answer.body;
    EXPECT_EQ(Service().Store().RowCount(), 0);
}

namespace {

std::string Plain(const std::vector<kreScoreRecord> &records)
{
    return kreScoreBody::Format(Sender("Ann"), records);
}

const std::string kGood = Plain({Record("klondike", 0, 3, 50)});

std::string Forged()
{
    kreScoreKeys keys = kreScoreKeys::Defaults();
    keys.scramble[5] ^= 1;
    return Sealed(kGood, keys);
}

std::string WrongCheck()
{
    std::string wire = Sealed(kGood);
    wire.back() = static_cast<char>(wire.back() ^ 1);
    return wire;
}

std::string TooManyRecords()
{
    return Sealed(Plain(std::vector<kreScoreRecord>(1001, Record("klondike", 0, 3, 50))));
}

std::string Oversized()
{
    std::string plain = Plain(std::vector<kreScoreRecord>(800, Record(std::string(80, 'k'), 0, 3, 50)));
    return Sealed(plain);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Bodies, ScoreRefusalTest,
    ::testing::Values(RefusedCase{"empty", ""}, RefusedCase{"plain_text", kGood},
                      RefusedCase{"truncated", Sealed(kGood).substr(0, 40)},
                      RefusedCase{"check_value_cut_off", Sealed(kGood).substr(0, kGood.size() + 1)},
                      RefusedCase{"forged_scramble", Forged()}, RefusedCase{"wrong_check_value", WrongCheck()},
                      RefusedCase{"oversized", Oversized()}, RefusedCase{"too_many_records", TooManyRecords()},
                      RefusedCase{"bad_first_word", Sealed("KRE 2.0,a,b,c@d.e,p,q,1,DRAV 2.40\r\nk,0,1,0,1,1,1,1,1,1\r\n")},
                      RefusedCase{"no_records", Sealed("KRE 1.9,a,b,c@d.e,p,q,1,DRAV 2.40\r\n")},
                      RefusedCase{"missing_line_end", Sealed(kGood.substr(0, kGood.size() - 2))},
                      RefusedCase{"type_two", Sealed("KRE 1.9,a,b,c@d.e,p,q,1,DRAV 2.40\r\nk,2,1,0,1,1,1,1,1,1\r\n")},
                      RefusedCase{"negative_wins",
                                  Sealed("KRE 1.9,a,b,c@d.e,p,q,1,DRAV 2.40\r\nk,0,-1,3,1,1,1,1,1,1\r\n")},
                      RefusedCase{"upper_case_key",
                                  Sealed("KRE 1.9,a,b,c@d.e,p,q,1,DRAV 2.40\r\nKlon,0,1,0,1,1,1,1,1,1\r\n")},
                      RefusedCase{"nine_fields", Sealed("KRE 1.9,a,b,c@d.e,p,q,1,DRAV 2.40\r\nk,0,1,0,1,1,1,1,1\r\n")},
                      RefusedCase{"dangling_escape", Sealed("KRE 1.9,a\\,b,c@d.e,p,q,1,DRAV 2.40\r\nk,0,1,0,1,1,1,1,1,1\r\n")},
                      RefusedCase{"good_line_then_bad_line",
                                  Sealed(kGood + "k,0,1,0,1,1,1,1,1,x\r\n")}),
    [](const ::testing::TestParamInfo<RefusedCase> &param) { return std::string(param.param.name); });

TEST_F(ScoreServiceTest, OversizedFixtureIsOverTheLimitAndWellFormed)
{
    // The oversized case must fail for its size alone.
    std::string plain;
    ASSERT_TRUE(kreScoreBody::Open(Oversized(), kreScoreKeys::Defaults(), plain));
    kreScoreSubmission submission;
    std::string reason;
    EXPECT_TRUE(kreScoreBody::Parse(plain, 1000, submission, reason)) << reason;
    EXPECT_GT(Oversized().size(), kreScoreServiceOptions::kMaxBody);
}

TEST_F(ScoreServiceTest, SamePlayerKeepsOneRowWithTheLaterValues)
{
    ASSERT_EQ(Service().Submit(Body(Sender("Ann", "Ann@Example.org"), {Record("klondike", 0, 3, 50)}), "a").status, 200);
    const kreScoreService::Answer later =
        Service().Submit(Body(Sender("Ann", "ann@example.org"), {Record("klondike", 0, 9, 70)}), "a");
    ASSERT_EQ(later.status, 200);
    EXPECT_EQ(later.body, "1,1,1,1\r\n");
    EXPECT_EQ(Service().Store().RowCount(), 1);
    const std::vector<kreScoreRow> rows = Service().Store().Rows("klondike", 0);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].wins, 9);
    EXPECT_EQ(rows[0].score, 70);
    // Another e-mail is another player; the climb history is another row.
    Service().Submit(Body(Sender("Ann", "ann2@example.org"), {Record("klondike", 0, 1, 1), Record("klondike", 1, 1, 1)}), "a");
    EXPECT_EQ(Service().Store().RowCount(), 3);
}

TEST_F(ScoreServiceTest, PagesEscapeNamesAndNeverShowEmails)
{
    Service().Submit(Body(Sender("<script>alert(1)</script>", "secret@example.org"), {Record("klondike", 0, 3, 50)}),
                     "a");
    const kreScoreService::Answer page = Service().Page("klondike_kre.html");
    ASSERT_EQ(page.status, 200);
    EXPECT_EQ(page.body.find("<script>"), std::string::npos);
    EXPECT_NE(page.body.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
    EXPECT_EQ(page.body.find("secret"), std::string::npos);
    const kreScoreService::Answer listing = Service().Page("listing_kre.html");
    EXPECT_NE(listing.body.find("href=\"klondike_kre.html\""), std::string::npos);
    EXPECT_EQ(Service().Page("klondike_climb.html").status, 200);
    EXPECT_EQ(Service().Page("klondike.html").status, 200);
    EXPECT_EQ(Service().Page("..%2Fx.html").status, 404);
    EXPECT_EQ(Service().Page("Klondike_kre.html").status, 404);
}

TEST_F(ScoreServiceTest, LimitsSubmissionsPerAddress)
{
    m_options.submissionsPerMinute = 2;
    const std::string body = Body(Sender("Ann"), {Record("klondike", 0, 3, 50)});
    EXPECT_EQ(Service().Submit(body, "10.0.0.1").status, 200);
    EXPECT_EQ(Service().Submit(body, "10.0.0.1").status, 200);
    EXPECT_EQ(Service().Submit(body, "10.0.0.1").status, 429);
    EXPECT_EQ(Service().Submit(body, "10.0.0.2").status, 200);
}

TEST_F(ScoreServiceTest, RanksFollowWinsScoreAndBestGame)
{
    Service().Submit(Body(Sender("A"), {Record("k", 0, 5, 40, 900)}), "x");
    Service().Submit(Body(Sender("B"), {Record("k", 0, 5, 60, 900)}), "x");
    Service().Submit(Body(Sender("C"), {Record("k", 0, 0, 0, 900)}), "x");
    // Five wins, score 40 equals A: level with A, behind B; best score 50 equals A's, A's best
    // time is the same: level.
    EXPECT_EQ(Service().Submit(Body(Sender("D"), {Record("k", 0, 5, 40, 900)}), "x").body, "2,4,2,3\r\n");
    // No win: last overall, unranked for the best game.
    EXPECT_EQ(Service().Submit(Body(Sender("C"), {Record("k", 0, 0, 0, 900)}), "x").body, "4,4,0,3\r\n");
}

struct OptionsCase {
    const char *name;
    std::vector<const char *> words;
    bool valid;
};

class ScoreOptionsTest : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(ScoreOptionsTest, AcceptsOnlySafeCommandLines)
{
    QStringList words;
    for (const char *word : GetParam().words)
        words << word;
    kreScoreServiceOptions options;
    QString error;
    EXPECT_EQ(options.Parse(words, error), GetParam().valid) << error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, ScoreOptionsTest,
    ::testing::Values(OptionsCase{"defaults", {}, true},
                      OptionsCase{"loopback_port", {"--listen", "127.0.0.1:9000", "--db", "x.sqlite"}, true},
                      OptionsCase{"any_address_plain", {"--listen", "0.0.0.0:8080"}, false},
                      OptionsCase{"any_address_insecure", {"--listen", "0.0.0.0:8080", "--insecure"}, true},
                      OptionsCase{"any_address_tls", {"--listen", "0.0.0.0:8443", "--tls-cert", "c", "--tls-key", "k"}, true},
                      OptionsCase{"cert_without_key", {"--tls-cert", "c"}, false},
                      OptionsCase{"short_key", {"--scramble-key", "abcd"}, false},
                      OptionsCase{"multiplier_zero", {"--check-multiplier", "0"}, false},
                      OptionsCase{"multiplier_too_large", {"--check-multiplier", "4294967296"}, false},
                      OptionsCase{"unknown_option", {"--port", "1"}, false},
                      OptionsCase{"missing_value", {"--db"}, false}),
    [](const ::testing::TestParamInfo<OptionsCase> &param) { return std::string(param.param.name); });

TEST_F(ScoreServiceTest, ClientRoundTripOverHttp)
{
    Service();
    kreHighScores::Request request;
    request.sender = Sender("Smith, J");
    request.records = {Record("Klon dike", 0, 3, 50), Record("Klon dike", 1, 2, 80)};
    request.submitAddress = SubmitAddress();
    request.timeoutSeconds = 10;
    const kreHighScores::Result result = WhileServing([&] { return kreHighScores::Submit(request); });
    ASSERT_EQ(result.outcome, kreHighScores::Outcome::kSubmitted) << result.detail;
    EXPECT_EQ(result.records[0].overallRank, 1);
    EXPECT_EQ(result.records[0].overallTotal, 1);
    EXPECT_EQ(kreHighScores::RankTextsOf(result.records).overall, "Overall rank: 1st of 1 (+)");
    EXPECT_TRUE(Service().Store().HasRow("klondike", 1, "Smith, J", "p@example.org"));
    // A client with other keys is refused, and the service stores nothing of it.
    request.keys.multiplier += 2;
    request.sender = Sender("Mallory");
    EXPECT_EQ(WhileServing([&] { return kreHighScores::Submit(request); }).outcome, kreHighScores::Outcome::kFailed);
    EXPECT_EQ(Service().Store().RowCount(), 2);
}

TEST_F(ScoreServiceTest, ClientRoundTripOverHttpsVerifiesTheCertificate)
{
    const std::string certificate = (m_folder / "cert.pem").string();
    const std::string key = (m_folder / "key.pem").string();
    QProcess openssl;
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1",
                              "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", QString::fromStdString(key), "-out",
                              QString::fromStdString(certificate)});
    if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
        GTEST_SKIP() << "the openssl program is needed to make the test certificate (tools/setup-deps.sh)";
    m_options.certificateFile = QString::fromStdString(certificate);
    m_options.keyFile = QString::fromStdString(key);
    Service();
    kreHighScores::Request request;
    request.sender = Sender("Tess");
    request.records = {Record("klondike", 0, 3, 50)};
    request.submitAddress = SubmitAddress("https");
    request.timeoutSeconds = 10;
    // The self-made certificate is no authority of the system's: refused.
    EXPECT_EQ(WhileServing([&] { return kreHighScores::Submit(request); }).outcome, kreHighScores::Outcome::kFailed);
    EXPECT_EQ(Service().Store().RowCount(), 0);
    request.caFile = certificate;
    const kreHighScores::Result result = WhileServing([&] { return kreHighScores::Submit(request); });
    ASSERT_EQ(result.outcome, kreHighScores::Outcome::kSubmitted) << result.detail;
    EXPECT_EQ(result.records[0].overallTotal, 1);
    EXPECT_TRUE(Service().Store().HasRow("klondike", 0, "Tess", "p@example.org"));
}

namespace {

// A fixed series of submissions, with ties, a player without a win and a resubmission; every
// answered rank in order.
std::vector<kreScoreRanks> RanksOfSeries(kreScoreStore &store)
{
    const std::vector<std::pair<kreScoreSender, std::vector<kreScoreRecord>>> series = {
        {Sender("A"), {Record("k", 0, 5, 40), Record("k", 1, 2, 300)}},
        {Sender("B"), {Record("k", 0, 5, 60)}},
        {Sender("C"), {Record("k", 0, 0, 0), Record("k", 1, 0, 0)}},
        {Sender("D"), {Record("k", 0, 5, 40, 800)}},
        {Sender("E", "e@example.org"), {Record("k", 1, 2, 300), Record("f", 0, 1, 10)}},
        {Sender("A"), {Record("k", 0, 6, 10)}},
        {Sender("<F>"), {Record("k", 0, 5, 40, 800)}},
    };
    std::vector<kreScoreRanks> all;
    for (const auto &[sender, records] : series) {
        kreScoreSubmission submission{sender, records};
        std::vector<kreScoreRanks> ranks;
        QString error;
        EXPECT_TRUE(store.Store(submission, ranks, error)) << error.toStdString();
        all.insert(all.end(), ranks.begin(), ranks.end());
    }
    return all;
}

std::string Text(const std::vector<kreScoreRanks> &ranks)
{
    std::string text;
    for (const kreScoreRanks &r : ranks)
        text += std::to_string(r.overallRank) + "/" + std::to_string(r.overallTotal) + " " +
                std::to_string(r.bestRank) + "/" + std::to_string(r.bestTotal) + ";";
    return text;
}

} // namespace

TEST_F(ScoreServiceTest, SqliteAndPostgresGiveTheSameRanks)
{
    kreScoreStore sqlite(QStringLiteral("ranks-sqlite"));
    QString error;
    ASSERT_TRUE(sqlite.Open(QString::fromStdString((m_folder / "ranks.sqlite").string()), error)) << error.toStdString();
    const std::string expected = Text(RanksOfSeries(sqlite));
    EXPECT_EQ(expected, "1/1 1/1;1/1 1/1;1/2 1/2;3/3 0/2;2/2 0/1;2/4 2/3;1/3 1/2;1/1 1/1;1/4 3/3;3/5 2/4;");
    PostgresServer server;
    std::string reason;
    if (!server.Start(reason))
        GTEST_SKIP() << reason;
    const std::string url = server.NewDatabase("ranks");
    ASSERT_FALSE(url.empty());
    kreScoreStore postgres(QStringLiteral("ranks-postgres"));
    ASSERT_TRUE(postgres.Open(QString::fromStdString(url), error)) << error.toStdString();
    EXPECT_TRUE(postgres.IsPostgres());
    EXPECT_EQ(Text(RanksOfSeries(postgres)), expected);
    EXPECT_EQ(postgres.RowCount(), sqlite.RowCount());
    // The schema is there already: opening again upgrades nothing and keeps the rows.
    postgres.Close();
    ASSERT_TRUE(postgres.Open(QString::fromStdString(url), error)) << error.toStdString();
    EXPECT_EQ(postgres.RowCount(), sqlite.RowCount());
    postgres.Close();
}

TEST_F(ScoreServiceTest, PostgresServiceRefusesForgedBodiesAndServesPages)
{
    PostgresServer server;
    std::string reason;
    if (!server.Start(reason))
        GTEST_SKIP() << reason;
    const std::string url = server.NewDatabase("service");
    ASSERT_FALSE(url.empty());
    m_options.database = QString::fromStdString(url);
    EXPECT_EQ(Service().Submit(Forged(), "a").status, 400);
    EXPECT_EQ(Service().Submit(TooManyRecords(), "a").status, 400);
    EXPECT_EQ(Service().Store().RowCount(), 0);
    EXPECT_EQ(Service().Submit(Body(Sender("<b>"), {Record("klondike", 0, 3, 50)}), "a").body, "1,1,1,1\r\n");
    EXPECT_EQ(Service().Submit(Body(Sender("<b>"), {Record("klondike", 0, 4, 50)}), "a").body, "1,1,1,1\r\n");
    EXPECT_EQ(Service().Store().RowCount(), 1);
    EXPECT_NE(Service().Page("klondike_kre.html").body.find("&lt;b&gt;"), std::string::npos);
    m_service.reset();
}

namespace {

// clients threads sending count submissions each over HTTP at the same time, every one a new
// player; the outcomes that were submitted.
int SubmitConcurrently(const std::string &address, int clients, int count)
{
    return WhileServing([&] {
        std::vector<std::future<int>> senders;
        for (int client = 0; client < clients; ++client) {
            senders.push_back(std::async(std::launch::async, [&, client] {
                int submitted = 0;
                for (int i = 0; i < count; ++i) {
                    kreHighScores::Request request;
                    request.sender = Sender("P" + std::to_string(client) + "-" + std::to_string(i));
                    request.records = {Record("klondike", 0, client, i)};
                    request.submitAddress = address;
                    request.timeoutSeconds = 20;
                    submitted += kreHighScores::Submit(request).outcome == kreHighScores::Outcome::kSubmitted;
                }
                return submitted;
            }));
        }
        int submitted = 0;
        for (std::future<int> &sender : senders)
            submitted += sender.get();
        return submitted;
    });
}

} // namespace

struct DatabaseCase {
    const char *name;
    bool postgres;
};

class ScoreThreadsTest : public ScoreServiceTest, public ::testing::WithParamInterface<DatabaseCase> {
protected:
    PostgresServer m_postgres;
};

TEST_P(ScoreThreadsTest, ConcurrentClientsOnEveryThreadAreAllStored)
{
    if (GetParam().postgres) {
        std::string reason;
        if (!m_postgres.Start(reason))
            GTEST_SKIP() << reason;
        m_options.database = QString::fromStdString(m_postgres.NewDatabase("threads"));
    }
    m_options.threads = 3;
    m_options.submissionsPerMinute = 0;
    ASSERT_EQ(Service().Threads(), 3);
    EXPECT_EQ(SubmitConcurrently(SubmitAddress(), 6, 20), 120);
    EXPECT_EQ(Service().Store().RowCount(), 120);
    m_service.reset();
}

INSTANTIATE_TEST_SUITE_P(Databases, ScoreThreadsTest,
                         ::testing::Values(DatabaseCase{"sqlite", false}, DatabaseCase{"postgresql", true}),
                         [](const ::testing::TestParamInfo<DatabaseCase> &param) { return std::string(param.param.name); });

TEST_F(ScoreServiceTest, LimitPerAddressHoldsAcrossThreads)
{
    m_options.threads = 4;
    m_options.submissionsPerMinute = 5;
    ASSERT_EQ(Service().Threads(), 4);
    // Sixteen submissions from one address, whichever threads take them: five pass.
    EXPECT_EQ(SubmitConcurrently(SubmitAddress(), 8, 2), 5);
    EXPECT_EQ(Service().Store().RowCount(), 5);
}
