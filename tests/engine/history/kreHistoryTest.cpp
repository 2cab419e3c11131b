// Moves carried out, undone, redone and replayed on whole games.
//
// The invariant tests play random legal moves on a seven-pile game and an eight-pile game with
// cells (tests/data/history) and check after every step: every card lies on the table exactly
// once; undoing the step's entries restores the table exactly and redoing them brings the step
// back; a rebuild from the deal gives the same table; and at the end the byte form of the whole
// history reads back equal and replays on a fresh game to the same table.
//
// A test game adds the two automatic kinds of move the engine records differently: turning up a
// tableau card left face down (a forced move, merged into the move's entry) and playing aces and
// twos to the foundations (autoplay, entries of their own).

#include "kreCodes.h"
#include "kreDefinitionFile.h"
#include "game/kreHeadless.h"
#include "history/kreMoveBytes.h"
#include "game/kreSolitaireGame.h"
#include "table/kreTableText.h"

#include "clXMLDocument.h"
#include "clCompiler.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Drives whole games through their history and checks the table after each step, using
// HistoryGame, a kreSolitaireGame whose public flags switch on forced reveals, low-card autoplay
// and two rule exceptions. LoadText builds it from an inline GAME element and LoadGame builds it
// from a data file. HistoryPlayTest plays random moves from LegalMoves, compares TableState
// strings around each undo, redo and rebuild, then writes the history to bytes and replays it on a
// fresh game. HistoryCaseTest deals kSmallGame with headless host, view and sound objects attached
// so tests can read command states, drawing suspension, animations and sounds. CaseName names each
// instantiated case after its name field.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case> &param)
{
    return param.param.name;
}

// The largest std::int32_t, passed as the deal number in the targeted cases; their expected tables
// show the cards in creation order, e.g. "t0: AC", "t1: 2C", "t2: 3C" for three one-card piles.
constexpr std::int32_t kUnshuffled = 2147483647;

// Joins the build's QUILLON_TEST_DATA directory, "/history/" and the file name, so "klondike.xml"
// resolves under the data directory's history folder.
std::string DataPath(const char *name)
{
    return std::string(QUILLON_TEST_DATA) + "/history/" + name;
}

// A session host that remembers the state of every command.
class CommandHost : public kreHeadlessSession {
public:
    // Keeps only the latest state per command, so a later report overwrites an earlier one.
    void EnableCommand(int command, bool enabled) override { m_enabled[command] = enabled; }
    // A command that was never reported counts as disabled.
    bool IsEnabled(int command) const
    {
        const auto found = m_enabled.find(command);
        return found != m_enabled.end() && found->second;
    }

private:
    std::map<int, bool> m_enabled;
};

// Every flag starts off, so by default each hook behaves as if the exception or automatic move did
// not exist; tests set the flags before dealing or playing.
class HistoryGame : public kreSolitaireGame {
public:
    // When set, ApplyForcedMoves turns up every face-down tableau top after a move.
    bool revealTops = false;
    // Returned by HasAutoPlay; when set, AutoPlayStep sends face-up aces and twos to the
    // foundations.
    bool autoPlayLowCards = false;
    // Stand-ins for the game rules that make these exceptions: any two one-card foundations
    // swap, any tableau move onto a filled tableau pile discards.
    bool swapFoundations = false;
    bool discardTableau = false;
    int victories = 0;

    // True only with the flag on, both piles found and distinct, both of foundation kind and each
    // holding exactly one card; the source != target check keeps a move onto its own pile from
    // counting.
    bool IsFoundationSwap(const kreLocation &from, const kreLocation &to) const override
    {
        const krePile *source = FindPile(from);
        const krePile *target = FindPile(to);
        return swapFoundations && source != nullptr && target != nullptr && source != target &&
               from.kind == krePileKind::kFoundation && to.kind == krePileKind::kFoundation && source->Count() == 1 &&
               target->Count() == 1;
    }
    // Any tableau-to-tableau move onto a pile that holds cards counts; a target that cannot be
    // found counts as no discard.
    bool IsTableauDiscard(const kreLocation &from, const kreLocation &to) const override
    {
        const krePile *target = FindPile(to);
        return discardTableau && from.kind == krePileKind::kTableau && to.kind == krePileKind::kTableau &&
               target != nullptr && !target->IsEmpty();
    }

    // Turns up each tableau pile whose top card lies face down. The single-step undo test expects
    // this turn-up to share the user move's history entry, so one Undo takes back both the move
    // and the reveal.
    void ApplyForcedMoves() override
    {
        if (!revealTops)
            return;
        for (int i = 0; i < Table().Count(krePileKind::kTableau); ++i) {
            const kreCard *top = Table().Pile(krePileKind::kTableau, i)->Top();
            if (top != nullptr && top->faceDown)
                RecordAutomaticMove(kreMove::CardOp(top->id, kreCardOp::kTurnUp), true);
        }
    }
    bool HasAutoPlay() const override { return autoPlayLowCards; }
    // Scans piles in table order, skipping foundations, empty piles, face-down tops and ranks
    // above 2, and tries each foundation in turn. It records the first legal move as its own entry
    // and returns true, or returns false when no pile offers one. Example: with AC face up on t0
    // and f0 empty, it records AC from t0 at its top index to f0 at card index 0. The bool
    // argument is ignored.
    bool AutoPlayStep(bool) override
    {
        for (int i = 0; i < Table().Count(); ++i) {
            const krePile &pile = *Table().At(i);
            const kreCard *top = pile.Top();
            if (pile.Kind() == krePileKind::kFoundation || top == nullptr || top->faceDown || top->Rank() > 2)
                continue;
            for (int f = 0; f < Table().Count(krePileKind::kFoundation); ++f) {
                const krePile &foundation = *Table().Pile(krePileKind::kFoundation, f);
                const kreMove move = kreMove::CardMove(top->id, kreLocation{pile.Kind(), pile.index, pile.TopIndex()},
                                                       kreLocation{krePileKind::kFoundation, f, foundation.Count()});
                if (IsMoveLegal(move)) {
                    RecordAutoplayMove(move);
                    return true;
                }
            }
        }
        return false;
    }
    // Ending the game here is what lets IsGameOver stop the random-play loop early.
    void RecordVictory() override
    {
        ++victories;
        SetGameOver(true);
    }
};

// A GAME element's content read into a test game.
std::unique_ptr<HistoryGame> LoadText(const std::string &body)
{
    // The wrapper holds one game, so SelectGame picks index 0. A failure at any of the four steps
    // gives nullptr, which each caller asserts against.
    const std::string text = "<BRINDLE><GAME name=\"test\">" + body + "</GAME></BRINDLE>";
    clXMLDocument document;
    auto game = std::make_unique<HistoryGame>();
    if (!kreDefinitionFile::OpenText(document, text.data(), text.size()) ||
        !kreDefinitionFile::SelectGame(document, 0) || !game->LoadDefinition(document) || !game->CreateDeck())
        return nullptr;
    return game;
}

std::unique_ptr<HistoryGame> LoadGame(const char *file)
{
    auto game = std::make_unique<HistoryGame>();
    // Game 0 of the file; CreateDeck must succeed before DealGame can be called.
    if (!game->LoadFromFile(DataPath(file).c_str(), 0) || !game->CreateDeck())
        return nullptr;
    return game;
}

// Everything a player could see or use: cards and faces, where they lie, which face-up cards are
// locked, and the redeal counters. (A face-down card's lock is never consulted.)
std::string TableState(const kreSolitaireRules &game)
{
    std::string state = kreTableText::TableText(game.Table());
    // snprintf cuts any line longer than the 96-byte buffer, so every piece appended stays within
    // it.
    char line[96];
    for (int i = 0; i < game.Table().Count(); ++i) {
        const krePile &pile = *game.Table().At(i);
        // One line per pile, headed by its table index, e.g. "0: redeals 0 symbol 0:".
        std::snprintf(line, sizeof line, "%d: redeals %d symbol %d:", i, pile.redealsUsed, pile.symbol);
        state += line;
        for (int j = 0; j < pile.Count(); ++j) {
            const kreCard &card = *pile.At(j);
            // Positions are printed to four decimals, and the "L" mark is added only to face-up
            // cards, as the comment above requires.
            std::snprintf(line, sizeof line, " %.4f,%.4f,%d,%d%s", card.x, card.y, card.xoff, card.yoff,
                          !card.faceDown && card.locked ? "L" : "");
            state += line;
        }
        state += "\n";
    }
    return state;
}

// The ids of cards that lie on no pile or on more than one; empty when all is well.
std::string MisplacedCards(const kreSolitaireRules &game)
{
    // One counter per deck card. at() throws on an id beyond the deck size, so such a card fails
    // the test instead of writing out of range.
    std::vector<int> seen(game.Deck().Count(), 0);
    for (int i = 0; i < game.Table().Count(); ++i) {
        const krePile &pile = *game.Table().At(i);
        for (int j = 0; j < pile.Count(); ++j)
            ++seen.at(pile.At(j)->id);
    }
    std::string misplaced;
    for (std::size_t id = 0; id < seen.size(); ++id) {
        // Each wrong count is listed as id, "x" and count; e.g. a card lying on two piles gives
        // "40x2 " and a lost card gives "12x0 ".
        if (seen[id] != 1)
            misplaced += std::to_string(id) + "x" + std::to_string(seen[id]) + " ";
    }
    return misplaced;
}

// The location of the card at the given index, which need not be the top; callers pass the start
// of the run to move.
kreLocation TopOf(const krePile &pile, int index)
{
    return kreLocation{pile.Kind(), pile.index, index};
}

// The slot just past the pile's top (index = Count), where a moved card lands.
kreLocation LandingOn(const krePile &pile)
{
    return kreLocation{pile.Kind(), pile.index, pile.Count()};
}

// Every legal card move of every run, the stock's top card to the waste, and the stock refresh.
std::vector<kreMove> LegalMoves(const HistoryGame &game)
{
    std::vector<kreMove> moves;
    const kreTable &table = game.Table();
    for (int s = 0; s < table.Count(); ++s) {
        const krePile &source = *table.At(s);
        for (int i = 0; i < source.Count(); ++i) {
            for (int t = 0; t < table.Count(); ++t) {
                const kreMove move = kreMove::CardMove(source.At(i)->id, TopOf(source, i), LandingOn(*table.At(t)));
                if (t != s && game.IsMoveLegal(move))
                    moves.push_back(move);
            }
        }
    }
    const krePile *stock = table.Pile(krePileKind::kStock, 0);
    const krePile *waste = table.Pile(krePileKind::kWaste, 0);
    if (stock != nullptr && waste != nullptr) {
        const kreMove deal = kreMove::CardMove(stock->TopId(), TopOf(*stock, stock->TopIndex()), LandingOn(*waste));
        if (!stock->IsEmpty() && game.IsMoveLegal(deal))
            moves.push_back(deal);
        const kreMove refresh = kreMove::Refresh(waste->Location(), stock->Location());
        if (stock->IsEmpty() && !waste->IsEmpty() && game.IsMoveLegal(refresh))
            moves.push_back(refresh);
    }
    return moves;
}

// number is both the deal number and the seed of the move picker. revealTops and autoPlay are
// copied into the game's flags, both before play and on the game the history is replayed on.
struct PlayCase {
    const char *name;
    const char *file;
    std::int32_t number;
    bool revealTops;
    bool autoPlay;
};

// googletest calls this to print the parameter in failure messages; it prints only the name.
void PrintTo(const PlayCase &param, std::ostream *out)
{
    *out << param.name;
}

class HistoryPlayTest : public testing::TestWithParam<PlayCase> {};

TEST_P(HistoryPlayTest, RandomLegalPlayKeepsTheInvariants)
{
    const PlayCase &param = GetParam();
    auto game = LoadGame(param.file);
    ASSERT_NE(game, nullptr);
    game->revealTops = param.revealTops;
    game->autoPlayLowCards = param.autoPlay;
    ASSERT_TRUE(game->DealGame(param.number));
    // Seeding from the deal number makes every run of a case play the same moves.
    std::mt19937 random(static_cast<unsigned>(param.number));

    // What the play went through, so that each case is known to test what it is for.
    int refreshesUndone = 0;
    int compoundsUndone = 0;
    int autoplaySteps = 0;
    // At most 200 steps, fewer if a victory ends the game.
    for (int step = 0; step < 200 && !game->IsGameOver(); ++step) {
        const std::vector<kreMove> moves = LegalMoves(*game);
        if (moves.empty()) {
            // A dead end: back out of it and play on differently.
            if (!game->History().CanStepBack())
                break;
            // Backs out one to four steps, then tries again from the earlier table.
            for (int back = 1 + static_cast<int>(random() % 4); back > 0; --back)
                game->Undo();
            continue;
        }
        const kreMove &move = moves[random() % moves.size()];
        const std::string before = TableState(*game);
        const int positionBefore = game->History().Position();
        // The dragged and the clicked way of making a move must come to the same.
        if (random() % 2 == 0) {
            ASSERT_TRUE(game->RecordDroppedMove(move, false)) << step;
        } else {
            game->RecordUserMove(move, false);
        }
        ASSERT_EQ(MisplacedCards(*game), "") << step;
        const std::string after = TableState(*game);
        // Every entry the step added: the user's move, with any reveal merged into it, plus one
        // entry per autoplay move.
        const int entries = game->History().Position() - positionBefore;
        ASSERT_GE(entries, 1) << step;
        autoplaySteps += entries > 1 ? 1 : 0;

        // Undoes the step's entries one at a time, newest first, reading each entry's type before
        // it is taken back.
        for (int i = 0; i < entries; ++i) {
            const kreMove *entry = game->History().At(game->History().Position() - 1);
            refreshesUndone += entry->type == kreMoveType::kRefresh ? 1 : 0;
            compoundsUndone += entry->type == kreMoveType::kCompound ? 1 : 0;
            game->Undo();
        }
        ASSERT_EQ(game->History().Position(), positionBefore) << step;
        ASSERT_EQ(TableState(*game), before) << step;
        for (int i = 0; i < entries; ++i)
            game->Redo();
        ASSERT_EQ(TableState(*game), after) << step;

        // Every tenth step, a rebuild from the deal up to the current position must give the same
        // table as playing did.
        if (step % 10 == 0) {
            game->RebuildToPosition();
            ASSERT_EQ(TableState(*game), after) << step;
        }
        // Now and then a step stays undone, so later moves drop or keep a redo list.
        if (random() % 8 == 0)
            game->Undo();
    }
    // Only the klondike file must have had a refresh undone; the FreeCell cases are not held to
    // it.
    if (param.file == std::string("klondike.xml")) {
        EXPECT_GT(refreshesUndone, 0);
    }
    // Both ways: reveal cases must produce compound entries, and other cases must produce none.
    // Likewise, only autoplay cases may add more than one entry in a step.
    EXPECT_EQ(compoundsUndone > 0, param.revealTops);
    EXPECT_EQ(autoplaySteps > 0, param.autoPlay);

    // Writes all Count entries, including any redo list beyond the position.
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(kreMoveBytes::WriteMoves(game->History(), bytes));
    auto loaded = LoadGame(param.file);
    ASSERT_NE(loaded, nullptr);
    loaded->revealTops = param.revealTops;
    loaded->autoPlayLowCards = param.autoPlay;
    kreByteReader reader(bytes.data(), bytes.size());
    // Reads exactly as many records as were written into the fresh game's history, where each must
    // compare equal to the original.
    ASSERT_TRUE(kreMoveBytes::ReadMoves(reader, game->History().Count(), loaded->History()));
    ASSERT_EQ(loaded->History().Count(), game->History().Count());
    for (int i = 0; i < game->History().Count(); ++i)
        ASSERT_EQ(*loaded->History().At(i), *game->History().At(i)) << i;
    // The position is set by hand. With the game number set, VerifyMoves replays from the deal up
    // to that position, so the fresh table must match the played one.
    ASSERT_TRUE(loaded->History().SetPosition(game->History().Position()));
    loaded->SetGameNumber(param.number);
    ASSERT_TRUE(loaded->VerifyMoves());
    EXPECT_EQ(TableState(*loaded), TableState(*game));
}

// Klondike plain, with reveals, and with reveals plus autoplay; FreeCell plain and with autoplay.
// Each case has its own deal number and therefore its own seed.
INSTANTIATE_TEST_SUITE_P(Games, HistoryPlayTest,
                         testing::Values(PlayCase{"KlondikePlain", "klondike.xml", 1, false, false},
                                         PlayCase{"KlondikeForced", "klondike.xml", 17, true, false},
                                         PlayCase{"KlondikeForcedAutoplay", "klondike.xml", 24680, true, true},
                                         PlayCase{"FreeCell", "freecell.xml", 1, false, false},
                                         PlayCase{"FreeCellAutoplay", "freecell.xml", 2, false, true}),
                         CaseName<PlayCase>);

} // namespace

// Targeted cases on tiny deals of the unshuffled deck (creation order AC 2C ... KS).

// One face-down card under each of three tableau piles, a stock and a waste.
constexpr const char *kSmallGame = "<LAYOUT><STOCK><PILE face=\"down\"/></STOCK><WASTE><PILE face=\"up\"/></WASTE>"
                                   "<FOUNDATION count=\"2\"/><TABLEAU count=\"3\"><START count=\"2\" face=\"top\"/>"
                                   "<BUILD type=\"any\"/><MOVE type=\"any\"/><PILE base=\"any\"/></TABLEAU></LAYOUT>"
                                   "<DEAL swap=\"false\"/>";

// SetUp attaches the headless host, view and sound before dealing, so command states, drawing
// suspension, animation counts and the last sound can be read afterwards. An assertion failing in
// SetUp ends the test before its body runs.
class HistoryCaseTest : public testing::Test {
protected:
    void SetUp() override
    {
        game = LoadText(kSmallGame);
        ASSERT_NE(game, nullptr);
        game->SetSessionHost(&host);
        game->SetTableView(&view);
        game->SetSoundSink(&sound);
        ASSERT_TRUE(game->DealGame(kUnshuffled));
    }

    std::string Text() const { return kreTableText::TableText(game->Table()); }
    // Dereferenced without a check, so the kind and index must name an existing pile.
    const krePile &Pile(int kind, int index) const { return *game->Table().Pile(kind, index); }
    // The move of pile's run from index onto another pile.
    kreMove Move(int kind, int index, int card, int toKind, int toIndex) const
    {
        const krePile &from = Pile(kind, index);
        return kreMove::CardMove(from.At(card)->id, TopOf(from, card), LandingOn(Pile(toKind, toIndex)));
    }
    // Moves the stock's top card onto the waste. It reads the card at TopIndex, so the stock must
    // not be empty.
    kreMove StockToWaste() const
    {
        const krePile &stock = Pile(krePileKind::kStock, 0);
        return Move(krePileKind::kStock, 0, stock.TopIndex(), krePileKind::kWaste, 0);
    }

    CommandHost host;
    kreHeadlessTableView view;
    kreHeadlessSound sound;
    // Declared last, so it is destroyed first, before the host, view and sound it was handed.
    std::unique_ptr<HistoryGame> game;
};

TEST_F(HistoryCaseTest, UndoOfAMoveAndItsRevealIsOneStep)
{
    // The dealt t0 is face-down AC under 4C. Moving 4C to t2 leaves AC as t0's top, and the reveal
    // turns it up without adding a second entry.
    game->revealTops = true;
    const std::string dealt = Text();
    ASSERT_EQ(Pile(krePileKind::kTableau, 0).Count(), 2);
    game->RecordUserMove(Move(krePileKind::kTableau, 0, 1, krePileKind::kTableau, 2), false);
    EXPECT_EQ(game->History().Count(), 1);
    EXPECT_EQ(kreTableText::PileText(Pile(krePileKind::kTableau, 0)), "t0: AC");
    // With one entry done and none undone, Undo is enabled and Redo is not; after the Undo, the
    // two states swap.
    EXPECT_TRUE(host.IsEnabled(HistoryGame::kUndoCommand));
    EXPECT_FALSE(host.IsEnabled(HistoryGame::kRedoCommand));

    game->Undo();
    EXPECT_EQ(Text(), dealt);
    EXPECT_EQ(sound.Last(), kreSound::Undo);
    EXPECT_FALSE(host.IsEnabled(HistoryGame::kUndoCommand));
    EXPECT_TRUE(host.IsEnabled(HistoryGame::kRedoCommand));
}

TEST_F(HistoryCaseTest, RepeatingTheUndoneMoveByHandKeepsRedo)
{
    const kreMove first = Move(krePileKind::kTableau, 0, 1, krePileKind::kTableau, 2);
    game->RecordUserMove(first, false);
    game->RecordUserMove(Move(krePileKind::kTableau, 1, 1, krePileKind::kTableau, 2), false);
    const std::string played = Text();
    game->Undo();
    game->Undo();
    ASSERT_EQ(game->History().Position(), 0);

    // Position is 0 with both entries still on the redo list. Playing the same move as the first
    // redo entry takes it from that list, so Redo is still offered and carries out the second
    // move.
    game->RecordUserMove(first, false);
    EXPECT_TRUE(host.IsEnabled(HistoryGame::kRedoCommand));
    game->Redo();
    EXPECT_EQ(Text(), played);
    EXPECT_EQ(sound.Last(), kreSound::Card);

    // A move that differs from the next redo entry drops the redo list, leaving the first move and
    // the new one.
    game->Undo();
    game->RecordUserMove(Move(krePileKind::kTableau, 1, 1, krePileKind::kTableau, 0), false);
    EXPECT_FALSE(host.IsEnabled(HistoryGame::kRedoCommand));
    EXPECT_EQ(game->History().Count(), 2);
}

CL_GCC_RESTRICT_FALSE_POSITIVE_BEGIN
TEST_F(HistoryCaseTest, ADealOfThreeCardsComesBackInOrderWithOneUndo)
{
    const std::string dealt = Text();
    kreMove deal;
    std::string dealtCards = "w0:";
    const krePile &stock = Pile(krePileKind::kStock, 0);
    for (int i = 0; i < 3; ++i) {
        const kreLocation from = TopOf(stock, stock.TopIndex() - i);
        const kreCard &card = *stock.At(from.card);
        ASSERT_TRUE(deal.AddPart(kreMove::CardMove(card.id, from, kreLocation{krePileKind::kWaste, 0, i})));
        // CardText is read while the card still lies face down in the stock; substr(1) drops its
        // first character so the expected text matches the face-up waste.
        dealtCards += " " + kreTableText::CardText(card).substr(1);
    }
    game->RecordUserMove(deal, false);
    EXPECT_EQ(kreTableText::PileText(Pile(krePileKind::kWaste, 0)), dealtCards);
    game->Undo();
    EXPECT_EQ(Text(), dealt);
    // Taken back directly, not by a rebuild: drawing was never suspended.
    EXPECT_FALSE(view.IsSuspended());
}
CL_GCC_RESTRICT_FALSE_POSITIVE_END

TEST_F(HistoryCaseTest, UndoOfARefreshRebuildsTheTableWithItsFaces)
{
    // Empties the stock onto the waste one card at a time, then plays the waste's top to t1,
    // before refreshing.
    const krePile &stock = Pile(krePileKind::kStock, 0);
    while (!stock.IsEmpty())
        game->RecordUserMove(StockToWaste(), false);
    game->RecordUserMove(Move(krePileKind::kWaste, 0, Pile(krePileKind::kWaste, 0).TopIndex(), krePileKind::kTableau, 1),
                         false);
    const std::string before = Text();
    const krePile &waste = Pile(krePileKind::kWaste, 0);
    const int wasteTop = waste.TopId();
    game->RecordUserMove(kreMove::Refresh(waste.Location(), stock.Location()), false);
    // After the refresh the waste is empty, the stock is face down again, and the card that topped
    // the waste is now the stock's bottom card.
    EXPECT_TRUE(waste.IsEmpty());
    EXPECT_TRUE(stock.Top()->faceDown);
    EXPECT_EQ(stock.BottomId(), wasteTop);

    // The undo must restore both the order and the faces of the cards without suspending drawing.
    game->Undo();
    EXPECT_EQ(Text(), before);
    EXPECT_FALSE(view.IsSuspended());
}

TEST_F(HistoryCaseTest, AutoplayMovesAreEntriesOfTheirOwn)
{
    // The deal is t0: #AC 4C, t1: #2C 5C, t2: #3C 6C. Each move turns up a low club, which
    // autoplay sends to the foundation as an entry of its own.
    game->revealTops = true;
    game->autoPlayLowCards = true;
    const std::string dealt = Text();
    // 4C to t2 reveals AC, and autoplay sends it to f0: the move plus the reveal is one entry, and
    // autoplay adds a second.
    game->RecordUserMove(Move(krePileKind::kTableau, 0, 1, krePileKind::kTableau, 2), false);
    const std::string firstStep = Text();
    EXPECT_EQ(game->History().Count(), 2);
    // 5C to t2 reveals 2C, which autoplay places on AC, making four entries. The last one is a
    // plain card move, not a compound.
    game->RecordUserMove(Move(krePileKind::kTableau, 1, 1, krePileKind::kTableau, 2), false);
    ASSERT_EQ(kreTableText::PileText(Pile(krePileKind::kFoundation, 0)), "f0: AC 2C");
    ASSERT_EQ(game->History().Count(), 4);
    EXPECT_EQ(game->History().At(3)->type, kreMoveType::kCardMove);

    // Two undos take back the second step, and two more take back the first.
    game->Undo();
    game->Undo();
    EXPECT_EQ(Text(), firstStep);
    game->Undo();
    game->Undo();
    EXPECT_EQ(Text(), dealt);
    // Redo carries out the entries alone: the autoplay moves are entries themselves.
    game->Redo();
    EXPECT_EQ(game->History().Position(), 1);
    EXPECT_EQ(kreTableText::PileText(Pile(krePileKind::kFoundation, 0)), "f0:");
}

TEST_F(HistoryCaseTest, BackToSnapshotFollowsTheSnapshotsRedoList)
{
    game->RecordUserMove(Move(krePileKind::kTableau, 0, 1, krePileKind::kTableau, 2), false);
    game->RecordUserMove(StockToWaste(), false);
    const std::string twoMoves = Text();
    game->Undo();
    const std::string oneMove = Text();
    EXPECT_FALSE(host.IsEnabled(HistoryGame::kBackToSnapshotCommand));
    // Taken at position 1, while the stock deal waits as the redo entry.
    game->TakeSnapshot();
    EXPECT_TRUE(host.IsEnabled(HistoryGame::kBackToSnapshotCommand));

    // These two moves replace the redo list that the snapshot saw.
    game->RecordUserMove(Move(krePileKind::kTableau, 1, 1, krePileKind::kTableau, 0), false);
    game->RecordUserMove(StockToWaste(), false);
    // Returns to the snapshot's table and its history of two entries, with the stock deal again
    // waiting as the redo entry.
    game->BackToSnapshot();
    EXPECT_EQ(Text(), oneMove);
    EXPECT_EQ(game->History().Count(), 2);
    game->Redo();
    EXPECT_EQ(Text(), twoMoves);
    // The snapshot stays and can be returned to again.
    game->BackToSnapshot();
    EXPECT_EQ(Text(), oneMove);
}

TEST_F(HistoryCaseTest, BackToSnapshotKeepsThePause)
{
    game->TakeSnapshot();
    // Paused after the snapshot, so the pause has to survive the return; Hint stays disabled while
    // paused.
    game->SetPaused(true);
    game->BackToSnapshot();
    EXPECT_TRUE(game->IsPaused());
    EXPECT_FALSE(host.IsEnabled(HistoryGame::kHintCommand));
}

TEST_F(HistoryCaseTest, ARefusedDropChangesNothing)
{
    const std::string dealt = Text();
    // The face-down card under a run cannot be taken.
    EXPECT_FALSE(game->RecordDroppedMove(Move(krePileKind::kTableau, 0, 0, krePileKind::kTableau, 2), false));
    EXPECT_EQ(Text(), dealt);
    EXPECT_EQ(game->History().Count(), 0);
    // The run above the face-down card is taken, giving one entry.
    EXPECT_TRUE(game->RecordDroppedMove(Move(krePileKind::kTableau, 0, 1, krePileKind::kTableau, 2), false));
    EXPECT_EQ(game->History().Count(), 1);
}

TEST_F(HistoryCaseTest, ACompoundReplaysAsFarAsItsPartsAreLegal)
{
    // The first part moves 4C from t0 to t2; the second tries t1's face-down bottom card.
    kreMove both;
    both.AddPart(Move(krePileKind::kTableau, 0, 1, krePileKind::kTableau, 2));
    both.AddPart(Move(krePileKind::kTableau, 1, 0, krePileKind::kTableau, 2)); // face down: refused
    // ReplayMove reports failure, but the first part stays carried out: t0 is down to one card
    // while t1 keeps both.
    EXPECT_FALSE(game->ReplayMove(both));
    EXPECT_EQ(Pile(krePileKind::kTableau, 0).Count(), 1);
    EXPECT_EQ(Pile(krePileKind::kTableau, 1).Count(), 2);
}

TEST_F(HistoryCaseTest, NothingIsRecordedOnceTheGameIsOver)
{
    game->SetGameOver(true);
    // Once the game is over, a user move changes neither the table nor the history, and an
    // autoplay move adds no entry either.
    game->RecordUserMove(Move(krePileKind::kTableau, 0, 1, krePileKind::kTableau, 2), false);
    EXPECT_EQ(Pile(krePileKind::kTableau, 0).Count(), 1);
    EXPECT_EQ(game->History().Count(), 0);
    game->RecordAutoplayMove(Move(krePileKind::kTableau, 1, 1, krePileKind::kTableau, 2));
    EXPECT_EQ(game->History().Count(), 0);
}

TEST_F(HistoryCaseTest, TheScoreTextFollowsEveryMove)
{
    game->RecordUserMove(Move(krePileKind::kTableau, 0, 1, krePileKind::kTableau, 2), false);
    // Status slot 1 holds " score: " followed by the current score.
    EXPECT_EQ(host.StatusText(1), " score: " + std::to_string(game->GetScore()));
}

TEST_F(HistoryCaseTest, AnimationFollowsTheSettings)
{
    // With these settings a recorded user move is animated, while an Undo and a dropped move are
    // not.
    game->SetAnimation(true, false);
    const int start = view.Animations();
    game->RecordUserMove(Move(krePileKind::kTableau, 0, 1, krePileKind::kTableau, 2), false);
    EXPECT_EQ(view.Animations(), start + 1);
    game->Undo();
    EXPECT_EQ(view.Animations(), start + 1);
    EXPECT_TRUE(game->RecordDroppedMove(Move(krePileKind::kTableau, 0, 1, krePileKind::kTableau, 2), false));
    EXPECT_EQ(view.Animations(), start + 1);

    // With the flags swapped, an Undo is animated and a Redo is not.
    game->SetAnimation(false, true);
    game->Undo();
    EXPECT_EQ(view.Animations(), start + 2);
    game->Redo();
    EXPECT_EQ(view.Animations(), start + 2);
}

TEST_F(HistoryCaseTest, VerifyMovesRefusesAHistoryTheRulesRefuse)
{
    kreMoveList &history = game->History();
    // Appended straight to the history without being played; VerifyMoves replays it from the deal,
    // after which t2 holds three cards.
    history.Append(Move(krePileKind::kTableau, 0, 1, krePileKind::kTableau, 2));
    EXPECT_TRUE(game->VerifyMoves());
    EXPECT_EQ(Pile(krePileKind::kTableau, 2).Count(), 3);

    // Tableau pile 5 does not exist in this three-pile game, so the replay must stop there, set
    // the load error and leave drawing resumed.
    history.Append(kreMove::CardMove(0, kreLocation{krePileKind::kTableau, 5, 0}, kreLocation{krePileKind::kTableau, 0, 1}));
    EXPECT_FALSE(game->VerifyMoves());
    EXPECT_STREQ(game->LoadError(), HistoryGame::kVerifyMovesError);
    EXPECT_FALSE(view.IsSuspended());

    // Entries beyond the position are the redo list and are not replayed.
    ASSERT_TRUE(history.SetPosition(1));
    EXPECT_TRUE(game->VerifyMoves());
}

TEST(HistoryKludgeTest, AFoundationSwapIsUndoneByARebuild)
{
    // Two foundations of one card each and a four-card tableau; the exception rule is named in the
    // definition, and the flag below switches the hook on.
    auto game = LoadText("<LAYOUT><FOUNDATION count=\"2\"><START count=\"1\"/></FOUNDATION><TABLEAU count=\"1\">"
                         "<START count=\"4\"/></TABLEAU></LAYOUT><DEAL swap=\"false\"/>"
                         "<RULES><KLUDGE type=\"foundationswap\"/></RULES>");
    ASSERT_NE(game, nullptr);
    game->swapFoundations = true;
    ASSERT_TRUE(game->DealGame(kUnshuffled));
    const std::string dealt = kreTableText::TableText(game->Table());
    const krePile &f0 = *game->Table().Pile(krePileKind::kFoundation, 0);
    const krePile &f1 = *game->Table().Pile(krePileKind::kFoundation, 1);
    ASSERT_EQ(f0.Count(), 1);
    ASSERT_EQ(f1.Count(), 1);
    const int first = f0.TopId();
    const int second = f1.TopId();

    // Moving f0's card onto f1 swaps the two cards instead of stacking them, and the Undo must
    // give back the dealt table.
    game->RecordUserMove(kreMove::CardMove(first, TopOf(f0, 0), LandingOn(f1)), false);
    EXPECT_EQ(f0.TopId(), second);
    EXPECT_EQ(f1.TopId(), first);
    game->Undo();
    EXPECT_EQ(kreTableText::TableText(game->Table()), dealt);
}

TEST(HistoryKludgeTest, ATableauDiscardIsUndoneByARebuild)
{
    auto game = LoadText("<LAYOUT><WASTE/><TABLEAU count=\"3\"><START count=\"1\"/><BUILD type=\"any\"/>"
                         "<MOVE type=\"any\"/></TABLEAU></LAYOUT>"
                         "<DEAL swap=\"false\"/><RULES><KLUDGE type=\"tableaudiscard\"/></RULES>");
    ASSERT_NE(game, nullptr);
    game->discardTableau = true;
    ASSERT_TRUE(game->DealGame(kUnshuffled));
    const std::string dealt = kreTableText::TableText(game->Table());
    ASSERT_EQ(dealt, "w0:\nt0: AC\nt1: 2C\nt2: 3C\n");
    const krePile &t1 = *game->Table().Pile(krePileKind::kTableau, 1);
    const krePile &t2 = *game->Table().Pile(krePileKind::kTableau, 2);

    // 3C from t2 onto t1: t1's 2C is discarded to the waste and 3C takes its place, leaving t2
    // empty.
    game->RecordUserMove(kreMove::CardMove(t2.TopId(), TopOf(t2, 0), LandingOn(t1)), false);
    EXPECT_EQ(kreTableText::TableText(game->Table()), "w0: 2C\nt0: AC\nt1: 3C\nt2:\n");
    // Now pile 1 onto pile 0 with pile 2 empty: both go to the waste.
    game->RecordUserMove(kreMove::CardMove(t1.TopId(), TopOf(t1, 0), LandingOn(*game->Table().Pile(krePileKind::kTableau, 0))),
                         false);
    EXPECT_EQ(kreTableText::TableText(game->Table()), "w0: 2C AC 3C\nt0:\nt1:\nt2:\n");
    // Each Undo takes back one whole step, including every card that step discarded.
    game->Undo();
    EXPECT_EQ(kreTableText::TableText(game->Table()), "w0: 2C\nt0: AC\nt1: 3C\nt2:\n");
    game->Undo();
    EXPECT_EQ(kreTableText::TableText(game->Table()), dealt);
}

TEST(HistoryKludgeTest, AmazonsGivesTheStockItsRedealsBack)
{
    // A stock with a redeal limit of 2 and the amazons rule, with one card dealt to the single
    // tableau pile.
    auto game = LoadText("<LAYOUT><STOCK/><WASTE/><FOUNDATION count=\"1\"/><TABLEAU count=\"1\"><START count=\"1\"/>"
                         "</TABLEAU></LAYOUT><DEAL swap=\"false\"/><RULES><ACTION><STOCK empty=\"refreshstock\" "
                         "limit=\"2\"/></ACTION><KLUDGE type=\"amazons\"/></RULES>");
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->DealGame(kUnshuffled));
    krePile &stock = *game->Table().Pile(krePileKind::kStock, 0);
    // Counting one redeal by hand gives the stock something to give back.
    stock.CountRedeal();
    ASSERT_EQ(stock.redealsUsed, 1);
    const krePile &t0 = *game->Table().Pile(krePileKind::kTableau, 0);
    // Played with PerformMove alone, so no entry is recorded; moving t0's card to the foundation
    // resets the stock's redeal count to 0.
    game->PerformMove(kreMove::CardMove(t0.TopId(), TopOf(t0, 0), kreLocation{krePileKind::kFoundation, 0, 0}));
    EXPECT_EQ(stock.redealsUsed, 0);
}

TEST_F(HistoryCaseTest, AMoveMadeWithoutAutoplayStartsNone)
{
    game->revealTops = true;
    game->autoPlayLowCards = true;
    // The third argument false stops autoplay after this move, so AC is revealed but stays on t0
    // and only one entry is recorded.
    game->RecordUserMove(Move(krePileKind::kTableau, 0, 1, krePileKind::kTableau, 2), false, false);
    EXPECT_EQ(game->History().Count(), 1);
    EXPECT_EQ(kreTableText::PileText(Pile(krePileKind::kTableau, 0)), "t0: AC");
    // The next move plays it as usual.
    game->RecordUserMove(Move(krePileKind::kTableau, 1, 1, krePileKind::kTableau, 2), false);
    EXPECT_EQ(kreTableText::PileText(Pile(krePileKind::kFoundation, 0)), "f0: AC 2C");
}
