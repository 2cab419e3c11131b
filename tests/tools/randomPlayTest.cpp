// Random legal play over every game of the shipped catalogue: one test case per game, a hundred
// deals each, numbers spread over the whole range from a seed made of the game's name, so a
// failure names a game, a deal and a step that play the same way again.
//
// Moves are found cheaply: every run the rules let the player pick up, tried against every
// pile by the same legality test a drop makes; the one drawn is then carried out through the
// gestures as a press, a drag and a release. Clicks on the stock and on other piles, two clicks
// in a row (a card selected, then its partner), double-clicks, undo, redo, snapshots, hints and
// automatic moves are mixed in, each as the player gives it. After every step the cards are
// counted, and after every step that wrote history its undo and redo must give the tables
// before and after exactly; a few times a deal, and at its end, the history must replay from
// the deal to the same table and write and read back the same bytes.

#include "kreCatalogue.h"
#include "kreCodes.h"
#include "play/kreLegalCommands.h"
#include "table/kreMove.h"
#include "history/kreMoveBytes.h"
#include "history/kreMoveList.h"
#include "table/krePile.h"
#include "game/kreSolitaireGame.h"
#include "table/kreTableText.h"

#include "clXMLDocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

const char *const kShippedGames = QUILLON_BUILD_DIR "/bin/vorta.kregames";

constexpr int kDeals = 100;
constexpr int kSteps = 80;
// The expensive checks (replay from the deal, the byte form) run every kCheckEvery steps and
// at the end of each deal.
constexpr int kCheckEvery = 20;
// A game with that many failing deals is not played further: the first ones say enough.
constexpr int kMaxFailingDeals = 3;
// Tries at finding a legal step before the deal counts as stuck.
constexpr int kTries = 12;

// Games that break an invariant through a fault already reported against the engine, by case
// name, with the fault. Empty while every game passes.
const std::map<std::string, std::string> kKnownFaults = {};

const kreCatalogue &Shipped()
{
    static kreCatalogue catalogue;
    static const bool loaded = catalogue.Load(kShippedGames, nullptr);
    (void)loaded;
    return catalogue;
}

// The test cases' names, one for each catalogue entry in its order: the game's file name (a
// second game of the same file name gets its position added), or a placeholder when the
// catalogue cannot be read, so the failure shows instead of an empty list.
const std::vector<std::string> &CaseNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (int i = 0; i < Shipped().Count(); ++i) {
            std::string name = Shipped().Entry(i)->FileName();
            if (name.empty() || std::find(list.begin(), list.end(), name) != list.end())
                name += "game" + std::to_string(i);
            list.push_back(name);
        }
        if (list.empty())
            list.push_back("nocatalogue");
        return list;
    }();
    return names;
}

const kreGameInfo *FindEntry(const std::string &caseName)
{
    const std::vector<std::string> &names = CaseNames();
    const auto found = std::find(names.begin(), names.end(), caseName);
    return found == names.end() ? nullptr : Shipped().Entry(static_cast<int>(found - names.begin()));
}

// FNV-1a: a seed that stays the same on every platform and run.
std::uint32_t SeedOf(const std::string &text)
{
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : text)
        hash = (hash ^ c) * 16777619u;
    return hash;
}

// Everything a command may change, as numbers: each pile's redeals and cards by identity with
// face, lock and place on the table, the history's position and the game-over flag (an undo
// keeps the entries after the position for a redo, so their count is no part of it).
std::vector<std::int64_t> Fingerprint(const kreSolitaireGame &game)
{
    std::vector<std::int64_t> print;
    const kreTable &table = game.Table();
    for (int i = 0; i < table.Count(); ++i) {
        const krePile &pile = *table.At(i);
        print.push_back(pile.redealsUsed);
        print.push_back(pile.Count());
        for (int c = 0; c < pile.Count(); ++c) {
            const kreCard &card = *pile.At(c);
            print.push_back(card.id * 4 + (card.faceDown ? 2 : 0) + (card.locked ? 1 : 0));
            print.push_back(static_cast<std::int64_t>(card.x * 1000 + 0.5));
            print.push_back(static_cast<std::int64_t>(card.y * 1000 + 0.5));
            print.push_back(card.xoff * 65536LL + card.yoff);
        }
    }
    print.push_back(game.History().Position());
    print.push_back(game.IsGameOver());
    return print;
}

// The place of a card in a fingerprint: x and y in thousandths of a card, then the offsets.
std::string Place(const std::vector<std::int64_t> &print, std::size_t at)
{
    if (at + 3 >= print.size())
        return "nowhere";
    return std::to_string(print[at + 1]) + "," + std::to_string(print[at + 2]) + " " +
           std::to_string(print[at + 3] / 65536) + "," + std::to_string(print[at + 3] % 65536);
}

// Where two fingerprints of the same game first differ, in words: the pile and what of it.
std::string Difference(const kreSolitaireGame &game, const std::vector<std::int64_t> &expected,
                       const std::vector<std::int64_t> &actual)
{
    const kreTable &table = game.Table();
    std::size_t at = 0;
    auto differs = [&](std::size_t offset) {
        return offset >= expected.size() || offset >= actual.size() || expected[offset] != actual[offset];
    };
    for (int i = 0; i < table.Count(); ++i) {
        const krePile &pile = *table.At(i);
        const std::string name = kreTableText::KindLetter(pile.Kind()) + std::to_string(pile.index);
        if (differs(at))
            return name + " has other redeals used";
        if (differs(at + 1))
            return name + " holds another number of cards";
        const std::int64_t count = expected[at + 1];
        at += 2;
        for (std::int64_t c = 0; c < count; ++c, at += 4) {
            if (differs(at))
                return name + " has another card, face or lock at " + std::to_string(c);
            if (differs(at + 1) || differs(at + 2) || differs(at + 3))
                return name + " has its card " + std::to_string(c) + " elsewhere: " + Place(actual, at) +
                       " instead of " + Place(expected, at);
        }
    }
    return differs(at) ? "the history's position differs" : "the game-over flag differs";
}

int RemovedCards(const kreMove &move)
{
    switch (move.type) {
    case kreMoveType::kPair:
        return move.card == move.value ? 1 : 2;
    case kreMoveType::kGroup:
        return move.n;
    case kreMoveType::kCompound: {
        int removed = 0;
        for (int i = 0; i < move.n; ++i)
            removed += RemovedCards(*move.Part(i));
        return removed;
    }
    default:
        return 0;
    }
}

// The cards on the piles, the dealer's hidden pile included; false when one lies twice.
bool CountCards(const kreSolitaireGame &game, int &count)
{
    std::vector<int> seen(game.Deck().Count(), 0);
    count = 0;
    auto add = [&](const krePile &pile) {
        for (int c = 0; c < pile.Count(); ++c) {
            const int id = pile.At(c)->id;
            if (id < 0 || id >= static_cast<int>(seen.size()) || ++seen[id] > 1)
                return false;
            ++count;
        }
        return true;
    };
    for (int i = 0; i < game.Table().Count(); ++i) {
        if (!add(*game.Table().At(i)))
            return false;
    }
    return add(game.Dealer().HiddenPile());
}

// Every card lies on one pile at most, and no card comes or goes but by the removals in effect.
// (Some deals leave cards out, such as the aces of Gaps, so the count is the one the deal left.)
std::string CheckCards(const kreSolitaireGame &game, int dealt)
{
    int count = 0;
    if (!CountCards(game, count))
        return "a card lies twice on the table";
    int removed = 0;
    const kreMoveList &history = game.History();
    for (int i = 0; i < history.Position(); ++i)
        removed += RemovedCards(*history.At(i));
    if (count + removed != dealt)
        return std::to_string(count) + " cards on the table and " + std::to_string(removed) + " removed of the " +
               std::to_string(dealt) + " dealt";
    return std::string();
}

kreCommand MakeCommand(int kind, const kreLocation &from = kreLocation(), const kreLocation &to = kreLocation())
{
    kreCommand command;
    command.kind = kind;
    command.from = from;
    command.to = to;
    return command;
}

kreLocation TopOf(const krePile &pile)
{
    return kreLocation{pile.Kind(), pile.index, kreCommand::kTopCard};
}

// The kinds of step, drawn by weight.
enum class StepKind { kMove, kStockClick, kClick, kPairClicks, kDoubleClick, kUndo, kRedo, kSession };

StepKind DrawStepKind(std::mt19937 &random)
{
    struct Weight {
        StepKind kind;
        unsigned weight;
    };
    static constexpr Weight kWeights[] = {
        {StepKind::kMove, 60}, {StepKind::kStockClick, 12}, {StepKind::kClick, 6}, {StepKind::kPairClicks, 6},
        {StepKind::kDoubleClick, 6}, {StepKind::kUndo, 7}, {StepKind::kRedo, 4}, {StepKind::kSession, 3},
    };
    unsigned total = 0;
    for (const Weight &w : kWeights)
        total += w.weight;
    unsigned pick = random() % total;
    for (const Weight &w : kWeights) {
        if (pick < w.weight)
            return w.kind;
        pick -= w.weight;
    }
    return StepKind::kMove;
}

class RandomPlay {
public:
    static constexpr int kCardWidth = 71;
    static constexpr int kCardHeight = 96;

    explicit RandomPlay(const kreGameInfo &entry)
        : m_game(Read(entry)), m_rebuilt(Read(entry))
    {
    }

    bool IsReady() const { return m_game != nullptr && m_rebuilt != nullptr; }
    // Entries the play wrote over all deals, undos and redos not counted.
    int Recorded() const { return m_recorded; }
    // Deals played to a win or a loss.
    int Ended() const { return m_ended; }

    // Plays kSteps random legal steps of deal number; the first broken invariant with the step
    // and the table, or empty when none broke.
    std::string Play(std::int32_t number, bool autoplay, std::mt19937 &random)
    {
        kreSolitaireGame &game = *m_game;
        game.History().Clear();
        game.DeleteSnapshot();
        game.SetGameOver(false);
        game.SetAutoPlayOn(autoplay);
        if (!game.DealGame(number))
            return "the deal failed";
        if (!CountCards(game, m_dealt))
            return "the deal lays a card twice";
        for (int step = 1; step <= kSteps; ++step) {
            std::string done;
            const std::string failure = Step(random, done);
            if (done.empty())
                break; // nothing is legal any more: not even an undo
            std::string expensive;
            if (failure.empty() && (step % kCheckEvery == 0 || step == kSteps))
                expensive = CheckExpensive();
            if (!failure.empty() || !expensive.empty())
                return "step " + std::to_string(step) + " '" + done + "': " + failure + expensive + "\n" +
                       kreTableText::TableText(game.Table());
            // A session ends the deal once it is won or lost.
            if (game.IsWon() || game.IsLost()) {
                ++m_ended;
                break;
            }
        }
        return CheckExpensive();
    }

private:
    static std::unique_ptr<kreSolitaireGame> Read(const kreGameInfo &entry)
    {
        auto game = std::make_unique<kreSolitaireGame>();
        clXMLDocument *document = entry.SelectDefinition();
        if (document == nullptr || !game->LoadDefinition(*document) || !game->CreateDeck())
            return nullptr;
        const kreGameSettings &settings = game->Settings();
        game->Gestures().SetGeometry(
            kreTableGeometry::Fitting(settings.layoutWidth, settings.layoutHeight, kCardWidth, kCardHeight));
        game->SetAutoPlayOn(false);
        return game;
    }

    // One legal step drawn at random and carried out, named in done (empty when none was
    // found), with the cheap checks; the first broken invariant, or empty.
    std::string Step(std::mt19937 &random, std::string &done)
    {
        kreSolitaireGame &game = *m_game;
        m_movesFound = false;
        for (int attempt = 0; attempt < kTries && done.empty(); ++attempt) {
            const Gesture gesture = Draw(DrawStepKind(random), random);
            if (gesture.first.kind == kreCommandKind::kNone)
                continue;
            const std::vector<std::int64_t> before = Fingerprint(game);
            const int positionBefore = game.History().Position();
            if (!Execute(gesture, done))
                continue;
            std::string failure = CheckCards(game, m_dealt);
            const int entries = game.History().Position() - positionBefore;
            if (failure.empty() && entries > 0 && WritesHistory(gesture.first)) {
                m_recorded += entries;
                failure = CheckUndo(entries, before, Fingerprint(game));
            }
            return failure;
        }
        if (done.empty() && kreLegalCommands::Execute(game, MakeCommand(kreCommandKind::kUndo)).legal) {
            done = "undo";
            return CheckCards(game, m_dealt);
        }
        return std::string();
    }

    // A command, or two clicks where the first may only select a card for the second to pair
    // or group with.
    struct Gesture {
        kreCommand first;
        kreCommand second;
    };

    // Carries the gesture out as far as the game accepts it; false when it changed nothing. A
    // refused command changes nothing, and a move the rules allow may still be refused when the
    // player cannot point at its card or target.
    bool Execute(const Gesture &gesture, std::string &done)
    {
        kreSolitaireGame &game = *m_game;
        if (kreLegalCommands::Execute(game, gesture.first).legal) {
            done = kreLegalCommands::Format(gesture.first);
            return true;
        }
        if (gesture.second.kind == kreCommandKind::kNone || !kreLegalCommands::Execute(game, gesture.second).legal)
            return false;
        done = kreLegalCommands::Format(gesture.first) + "', '" + kreLegalCommands::Format(gesture.second);
        return true;
    }

    Gesture Draw(StepKind kind, std::mt19937 &random)
    {
        switch (kind) {
        case StepKind::kMove: {
            // Where no run can be moved, as in the pairing games, the cards are paired instead.
            const kreCommand move = DrawMove(random);
            if (move.kind != kreCommandKind::kNone)
                return {move, kreCommand()};
            return Draw(StepKind::kPairClicks, random);
        }
        case StepKind::kStockClick:
            return {DrawClick(kreCommandKind::kClick, random, true), kreCommand()};
        case StepKind::kClick:
            return {DrawClick(kreCommandKind::kClick, random, false), kreCommand()};
        case StepKind::kPairClicks:
            return {DrawClick(kreCommandKind::kClick, random, false), DrawClick(kreCommandKind::kClick, random, false)};
        case StepKind::kDoubleClick:
            return {DrawClick(kreCommandKind::kDoubleClick, random, false), kreCommand()};
        case StepKind::kUndo:
            return {MakeCommand(kreCommandKind::kUndo), kreCommand()};
        case StepKind::kRedo:
            return {MakeCommand(kreCommandKind::kRedo), kreCommand()};
        case StepKind::kSession: {
            static constexpr int kSessionCommands[] = {kreCommandKind::kHint, kreCommandKind::kAutoMove,
                                                       kreCommandKind::kSnapshot, kreCommandKind::kBack};
            return {MakeCommand(kSessionCommands[random() % std::size(kSessionCommands)]), kreCommand()};
        }
        }
        return Gesture();
    }

    // Every run the player may pick up, with every pile a drop there would be accepted on;
    // one of them at random.
    kreCommand DrawMove(std::mt19937 &random)
    {
        if (!m_movesFound)
            FindMoves();
        if (m_moves.empty())
            return kreCommand();
        return m_moves[random() % m_moves.size()];
    }

    void FindMoves()
    {
        m_movesFound = true;
        const kreSolitaireGame &game = *m_game;
        const kreTable &table = game.Table();
        m_moves.clear();
        for (int p = 0; p < table.Count(); ++p) {
            const krePile &pile = *table.At(p);
            for (int i = 0; i < pile.Count(); ++i) {
                if (!game.CanStartDrag(pile, i))
                    continue;
                const kreLocation from{pile.Kind(), pile.index, i};
                for (int t = 0; t < table.Count(); ++t) {
                    const krePile &target = *table.At(t);
                    if (&target == &pile)
                        continue;
                    const kreLocation to{target.Kind(), target.index, target.Count()};
                    if (game.IsMoveLegal(kreMove::CardMove(pile.At(i)->id, from, to))) {
                        const kreLocation source{pile.Kind(), pile.index,
                                                 i == pile.TopIndex() ? kreCommand::kTopCard : i};
                        m_moves.push_back(MakeCommand(kreCommandKind::kMove, source, TopOf(target)));
                    }
                }
            }
        }
    }

    // A click or double-click on a pile's top card or empty place: a stock (or symbol) pile
    // when stock is set and the game has one, else any pile.
    kreCommand DrawClick(int kind, std::mt19937 &random, bool stock)
    {
        const kreTable &table = m_game->Table();
        m_piles.clear();
        for (int p = 0; p < table.Count(); ++p) {
            const int pileKind = table.At(p)->Kind();
            if (!stock || pileKind == krePileKind::kStock || pileKind == krePileKind::kSymbol)
                m_piles.push_back(table.At(p));
        }
        if (m_piles.empty())
            return kreCommand();
        return MakeCommand(kind, TopOf(*m_piles[random() % m_piles.size()]));
    }

    static bool WritesHistory(const kreCommand &command)
    {
        return command.kind == kreCommandKind::kMove || command.kind == kreCommandKind::kClick ||
               command.kind == kreCommandKind::kDoubleClick || command.kind == kreCommandKind::kHint ||
               command.kind == kreCommandKind::kAutoMove || command.kind == kreCommandKind::kRedo;
    }

    // Undo of every entry the step made gives the table back exactly; Redo brings the step's
    // table again.
    std::string CheckUndo(int entries, const std::vector<std::int64_t> &before, const std::vector<std::int64_t> &after)
    {
        kreSolitaireGame &game = *m_game;
        for (int i = 0; i < entries; ++i)
            game.Undo();
        const std::vector<std::int64_t> undone = Fingerprint(game);
        if (undone != before)
            return "undo does not restore the table: " + Difference(game, before, undone);
        for (int i = 0; i < entries; ++i)
            game.Redo();
        const std::vector<std::int64_t> redone = Fingerprint(game);
        if (redone != after)
            return "redo does not give the table again: " + Difference(game, after, redone);
        return std::string();
    }

    // Dealing the number again and replaying the history gives the same table, and the history
    // reads back from its byte form.
    std::string CheckExpensive()
    {
        const kreSolitaireGame &game = *m_game;
        kreSolitaireGame &rebuilt = *m_rebuilt;
        rebuilt.SetGameNumber(game.GameNumber());
        rebuilt.History().CopyFrom(game.History());
        // A saved game is checked as it loads; an undo that cannot reverse its entry rebuilds.
        if (!rebuilt.VerifyMoves())
            return "the history does not replay";
        std::string failure = CompareRebuilt("replayed");
        if (failure.empty()) {
            rebuilt.RebuildToPosition();
            failure = CompareRebuilt("rebuilt");
        }
        return failure.empty() ? CheckBytes(game.History()) : failure;
    }

    std::string CompareRebuilt(const char *how) const
    {
        const std::vector<std::int64_t> expected = Fingerprint(*m_game);
        const std::vector<std::int64_t> rebuilt = Fingerprint(*m_rebuilt);
        if (rebuilt == expected)
            return std::string();
        return std::string("the ") + how + " table differs (" + Difference(*m_game, expected, rebuilt) + "):\n" +
               kreTableText::TableText(m_rebuilt->Table()) + "instead of\n" + kreTableText::TableText(m_game->Table());
    }

    std::string CheckBytes(const kreMoveList &history)
    {
        std::vector<std::uint8_t> bytes;
        if (!kreMoveBytes::WriteMoves(history, bytes))
            return "the history cannot be written";
        kreByteReader reader(bytes.data(), bytes.size());
        if (!kreMoveBytes::ReadMoves(reader, history.Count(), m_read) || m_read.Count() != history.Count() ||
            reader.Left() != 0)
            return "the written history does not read back";
        for (int i = 0; i < history.Count(); ++i) {
            if (!(*m_read.At(i) == *history.At(i)))
                return "entry " + std::to_string(i) + " reads back different";
        }
        return std::string();
    }

    std::unique_ptr<kreSolitaireGame> m_game;
    std::unique_ptr<kreSolitaireGame> m_rebuilt;
    kreMoveList m_read;
    // The moves of the table as it is; found again after every step that changed it.
    std::vector<kreCommand> m_moves;
    bool m_movesFound = false;
    std::vector<const krePile *> m_piles;
    int m_dealt = 0;
    int m_recorded = 0;
    int m_ended = 0;
};

class RandomPlayTest : public testing::TestWithParam<std::string> {};

TEST_P(RandomPlayTest, KeepsItsInvariantsOverAHundredDeals)
{
    const std::string &file = GetParam();
    ASSERT_GT(Shipped().Count(), 0) << "cannot read " << kShippedGames << " (" << Shipped().LastError() << ")";
    const kreGameInfo *entry = FindEntry(file);
    ASSERT_NE(entry, nullptr) << file;
    const auto known = kKnownFaults.find(file);
    if (known != kKnownFaults.end())
        GTEST_SKIP() << known->second;
    RandomPlay play(*entry);
    ASSERT_TRUE(play.IsReady()) << entry->Name() << " cannot be read and dealt";
    std::mt19937 numbers(SeedOf(file));
    int failing = 0;
    for (int deal = 0; deal < kDeals && failing < kMaxFailingDeals; ++deal) {
        const std::int32_t number = static_cast<std::int32_t>(1 + numbers() % 2147483647u);
        std::mt19937 random(SeedOf(file) ^ static_cast<std::uint32_t>(number));
        // Automatic play is on in every other deal, as the player may have it either way.
        const std::string failure = play.Play(number, deal % 2 == 1, random);
        if (!failure.empty()) {
            ++failing;
            ADD_FAILURE() << entry->Name() << " deal " << number << ": " << failure;
        }
    }
    RecordProperty("entries", play.Recorded());
    RecordProperty("ended", play.Ended());
    EXPECT_GT(play.Recorded(), 0) << entry->Name() << ": no step of " << kDeals << " deals wrote history";
}

INSTANTIATE_TEST_SUITE_P(Shipped, RandomPlayTest, testing::ValuesIn(CaseNames()),
                         [](const testing::TestParamInfo<std::string> &param) { return param.param; });

} // namespace
