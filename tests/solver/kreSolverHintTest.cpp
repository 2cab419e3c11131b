// The hint that sees ahead, headless: it searches a twin of the running game in the background,
// leaves the running game as it was, and its step starts a play that wins the running game.
#include "kreCliGame.h"
#include "kreSolverHint.h"
#include "CaseNames.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

const std::string kGames = QUILLON_BUILD_DIR "/bin/vorta.kregames";

// A shipped game as a player has it (automatic play on), and a hint prepared for it.
class Playing {
public:
    Playing(const char *name, int number)
    {
        std::string error;
        m_entry = m_catalogue.Open(kGames, error) ? m_catalogue.Find(name) : nullptr;
        m_started = m_entry != nullptr && m_game.Start(*m_entry, number, error);
        if (m_started)
            m_game.Game().SetAutoPlayOn(true);
    }
    bool IsStarted() const { return m_started; }
    bool PrepareHint(std::string &error) { return m_hint.Prepare(*m_entry->SelectDefinition(), error); }
    kreSolitaireGame &Game() { return m_game.Game(); }
    kreSolverHint &Hint() { return m_hint; }
    bool Play(const std::string &text)
    {
        kreCommand command;
        std::string error;
        return kreLegalCommands::Parse(text, command, error) && kreLegalCommands::Execute(Game(), command).legal;
    }

private:
    kreCliCatalogue m_catalogue;
    const kreGameInfo *m_entry = nullptr;
    kreCliGame m_game;
    kreSolverHint m_hint;
    bool m_started = false;
};

kreSolverSearch::Limits Bounded()
{
    kreSolverSearch::Limits limits;
    limits.positions = 50000;
    limits.seconds = 60;
    return limits;
}

struct HintCase {
    const char *game;
    int number;
    std::vector<std::string> played; // the player's moves before asking
};

std::ostream &operator<<(std::ostream &out, const HintCase &c)
{
    return out << c.game << ' ' << c.number;
}

std::string HintName(const testing::TestParamInfo<HintCase> &param)
{
    return casename::Spell(param.param.game) + "_deal_" + std::to_string(param.param.number) + "_after_" +
           std::to_string(param.param.played.size()) + "_moves";
}

class kreSolverHintTest : public testing::TestWithParam<HintCase> {};

const HintCase kHints[] = {
    {"freecell", 5, {}},
    // Two cards in the cells first: the hint starts from where the player is, not the deal.
    {"freecell", 5, {"move t0 r0", "move t1 r1"}},
    // A stock game, whose steps include turning the stock.
    {"klondike", 4, {}},
};

INSTANTIATE_TEST_SUITE_P(Shipped, kreSolverHintTest, testing::ValuesIn(kHints), HintName);

// The step is legal on the running game, and it and the rest of the play win it; the search
// itself changes nothing of the running game.
TEST_P(kreSolverHintTest, StepStartsAWinningPlay)
{
    const HintCase &c = GetParam();
    Playing playing(c.game, c.number);
    ASSERT_TRUE(playing.IsStarted());
    for (const std::string &text : c.played)
        ASSERT_TRUE(playing.Play(text)) << text;
    std::string error;
    ASSERT_TRUE(playing.PrepareHint(error)) << error;
    const std::string before = kreLegalCommands::StateOf(playing.Game());
    ASSERT_TRUE(playing.Hint().Start(playing.Game(), Bounded()));
    const kreSolverHint::Answer answer = playing.Hint().Wait();
    EXPECT_TRUE(playing.Hint().IsFinished());
    EXPECT_EQ(kreLegalCommands::StateOf(playing.Game()), before);
    EXPECT_TRUE(playing.Hint().IsFor(playing.Game()));
    ASSERT_EQ(answer.outcome, kreSolverSearch::Outcome::kWon);
    ASSERT_TRUE(answer.hasStep);
    ASSERT_FALSE(answer.play.empty());
    EXPECT_EQ(kreLegalCommands::Format(answer.step.command), kreLegalCommands::Format(answer.play.front()));
    if (answer.step.move.type == kreMoveType::kCardMove) {
        // The card move the game's own Hint would play: legal here, from where the command says.
        EXPECT_TRUE(playing.Game().IsMoveLegal(answer.step.move));
        EXPECT_EQ(kreLegalCommands::FormatMove(playing.Game(), answer.step.move),
                  kreLegalCommands::Format(answer.step.command));
    }
    for (const kreCommand &command : answer.play)
        ASSERT_TRUE(kreLegalCommands::Execute(playing.Game(), command).legal) << kreLegalCommands::Format(command);
    EXPECT_TRUE(playing.Game().IsWon());
    EXPECT_FALSE(playing.Hint().IsFor(playing.Game()));
}

// A stock click has no card move: the step is the command alone.
TEST(kreSolverHintStepTest, ClickIsACommandWithoutMove)
{
    Playing playing("klondike", 4);
    ASSERT_TRUE(playing.IsStarted());
    std::string error;
    ASSERT_TRUE(playing.PrepareHint(error)) << error;
    ASSERT_TRUE(playing.Hint().Start(playing.Game(), Bounded()));
    const kreSolverHint::Answer answer = playing.Hint().Wait();
    ASSERT_EQ(answer.outcome, kreSolverSearch::Outcome::kWon);
    bool sawClick = false;
    for (const kreCommand &command : answer.play)
        sawClick = sawClick || command.kind == kreCommandKind::kClick;
    ASSERT_TRUE(sawClick);
    // Played up to the first click, the hint from there is that click.
    for (const kreCommand &command : answer.play) {
        if (command.kind == kreCommandKind::kClick)
            break;
        ASSERT_TRUE(kreLegalCommands::Execute(playing.Game(), command).legal);
    }
    ASSERT_TRUE(playing.Hint().Start(playing.Game(), Bounded()));
    const kreSolverHint::Answer next = playing.Hint().Wait();
    ASSERT_EQ(next.outcome, kreSolverSearch::Outcome::kWon);
    ASSERT_TRUE(next.hasStep);
    EXPECT_EQ(next.step.command.kind, kreCommandKind::kClick);
    EXPECT_EQ(next.step.move.type, kreMoveType::kNone);
}

TEST(kreSolverHintStepTest, WonGameHasNoStep)
{
    Playing playing("freecell", 5);
    ASSERT_TRUE(playing.IsStarted());
    std::string error;
    ASSERT_TRUE(playing.PrepareHint(error)) << error;
    ASSERT_TRUE(playing.Hint().Start(playing.Game(), Bounded()));
    const kreSolverHint::Answer answer = playing.Hint().Wait();
    ASSERT_EQ(answer.outcome, kreSolverSearch::Outcome::kWon);
    for (const kreCommand &command : answer.play)
        ASSERT_TRUE(kreLegalCommands::Execute(playing.Game(), command).legal);
    ASSERT_TRUE(playing.Game().IsWon());
    ASSERT_TRUE(playing.Hint().Start(playing.Game(), Bounded()));
    const kreSolverHint::Answer won = playing.Hint().Wait();
    EXPECT_EQ(won.outcome, kreSolverSearch::Outcome::kWon);
    EXPECT_FALSE(won.hasStep);
}

TEST(kreSolverHintStepTest, UnpreparedHintDoesNotStart)
{
    Playing playing("freecell", 5);
    ASSERT_TRUE(playing.IsStarted());
    EXPECT_FALSE(playing.Hint().Start(playing.Game(), Bounded()));
    EXPECT_FALSE(playing.Hint().Wait().hasStep);
    EXPECT_FALSE(playing.Hint().IsFor(playing.Game()));
}

// Deal 11982 has no win: the search runs until cancelled, and then answers nothing.
TEST(kreSolverHintStepTest, CancelledSearchGivesNoStep)
{
    Playing playing("freecell", 11982);
    ASSERT_TRUE(playing.IsStarted());
    std::string error;
    ASSERT_TRUE(playing.PrepareHint(error)) << error;
    kreSolverSearch::Limits limits;
    limits.positions = 100000000;
    limits.seconds = 3600;
    ASSERT_TRUE(playing.Hint().Start(playing.Game(), limits));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    playing.Hint().Cancel();
    const kreSolverHint::Answer answer = playing.Hint().Wait();
    EXPECT_EQ(answer.outcome, kreSolverSearch::Outcome::kCancelled);
    EXPECT_FALSE(answer.hasStep);
    EXPECT_EQ(playing.Game().History().Position(), 0);
}

} // namespace
