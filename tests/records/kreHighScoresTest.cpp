// The high-score client: the body bytes, the address split, the answer's ranks and the rank
// texts, against a fake answerer on loopback.

#include "fakeScoreServer.h"
#include "kreHighScores.h"
#include "kreScoreSubmitter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The name holds a comma and a literal backslash followed by r (not a carriage return). Both must
// be escaped in the body and come back intact when the body is parsed.
kreScoreSender Sender()
{
    kreScoreSender sender;
    sender.name = "Smith, J\\r";
    sender.location = "Leeds";
    sender.email = "js@example.org";
    sender.player = "Jo";
    return sender;
}

// The key mixes case, a hyphen and a dot, and reaches the body reduced to "klondikex". The code is
// above the signed 32-bit maximum, so it checks that the code is written as an unsigned value.
kreScoreRecord Record(std::int32_t type)
{
    kreScoreRecord record;
    record.gameKey = "Klon-Dike.x";
    record.type = type;
    record.code = 4000000000u;
    record.wins = 3;
    record.losses = 1;
    record.score = 52;
    record.time = 1200;
    record.bestGame = 7;
    record.bestScore = 60;
    record.bestTime = 900;
    return record;
}

// Builds a bare HTTP/1.0 answer with a status line and one header, and no Content-Length.
std::string Http(const std::string &status, const std::string &body)
{
    return "HTTP/1.0 " + status + "\r\nContent-Type: text/plain\r\n\r\n" + body;
}

// The five-second timeout keeps a test that fails to get an answer from hanging.
kreHighScores::Request RequestTo(const std::string &address, std::vector<kreScoreRecord> records)
{
    kreHighScores::Request request;
    request.sender = Sender();
    request.records = std::move(records);
    request.submitAddress = address;
    request.timeoutSeconds = 5;
    return request;
}

} // namespace

// The header line carries the sender's fields, each escaped, followed by fixed program fields.
// Each record line lists key, type, wins, losses, score, time, best game, best score, best time
// and then code, and every line ends in CR LF.
TEST(kreScoreBodyTest, FormatsThePinnedText)
{
    const std::string text = kreScoreBody::Format(Sender(), {Record(0), Record(1)});
    EXPECT_EQ(text, "KRE 1.9,Smith\\, J\\\\r,Leeds,js@example.org,Jo,Quillon,1.0,DRAV 2.40\r\n"
                    "klondikex,0,3,1,52,1200,7,60,900,4000000000\r\n"
                    "klondikex,1,3,1,52,1200,7,60,900,4000000000\r\n");
}

// An escaped field is capped at 254 characters, and an escape pair is dropped whole rather than
// cut. With 253 letters, an escaped comma would make 255, so it is left out. With 252 letters, a
// doubled backslash makes exactly 254 and stays. CR and LF each turn into a space.
TEST(kreScoreBodyTest, EscapedFieldsStopAt254CharactersAndNeverSplitAnEscape)
{
    EXPECT_EQ(kreScoreBody::Escape(std::string(300, 'a')), std::string(254, 'a'));
    EXPECT_EQ(kreScoreBody::Escape(std::string(253, 'a') + ","), std::string(253, 'a'));
    EXPECT_EQ(kreScoreBody::Escape(std::string(252, 'a') + "\\"), std::string(252, 'a') + "\\\\");
    EXPECT_EQ(kreScoreBody::Escape("a\r\nb"), "a  b");
}

// The value starts at 0 and becomes value times multiplier plus byte, for each byte and then the
// terminating zero. For "A" that gives 65 and then 65 * 31 + 0. For two 0xFF bytes with multiplier
// 0x01010101, the steps are 255, then 0xFFFFFFFF + 255 wrapping to 0xFE, then 0xFE * 0x01010101 =
// 0xFEFEFEFE, so the bytes are read as unsigned.
TEST(kreScoreBodyTest, CheckValueRunsOverTheTerminatingZero)
{
    EXPECT_EQ(kreScoreBody::CheckValue("", 31), 0u);
    EXPECT_EQ(kreScoreBody::CheckValue("A", 31), 65u * 31u);
    EXPECT_EQ(kreScoreBody::CheckValue("AB", 31), (65u * 31u + 66u) * 31u);
    EXPECT_EQ(kreScoreBody::CheckValue("\xFF\xFF", 0x01010101u), 0xFEFEFEFEu); // modulo 2^32
}

// The sealed text is each byte XORed with the scramble byte at its index, then the terminating
// zero scrambled the same way (so it equals the key byte), then the four-byte check value of the
// plain text, high byte first. Open must undo all of this.
TEST(kreScoreBodyTest, SealsTheTextZeroAndCheckValue)
{
    const kreScoreKeys keys = kreScoreKeys::Defaults();
    const std::string plain = "KRE 1.9";
    const std::string wire = kreScoreBody::Seal(plain, keys);
    ASSERT_EQ(wire.size(), plain.size() + 5);
    for (std::size_t i = 0; i < plain.size(); ++i)
        EXPECT_EQ(static_cast<unsigned char>(wire[i]), static_cast<unsigned char>(plain[i]) ^ keys.scramble[i]);
    EXPECT_EQ(static_cast<unsigned char>(wire[plain.size()]), keys.scramble[plain.size()]);
    const std::uint32_t check = kreScoreBody::CheckValue(plain, keys.multiplier);
    EXPECT_EQ(static_cast<unsigned char>(wire[plain.size() + 1]), check >> 24);
    EXPECT_EQ(static_cast<unsigned char>(wire[plain.size() + 4]), check & 0xFF);
    std::string opened;
    ASSERT_TRUE(kreScoreBody::Open(wire, keys, opened));
    EXPECT_EQ(opened, plain);
}

// A table is read only from exactly 128 hex digits, and ToHex output must read back to the same
// table. A length of 126 fails, and so does a full length whose last character is not a hex digit.
TEST(kreScoreBodyTest, ScrambleKeyReadsOnly128HexDigits)
{
    kreScoreKeys::ScrambleTable table{};
    EXPECT_TRUE(kreScoreKeys::FromHex(kreScoreKeys::ToHex(kreScoreDefaults::kScrambleTable), table));
    EXPECT_EQ(table, kreScoreDefaults::kScrambleTable);
    EXPECT_FALSE(kreScoreKeys::FromHex(std::string(126, 'a'), table));
    EXPECT_FALSE(kreScoreKeys::FromHex(std::string(127, 'a') + "g", table));
}

// Parsing reverses the escapes in the sender fields, but the key comes back in its reduced form,
// not as the record first held it.
TEST(kreScoreBodyTest, ParsesWhatItFormats)
{
    const std::vector<kreScoreRecord> records = {Record(0), Record(1)};
    kreScoreSubmission submission;
    std::string reason;
    ASSERT_TRUE(kreScoreBody::Parse(kreScoreBody::Format(Sender(), records), 1000, submission, reason)) << reason;
    EXPECT_EQ(submission.sender.name, "Smith, J\\r");
    ASSERT_EQ(submission.records.size(), 2u);
    EXPECT_EQ(submission.records[1].gameKey, "klondikex");
    EXPECT_EQ(submission.records[1].code, 4000000000u);
    EXPECT_EQ(submission.records[1].type, 1);
}

// When valid is false, only the return value is checked and the remaining fields are ignored.
struct AddressCase {
    const char *name;
    const char *address;
    bool valid;
    bool secure;
    const char *host;
    unsigned short port;
    const char *path;
};

class kreHttpAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(kreHttpAddressTest, SplitsSchemeHostPortAndPath)
{
    const AddressCase &c = GetParam();
    kreHttpPost::Target target;
    ASSERT_EQ(kreHttpPost::SplitAddress(c.address, target), c.valid);
    if (!c.valid)
        return;
    EXPECT_EQ(target.secure, c.secure);
    EXPECT_EQ(target.host, c.host);
    EXPECT_EQ(target.port, c.port);
    EXPECT_EQ(target.path, c.path);
}

// The scheme is matched without regard to case. A missing scheme means plain HTTP, a missing path
// means "/", and the default ports are 80 and 443. An address is rejected for any other scheme, an
// empty host, a port above 65535, or a line break or blank in the path. Either of those would
// break the request line "POST path HTTP/1.0" or inject headers.
INSTANTIATE_TEST_SUITE_P(
    Addresses, kreHttpAddressTest,
    ::testing::Values(AddressCase{"plain", "http://scores.example.org/topscores/kre/submit.php", true, false,
                                  "scores.example.org", 80, "/topscores/kre/submit.php"},
                      AddressCase{"upper_scheme_and_port", "HTTP://Host-1:8080/A/b", true, false, "Host-1", 8080, "/A/b"},
                      AddressCase{"no_scheme_no_path", "example.org", true, false, "example.org", 80, "/"},
                      AddressCase{"https", "https://example.org/x", true, true, "example.org", 443, "/x"},
                      AddressCase{"other_scheme", "ftp://example.org/x", false, false, "", 0, ""},
                      AddressCase{"no_host", "http:///x", false, false, "", 0, ""},
                      AddressCase{"bad_port", "http://example.org:99999/x", false, false, "", 0, ""},
                      AddressCase{"line_break_in_path", "http://example.org/x\r\nX-A: b", false, false, "", 0, ""},
                      AddressCase{"blank_in_path", "http://example.org/a b", false, false, "", 0, ""}),
    [](const ::testing::TestParamInfo<AddressCase> &param) { return std::string(param.param.name); });

// The Host header names the loopback address and the fake server's port. Content-Length counts the
// sealed bytes, not the plain text. The one answer line fills the single record's overall rank,
// overall total, best rank and best total, in that order.
TEST(kreHighScoresTest, SendsTheRequestBytesAndTakesTheRanks)
{
    FakeScoreServer server(Http("200 OK", "12,400,5,20\r\n"));
    const kreHighScores::Result result = kreHighScores::Submit(RequestTo(server.Address(), {Record(0)}));
    ASSERT_EQ(result.outcome, kreHighScores::Outcome::kSubmitted) << result.detail;
    const std::string body = kreScoreBody::Seal(kreScoreBody::Format(Sender(), {Record(0)}), kreScoreKeys::Defaults());
    EXPECT_EQ(server.Request(), "POST /topscores/kre/submit.php HTTP/1.0\r\n"
                                "Host: 127.0.0.1:" + std::to_string(server.Port()) + "\r\n"
                                "User-Agent: KRE 1.9\r\n"
                                "Content-Length: " + std::to_string(body.size()) + "\r\n"
                                "Content-Type: binary\r\n"
                                "\r\n" + body);
    EXPECT_EQ(result.records[0].overallRank, 12);
    EXPECT_EQ(result.records[0].overallTotal, 400);
    EXPECT_EQ(result.records[0].bestRank, 5);
    EXPECT_EQ(result.records[0].bestTotal, 20);
}

struct AnswerCase {
    const char *name;
    std::string answer; // the whole HTTP answer
    kreHighScores::Outcome outcome;
    const char *overall; // rank texts of a normal record, when submitted
    const char *best;
};

class kreHighScoresAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

// All failed outcomes share one message, so for those rows only the outcome and that message are
// checked.
TEST_P(kreHighScoresAnswerTest, GivesTheOutcomeAndRankTexts)
{
    const AnswerCase &c = GetParam();
    FakeScoreServer server(c.answer);
    const kreHighScores::Result result = kreHighScores::Submit(RequestTo(server.Address(), {Record(0)}));
    ASSERT_EQ(result.outcome, c.outcome) << result.detail;
    if (c.outcome != kreHighScores::Outcome::kSubmitted) {
        EXPECT_EQ(kreHighScores::MessageOf(result.outcome), "Error submitting high scores.");
        return;
    }
    const kreHighScores::RankTexts texts = kreHighScores::RankTextsOf(result.records);
    EXPECT_EQ(texts.overall, c.overall);
    EXPECT_EQ(texts.best, c.best);
}

using kreHighScores::Outcome;
// A pair whose total is zero or whose rank exceeds its total reads as unranked, while the other
// pair on the line is still kept. An empty line or a 204 answer leaves both pairs unranked. Every
// other row fails: a non-2xx status, a line without CR LF, a non-number, a wrong count, a value
// out of range, more lines than records, a non-HTTP answer, or an over-long header line, body or
// announced length.
INSTANTIATE_TEST_SUITE_P(
    Answers, kreHighScoresAnswerTest,
    ::testing::Values(
        AnswerCase{"total_zero_refused", Http("200 OK", "0,0,5,20\r\n"), Outcome::kSubmitted, "Overall rank: [unranked]",
                   "Best game rank: 5th of 20"},
        AnswerCase{"rank_above_total_refused", Http("200 OK", "3,2,1,1\r\n"), Outcome::kSubmitted,
                   "Overall rank: [unranked]", "Best game rank: 1st of 1"},
        AnswerCase{"normal_only_12_of_400", Http("200 OK", "12,400,1,1\r\n"), Outcome::kSubmitted,
                   "Overall rank: 12th of 400", "Best game rank: 1st of 1"},
        AnswerCase{"empty_line_keeps_ranks", Http("200 OK", "\r\n"), Outcome::kSubmitted, "Overall rank: [unranked]",
                   "Best game rank: [unranked]"},
        AnswerCase{"no_content", "HTTP/1.0 204 No Content\r\n\r\n", Outcome::kSubmitted, "Overall rank: [unranked]",
                   "Best game rank: [unranked]"},
        AnswerCase{"status_302", Http("302 Found", "1,1,1,1\r\n"), Outcome::kFailed, "", ""},
        AnswerCase{"status_500", Http("500 Oops", ""), Outcome::kFailed, "", ""},
        AnswerCase{"missing_line_end", Http("200 OK", "1,2,1,2"), Outcome::kFailed, "", ""},
        AnswerCase{"letters", Http("200 OK", "a,b,c,d\r\n"), Outcome::kFailed, "", ""},
        AnswerCase{"three_numbers", Http("200 OK", "1,2,3\r\n"), Outcome::kFailed, "", ""},
        AnswerCase{"number_too_large", Http("200 OK", "1,99999999999,1,2\r\n"), Outcome::kFailed, "", ""},
        AnswerCase{"more_lines_than_records", Http("200 OK", "1,2,1,2\r\n1,2,1,2\r\n"), Outcome::kFailed, "", ""},
        AnswerCase{"not_http", "SMTP ready\r\n\r\n1,2,1,2\r\n", Outcome::kFailed, "", ""},
        AnswerCase{"header_line_too_long", "HTTP/1.0 200 OK\r\nX: " + std::string(2000, 'x') + "\r\n\r\n",
                   Outcome::kFailed, "", ""},
        AnswerCase{"body_too_long", Http("200 OK", std::string(70000, '\n')), Outcome::kFailed, "", ""},
        AnswerCase{"announced_length_too_long",
                   "HTTP/1.0 200 OK\r\nContent-Length: 70000\r\n\r\n1,2,1,2\r\n", Outcome::kFailed, "", ""},
        AnswerCase{"header_cut_short", "HTTP/1.0 200 OK\r\nContent-Le", Outcome::kFailed, "", ""}),
    [](const ::testing::TestParamInfo<AnswerCase> &param) { return std::string(param.param.name); });

// The fake server is built with no answer and its second argument set, and the one-second timeout
// must end the submission as failed.
TEST(kreHighScoresTest, SilentServiceFailsAtTheTimeOut)
{
    FakeScoreServer server("", true);
    kreHighScores::Request request = RequestTo(server.Address(), {Record(0)});
    request.timeoutSeconds = 1;
    EXPECT_EQ(kreHighScores::Submit(request).outcome, Outcome::kFailed);
}

// An empty address gives kNoService, whose message names the scoreservice setting to change. An
// empty record list gives kNothingToSend.
TEST(kreHighScoresTest, NoServiceSendsNothingAndSaysWhereToSetIt)
{
    const kreHighScores::Result result = kreHighScores::Submit(RequestTo("", {Record(0)}));
    EXPECT_EQ(result.outcome, Outcome::kNoService);
    EXPECT_NE(kreHighScores::MessageOf(result.outcome).find("scoreservice"), std::string_view::npos);
    EXPECT_EQ(kreHighScores::Submit(RequestTo("http://127.0.0.1:9/", {})).outcome, Outcome::kNothingToSend);
}

// One record over kMaxRecords makes the whole submission kUnable rather than sending a partial
// one.
TEST(kreHighScoresTest, TooManyRecordsCannotBeSubmitted)
{
    const std::vector<kreScoreRecord> records(kreHighScores::kMaxRecords + 1, Record(0));
    const kreHighScores::Result result = kreHighScores::Submit(RequestTo("http://127.0.0.1:9/", records));
    EXPECT_EQ(result.outcome, Outcome::kUnable);
    EXPECT_EQ(kreHighScores::MessageOf(result.outcome), "Unable to submit high scores.");
}

struct ChoiceCase {
    const char *name;
    std::int32_t climbRank, climbTotal, normalRank, normalTotal;
    const char *overall;
};

class kreRankTextTest : public ::testing::TestWithParam<ChoiceCase> {};

// The climb record (type 1) and the normal record (type 0) each hold an overall rank. The lower
// rank wins, and a tie goes to the larger field of players. A rank of 0 yields to the other
// record, and a chosen climb rank is marked "(+)".
TEST_P(kreRankTextTest, ChoosesBetweenClimbAndNormal)
{
    const ChoiceCase &c = GetParam();
    kreScoreRecord climb = Record(1);
    climb.overallRank = c.climbRank;
    climb.overallTotal = c.climbTotal;
    kreScoreRecord normal = Record(0);
    normal.overallRank = c.normalRank;
    normal.overallTotal = c.normalTotal;
    EXPECT_EQ(kreHighScores::RankTextsOf({climb, normal}).overall, c.overall);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, kreRankTextTest,
    ::testing::Values(ChoiceCase{"climb_better", 2, 10, 5, 100, "Overall rank: 2nd of 10 (+)"},
                      ChoiceCase{"normal_better", 5, 10, 3, 100, "Overall rank: 3rd of 100"},
                      ChoiceCase{"equal_normal_more_players", 3, 10, 3, 100, "Overall rank: 3rd of 100"},
                      ChoiceCase{"equal_climb_more_players", 3, 100, 3, 10, "Overall rank: 3rd of 100 (+)"},
                      ChoiceCase{"climb_unranked", 0, 1, 7, 9, "Overall rank: 7th of 9"},
                      ChoiceCase{"normal_unranked_keeps_climb", 4, 10, 0, 1, "Overall rank: 4th of 10 (+)"}),
    [](const ::testing::TestParamInfo<ChoiceCase> &param) { return std::string(param.param.name); });

// With no records the rank lines are hidden. RankCell writes rank 0 as "-" or "[unranked]"
// depending on its third argument, and gives ordinals their suffix, as in 21st.
TEST(kreHighScoresTest, RankLinesStayHiddenWithoutRecords)
{
    EXPECT_FALSE(kreHighScores::RankTextsOf({}).shown);
    EXPECT_TRUE(kreHighScores::RankTextsOf({Record(0)}).shown);
    EXPECT_EQ(kreHighScores::RankCell(0, 1, false), "-");
    EXPECT_EQ(kreHighScores::RankCell(0, 1, true), "[unranked]");
    EXPECT_EQ(kreHighScores::RankCell(21, 30, true), "21st of 30");
}

// An empty history builds no record, and on the climb history the second argument 2 is refused
// where 1 is accepted. In climb mode, score is the total, 40 + 20 = 60, and time is the average
// over both games, (600 + 200) / 2 = 400. The best game is the won game 5, the code is the last
// argument, and the key is reduced to "klondikex".
TEST(kreHighScoresTest, BuildsRecordsOnlyFromHistoriesWithGames)
{
    kreResultHistory empty;
    kreScoreRecord record;
    EXPECT_FALSE(kreHighScores::BuildRecord(empty, 0, "klondike.x", 1, record));
    auto climb = std::make_unique<kreResultHistory>(true);
    kreGameResult won;
    won.gameNumber = 5;
    won.won = true;
    won.score = 40;
    won.time = 600;
    climb->Add(won);
    kreGameResult lost = won;
    lost.gameNumber = 6;
    lost.won = false;
    lost.score = 20;
    lost.time = 200;
    climb->Add(lost);
    EXPECT_FALSE(kreHighScores::BuildRecord(*climb, 2, "klondike.x", 1, record));
    ASSERT_TRUE(kreHighScores::BuildRecord(*climb, 1, "Klondike.x", 9, record));
    EXPECT_EQ(record.gameKey, "klondikex");
    EXPECT_EQ(record.wins, 1);
    EXPECT_EQ(record.losses, 1);
    EXPECT_EQ(record.score, 60);  // climb: total score
    EXPECT_EQ(record.time, 400);  // climb: average over all games
    EXPECT_EQ(record.bestGame, 5);
    EXPECT_EQ(record.code, 9u);
}

// The page name is the key reduced to lower-case letters, "klondike", followed by "_kre", "_climb"
// or no suffix, depending on the tab. AddressesOf keeps the base's scheme and port, and an empty
// base gives an empty submit address.
TEST(kreHighScoresTest, ScorePagesAreBuiltFromTheReducedKey)
{
    using kreHighScores::Tab;
    EXPECT_EQ(kreHighScores::ScorePage("http://h/topscores/scores/vlm", "Klon Dike", Tab::kNormal),
              "http://h/topscores/scores/vlm/klondike_kre.html");
    EXPECT_EQ(kreHighScores::ScorePage("http://h/s", "Klon Dike", Tab::kClimb), "http://h/s/klondike_climb.html");
    EXPECT_EQ(kreHighScores::ScorePage("http://h/s", "Klon Dike", Tab::kCombined), "http://h/s/klondike.html");
    const kreScoreDefaults::Addresses addresses = kreScoreDefaults::AddressesOf("https://s.example.org:8443/");
    EXPECT_EQ(addresses.submit, "https://s.example.org:8443/topscores/kre/submit.php");
    EXPECT_EQ(addresses.listing, "https://s.example.org:8443/topscores/scores/vlm/listing_kre.html");
    EXPECT_TRUE(kreScoreDefaults::AddressesOf("").submit.empty());
}

// The QCoreApplication supplies the event loop that carries the result back. The callback checks
// it runs on the application's thread, and the loop polls events in 50 ms slices for at most ten
// seconds before giving up.
TEST(kreScoreSubmitterTest, DeliversTheResultOnTheCallersThread)
{
    int argc = 0;
    QCoreApplication application(argc, nullptr);
    FakeScoreServer server(Http("200 OK", "4,8,2,8\r\n"));
    QObject context;
    kreHighScores::Result delivered;
    bool done = false;
    kreScoreSubmitter::Start(RequestTo(server.Address(), {Record(0)}), &context, [&](const kreHighScores::Result &result) {
        EXPECT_EQ(QThread::currentThread(), application.thread());
        delivered = result;
        done = true;
    });
    QElapsedTimer clock;
    clock.start();
    while (!done && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(done);
    EXPECT_EQ(delivered.outcome, Outcome::kSubmitted);
    EXPECT_EQ(delivered.records[0].overallRank, 4);
}
