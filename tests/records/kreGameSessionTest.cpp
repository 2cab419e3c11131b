// The session of a running game without a window: deal numbers and their wrap, abandoning a
// deal (asked, counted lost once), restart, victory into the statistics, the clock's limit, and
// the automatic save written on leaving and resumed at the next begin.
#include "kreGameSession.h"

#include "recordsTestSupport.h"

#include "kreDefinitionFile.h"
#include "kreGameInfo.h"
#include "kreSavedGame.h"
#include "kreSettings.h"
#include "game/kreHeadless.h"
#include "game/kreSolitaireGame.h"
#include "table/kreTableText.h"

#include "clXMLDocument.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

const char *const kGame =
    "<BRINDLE><GAME name=\"Sevens\"><CARDS decks=\"1\"/><GOAL object=\"foundations\"/><LAYOUT>"
    "<STOCK><PILE face=\"down\"/><POSITION x=\"0.5\" y=\"0.1\"/></STOCK>"
    "<WASTE><PILE face=\"up\"/><POSITION x=\"1.5\" y=\"0.1\"/></WASTE>"
    "<FOUNDATION count=\"4\"><POSITION type=\"left\" x=\"3.5\" y=\"0.1\"/></FOUNDATION>"
    "<TABLEAU count=\"7\"><PILE base=\"king\"/><START type=\"increasing\" face=\"top\"/>"
    "<BUILD type=\"downalternating\"/><MOVE type=\"downalternating\"/>"
    "<POSITION type=\"left\" x=\"0.5\" y=\"1.3\"/><SPREAD type=\"tableau\"/></TABLEAU></LAYOUT>"
    "<RULES><ACTION><STOCK quick=\"dealstocktowaste\" empty=\"refreshstock\"/></ACTION></RULES></GAME></BRINDLE>";

// The window's side: questions answered as told, results and titles written down.
class FakeWindow : public kreSessionWindow {
public:
    Results ShowResults(const kreGameResult &result, bool, std::int32_t &) override
    {
        results.push_back(result);
        return Results::kClose;
    }
    void LeaveGame() override { ++left; }
    void OpenInOtherGame(const std::string &name, const std::string &) override { otherGame = name; }
    void SetTitle(const std::string &text) override { title = text; }
    std::int32_t NewDealNumber() override
    {
        ++numbersAsked;
        return newNumber;
    }

    std::vector<kreGameResult> results;
    std::int32_t newNumber = 0; // 0: the session draws
    int numbersAsked = 0;
    int left = 0;
    std::string otherGame;
    std::string title;
};

class AnsweringSession : public kreHeadlessSession {
public:
    bool Ask(const char *, const char *question) override
    {
        questions.push_back(question);
        return answer;
    }
    std::vector<std::string> questions;
    bool answer = true;
};

class GameSessionTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        ASSERT_TRUE(kreSettings::AddPlayer("Ann"));
        ASSERT_TRUE(m_settings.SelectPlayer("Ann"));
        const std::string text = kGame;
        ASSERT_TRUE(kreDefinitionFile::OpenText(m_document, text.data(), text.size()));
        ASSERT_TRUE(kreDefinitionFile::SelectGame(m_document, 0));
        ASSERT_TRUE(m_entry.Read(m_document, false));
        Restart();
    }

    // A new game screen on the same player: what the window makes when the game starts again.
    void Restart()
    {
        m_session.reset();
        m_game = std::make_unique<kreSolitaireGame>();
        ASSERT_NE(m_entry.SelectDefinition(), nullptr);
        ASSERT_TRUE(m_game->LoadDefinition(*m_entry.SelectDefinition()));
        ASSERT_TRUE(m_game->CreateDeck());
        m_game->SetSessionHost(&m_host);
        m_session = std::make_unique<kreGameSession>(m_settings, m_entry, *m_game, m_host, m_window);
    }

    // Deals the stock's top card to the waste: a move every deal has.
    void MakeMove()
    {
        const krePile &stock = *m_game->Table().Pile(krePileKind::kStock, 0);
        const krePile &waste = *m_game->Table().Pile(krePileKind::kWaste, 0);
        m_game->RecordUserMove(
            kreMove::CardMove(stock.TopId(), {stock.Kind(), 0, stock.TopIndex()}, {waste.Kind(), 0, waste.Count()}),
            false);
    }

    std::int32_t Losses() { return m_session->Statistics().History(kreStatistics::Which::kCombined).Losses(); }
    std::int32_t Played() { return m_session->Statistics().History(kreStatistics::Which::kCombined).GamesPlayed(); }

    kreSettings m_settings;
    clXMLDocument m_document;
    kreGameInfo m_entry;
    AnsweringSession m_host;
    FakeWindow m_window;
    std::unique_ptr<kreSolitaireGame> m_game;
    std::unique_ptr<kreGameSession> m_session;
};

TEST_F(GameSessionTest, BeginsWithANumberFromTheWholeRangeAndNamesItInTheTitle)
{
    m_session->Begin();
    EXPECT_GE(m_game->GameNumber(), 1);
    EXPECT_EQ(m_window.title, "Quillon: Sevens [Ann]");
    EXPECT_EQ(m_host.StatusText(0), "Game #" + std::to_string(m_game->GameNumber()));
    // A 15-bit source would keep every number below 32768.
    bool high = false;
    for (int i = 0; i < 20 && !high; ++i)
        high = kreGameSession::RandomNumber() > 32767;
    EXPECT_TRUE(high);
}

struct WrapCase {
    const char *name;
    std::int32_t from;
    bool next;
    std::int32_t to;
};

class GameSessionWrapTest : public GameSessionTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(GameSessionWrapTest, NextAndPreviousWrapAround)
{
    m_session->StartDeal(GetParam().from);
    if (GetParam().next)
        m_session->NextGame();
    else
        m_session->PreviousGame();
    EXPECT_EQ(m_game->GameNumber(), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(Numbers, GameSessionWrapTest,
                         ::testing::Values(WrapCase{"NextAfterLast", 2147483647, true, 1},
                                           WrapCase{"PreviousBeforeFirst", 1, false, 2147483647},
                                           WrapCase{"NextInRange", 41, true, 42}),
                         [](const auto &wrap) { return std::string(wrap.param.name); });

TEST_F(GameSessionTest, NewGameRightAfterADealNeitherAsksNorRecords)
{
    m_settings.Player().prompt = true;
    m_session->StartDeal(7);
    m_session->NewGame();
    EXPECT_TRUE(m_host.questions.empty());
    EXPECT_EQ(Played(), 0);
    EXPECT_NE(m_game->GameNumber(), 0);
}

// The window may choose New Game's number (the deals the solver proves winnable); it is asked
// only once the player let the deal go, and never in a climb, which deals its level.
TEST_F(GameSessionTest, NewGameDealsTheNumberTheWindowChooses)
{
    m_settings.Player().prompt = true;
    m_window.newNumber = 4242;
    m_session->StartDeal(7);
    m_session->NewGame();
    EXPECT_EQ(m_game->GameNumber(), 4242);
    EXPECT_EQ(m_window.numbersAsked, 1);

    MakeMove();
    m_host.answer = false;
    m_session->NewGame();
    EXPECT_EQ(m_game->GameNumber(), 4242) << "declining keeps the deal";
    EXPECT_EQ(m_window.numbersAsked, 1);

    m_settings.Player().climbmode = true;
    m_host.answer = true;
    m_session->NewGame();
    EXPECT_NE(m_game->GameNumber(), 4242);
    EXPECT_EQ(m_window.numbersAsked, 1);
}

TEST_F(GameSessionTest, ResigningAfterAMoveAsksRecordsOneLossAndDeletesTheSave)
{
    m_settings.Player().prompt = true;
    m_session->StartDeal(7);
    MakeMove();
    m_session->Clock().Tick();
    m_session->Leave(); // writes the automatic save
    ASSERT_TRUE(std::filesystem::exists(m_session->AutoSavePath()));
    m_host.answer = false;
    m_session->NextGame();
    EXPECT_EQ(m_game->GameNumber(), 7) << "declining keeps the deal";
    EXPECT_EQ(Played(), 0);
    m_host.answer = true;
    m_session->NextGame();
    EXPECT_EQ(m_host.questions, (std::vector<std::string>(2, kreGameSession::kResignQuestion)));
    EXPECT_EQ(m_game->GameNumber(), 8);
    EXPECT_EQ(Losses(), 1);
    EXPECT_EQ(Played(), 1);
    EXPECT_FALSE(std::filesystem::exists(m_session->AutoSavePath()));
}

TEST_F(GameSessionTest, RestartRecordsNoLossButTheNextDealAsks)
{
    m_settings.Player().prompt = true;
    m_session->StartDeal(7);
    m_session->RestartGame();
    EXPECT_EQ(Played(), 0);
    EXPECT_TRUE(m_session->InProgress());
    m_session->NewGame();
    EXPECT_EQ(m_host.questions.size(), 1u);
    EXPECT_EQ(Played(), 0) << "no move was made";
}

TEST_F(GameSessionTest, AVictoryIsRecordedOnceAndNotAtClockZero)
{
    m_session->StartDeal(7);
    m_session->RecordVictory();
    EXPECT_TRUE(m_window.results.empty()) << "the clock read 0";
    m_session->Clock().Start();
    for (int i = 0; i < 25; ++i)
        m_session->Clock().Tick();
    m_session->RecordVictory();
    ASSERT_EQ(m_window.results.size(), 1u);
    EXPECT_TRUE(m_window.results[0].won);
    EXPECT_EQ(m_window.results[0].time, 25);
    EXPECT_EQ(m_session->Statistics().History(kreStatistics::Which::kCombined).Wins(), 1);
    EXPECT_TRUE(m_game->IsGameOver());
    m_session->RecordVictory();
    EXPECT_EQ(m_window.results.size(), 1u);
}

TEST_F(GameSessionTest, TheClockStopsAtItsLimit)
{
    m_session->StartDeal(7);
    m_session->Clock().SetTenths(kreGameClock::kLimit - 2);
    for (int i = 0; i < 5; ++i)
        m_session->Clock().Tick();
    EXPECT_EQ(m_session->Clock().Tenths(), kreGameClock::kLimit);
    EXPECT_FALSE(m_session->Clock().IsRunning());
    EXPECT_EQ(kreGameClock::Format(kreGameClock::kLimit), "99:59.9");
    EXPECT_EQ(kreGameClock::Format(754), "01:15.4");
}

TEST_F(GameSessionTest, LeavingSavesAndTheNextBeginResumesTheSameTable)
{
    m_session->StartDeal(4242);
    MakeMove();
    MakeMove();
    m_game->Undo();
    m_session->Clock().SetTenths(321);
    const std::string table = kreTableText::TableText(m_game->Table());
    m_session->Leave();
    Restart();
    m_session->Begin();
    EXPECT_EQ(m_game->GameNumber(), 4242);
    EXPECT_EQ(kreTableText::TableText(m_game->Table()), table);
    EXPECT_EQ(m_game->History().Count(), 2);
    EXPECT_TRUE(m_game->History().CanStepForward());
    EXPECT_EQ(m_session->Clock().Tenths(), 321);
}

TEST_F(GameSessionTest, WithoutGameSavingTheStoredDealStartsAfresh)
{
    m_settings.Player().autosave = false;
    m_session->Begin();
    m_session->StartDeal(4242);
    MakeMove();
    m_session->Leave();
    EXPECT_FALSE(std::filesystem::exists(m_session->AutoSavePath()));
    Restart();
    m_session->Begin();
    EXPECT_EQ(m_game->GameNumber(), 4242);
    EXPECT_EQ(m_game->History().Count(), 0);
}

TEST_F(GameSessionTest, AFileOfAnotherGameGoesToTheWindow)
{
    m_session->StartDeal(5);
    kreMoveList history;
    kreSavedGame saved(history);
    saved.name = "Klondike";
    saved.gameNumber = 9;
    const std::string path = (m_root / "other.brindle").string();
    ASSERT_TRUE(saved.Write(path));
    std::string error;
    EXPECT_FALSE(m_session->OpenFile(path, error));
    EXPECT_EQ(m_window.otherGame, "Klondike");
    EXPECT_EQ(m_game->GameNumber(), 5);
}

} // namespace
