// quillon-cli as the build leaves it in bin/: the games list, the table, scripts played through
// the gestures, refused commands and unusable input; then random play by the legal-command list
// in every shipped game, checking after each command what must always hold.

#include "kreCatalogue.h"
#include "kreLegalCommands.h"
#include "kreMoveBytes.h"
#include "kreMoveList.h"
#include "krePile.h"
#include "kreSolitaireGame.h"
#include "kreTableText.h"

#include "clXMLDocument.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const fs::path kProgram = QUILLON_BUILD_DIR "/bin/quillon-cli";
const fs::path kShippedGames = QUILLON_BUILD_DIR "/bin/vorta.kregames";
const fs::path kData = QUILLON_TEST_DATA "/cli";
const std::string kGames = (kData / "games.xml").string();

std::string ReadFile(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Quoted(const std::string &text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

struct Output {
    int status = -1;
    std::string out;
    std::string err;
};

class QuillonCliTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path() / ("quillon-cli-test-" + std::to_string(getpid()));
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // Runs the program with the words (each quoted), standard input from input.
    Output Program(const std::vector<std::string> &words, const std::string &input = std::string())
    {
        const fs::path in = m_folder / "stdin.txt";
        const fs::path out = m_folder / "stdout.txt";
        const fs::path err = m_folder / "stderr.txt";
        std::ofstream(in, std::ios::binary) << input;
        std::string command = Quoted(kProgram.string());
        for (const std::string &word : words)
            command += ' ' + Quoted(word);
        command += " <" + Quoted(in.string()) + " >" + Quoted(out.string()) + " 2>" + Quoted(err.string());
        const int status = std::system(command.c_str());
        Output run;
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = ReadFile(out);
        run.err = ReadFile(err);
        return run;
    }

    fs::path m_folder;
};

constexpr const char *kUnshuffledStock =
    "s0: #AC #2C #3C #4C #5C #6C #7C #8C #9C #TC #JC #QC #KC #AD #2D #3D #4D #5D #6D #7D #8D #9D #TD #JD #QD #KD #AH "
    "#2H #3H #4H #5H #6H #7H #8H #9H #TH #JH #QH #KH";

TEST_F(QuillonCliTest, GamesListsEveryEntryWithCodeNameFileAndDecks)
{
    const Output run = Program({"games", "--defs", kGames});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "901\tTiny Patience\ttinypatience\t1\n"
                       "903\tTiny Cells\ttinycells\t1\n"
                       "902\tSecond Game\tsecond\t2\n");
}

TEST_F(QuillonCliTest, ShowPrintsTheDealtTableAndItsStatus)
{
    const Output run = Program({"show", "TINY patience", "2147483647", "--defs", kGames});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, std::string(kUnshuffledStock) + " #AS #2S #3S #4S #5S\n"
                                                       "w0:\nf0:\nf1:\nf2:\nf3:\n"
                                                       "t0: #KS 9S\nt1: #QS 8S\nt2: #JS 7S\nt3: #TS 6S\n"
                                                       "status: playing score: 0 moves: 0\n");
    // The file name names the same game; another number deals another table.
    EXPECT_EQ(Program({"show", "tinypatience", "2147483647", "--defs", kGames}).out, run.out);
    const Output other = Program({"show", "tinypatience", "1", "--defs", kGames});
    EXPECT_EQ(other.status, 0);
    EXPECT_NE(other.out, run.out);
}

TEST_F(QuillonCliTest, ShowReadsTheInstalledGamesByDefault)
{
    const Output run = Program({"show", "klondike", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Program({"show", "KLONDIKE", "1"}).out, run.out);
    std::istringstream lines(run.out);
    std::vector<std::string> piles;
    for (std::string line; std::getline(lines, line);)
        piles.push_back(line);
    ASSERT_EQ(piles.size(), 14u) << run.out;
    EXPECT_EQ(piles[6], "t0: QS");
    EXPECT_EQ(piles[12].substr(0, 4), "t6: ");
    EXPECT_EQ(piles[13], "status: playing score: 0 moves: 0");
}

TEST_F(QuillonCliTest, PlayCarriesTheScriptOutAndPrintsShowHintAndTheTable)
{
    const Output run = Program({"play", "tiny patience", "2147483647", "--defs", kGames, (kData / "spades.txt").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string table = std::string(kUnshuffledStock) + "\n"
                                                              "w0: 5S 4S\nf0: AS 2S 3S\nf1:\nf2:\nf3:\n"
                                                              "t0: #KS 9S\nt1: #QS 8S\nt2: #JS 7S\nt3: #TS 6S\n"
                                                              "status: playing score: 3 moves: 8\n";
    EXPECT_EQ(run.out, table + "hint: move w0:2 f0\n" + table);
}

TEST_F(QuillonCliTest, PlayReadsStandardInputAndAutoplayOnlyWithTheOption)
{
    const std::string script = "click s0\nclick s0\nclick s0\nclick s0\nclick s0\n";
    const Output plain = Program({"play", "tinypatience", "2147483647", "--defs", kGames}, script);
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_NE(plain.out.find("\nw0: 5S 4S 3S 2S AS\nf0:\n"), std::string::npos) << plain.out;
    const Output automatic = Program({"play", "tinypatience", "2147483647", "--autoplay", "--defs", kGames}, script);
    ASSERT_EQ(automatic.status, 0) << automatic.err;
    EXPECT_NE(automatic.out.find("\nw0:\nf0: AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS\n"), std::string::npos) << automatic.out;
}

TEST_F(QuillonCliTest, AnIllegalCommandPrintsItsLineAndTheTableAndExitsWith3)
{
    const std::string script = "# 5S cannot go on 9S\nclick s0\n\nmove w0 t0   # refused\nclick s0\n";
    const Output run = Program({"play", "tinypatience", "2147483647", "--defs", kGames, "--list"}, script);
    EXPECT_EQ(run.status, 3);
    const std::string expected = "illegal: line 4: move w0 t0\n" + std::string(kUnshuffledStock) +
                                 " #AS #2S #3S #4S\nw0: 5S\nf0:\nf1:\nf2:\nf3:\n"
                                 "t0: #KS 9S\nt1: #QS 8S\nt2: #JS 7S\nt3: #TS 6S\n"
                                 "status: playing score: 0 moves: 1\n";
    EXPECT_EQ(run.out, expected);
}

TEST_F(QuillonCliTest, ListPrintsEveryLegalCommandInScriptForm)
{
    const Output run = Program({"play", "tiny cells", "2147483647", "--list", "--defs", kGames, (kData / "cells.txt").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string table = "r0:\nr1:\nf0: AC 2C 3C 4C 5C\nf1:\nf2:\nf3:\n"
                              "t0: KS 9S 5S AS TH 6H 2H JD 7D 3D QC 8C\n"
                              "t1: QS 8S 4S KH 9H 5H AH TD 6D 2D JC 7C\n"
                              "t2: JS 7S 3S QH 8H 4H KD 9D 5D AD TC 6C\n"
                              "t3: TS 6S 2S JH 7H 3H QD 8D 4D KC 9C\n"
                              "status: playing score: 5 moves: 5\n";
    // The five on the foundation may go to a cell, any top card to a cell, the six of clubs up.
    const std::string commands = "click f0\ndblclick f0\nmove f0 r0\nmove f0 r1\n"
                                 "click t0\ndblclick t0\nmove t0 r0\nmove t0 r1\n"
                                 "click t1\ndblclick t1\nmove t1 r0\nmove t1 r1\n"
                                 "click t2\ndblclick t2\nmove t2 r0\nmove t2 r1\nmove t2 f0\n"
                                 "click t3\ndblclick t3\nmove t3 r0\nmove t3 r1\n"
                                 "undo\nsnapshot\nhint\n";
    EXPECT_EQ(run.out, table + commands);
}

struct BadInput {
    const char *name;
    std::vector<std::string> words;
    const char *script;
    const char *message; // part of the message on the error stream
};

std::ostream &operator<<(std::ostream &out, const BadInput &c)
{
    return out << c.name;
}

class QuillonCliBadInputTest : public QuillonCliTest, public testing::WithParamInterface<BadInput> {};

TEST_P(QuillonCliBadInputTest, ExitsWith2AndSaysWhy)
{
    const BadInput &c = GetParam();
    std::vector<std::string> words = c.words;
    for (std::string &word : words) {
        if (word == "GAMES")
            word = kGames;
        else if (word.rfind("DATA/", 0) == 0)
            word = (kData / word.substr(5)).string();
    }
    const Output run = Program(words, c.script);
    EXPECT_EQ(run.status, 2) << run.out;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("status:"), std::string::npos) << "nothing is played";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuillonCliBadInputTest,
    testing::Values(
        BadInput{"NoCommand", {}, "", "usage:"},
        BadInput{"UnknownCommand", {"deal"}, "", "unknown command 'deal'"},
        BadInput{"UnknownOption", {"show", "klondike", "1", "--fast"}, "", "unknown option '--fast'"},
        BadInput{"DefsWithoutFile", {"games", "--defs"}, "", "--defs needs a file name"},
        BadInput{"MissingDefinitions", {"games", "--defs", "DATA/absent.xml"}, "", "cannot read the game definitions"},
        BadInput{"DefinitionsThatAreNoXml", {"games", "--defs", "DATA/spades.txt"}, "", "cannot read the game definitions"},
        BadInput{"UnknownGame", {"show", "Nonesuch", "1", "--defs", "GAMES"}, "", "no game named 'Nonesuch'"},
        BadInput{"NumberZero", {"show", "tinycells", "0", "--defs", "GAMES"}, "", "'0' is not a game number"},
        BadInput{"NumberTooLarge", {"show", "tinycells", "2147483648", "--defs", "GAMES"}, "", "is not a game number"},
        BadInput{"NumberWithLetters", {"show", "tinycells", "12x", "--defs", "GAMES"}, "", "is not a game number"},
        BadInput{"ShowWithoutNumber", {"show", "tinycells"}, "", "show needs a game and a game number"},
        BadInput{"MissingScript", {"play", "tinycells", "1", "--defs", "GAMES", "DATA/absent.txt"}, "",
                 "cannot read the script"},
        BadInput{"UnknownScriptCommand", {"play", "tinycells", "1", "--defs", "GAMES"}, "move t0 r0\njump t0\n",
                 "line 2: unknown command 'jump'"},
        BadInput{"MoveWithoutTarget", {"play", "tinycells", "1", "--defs", "GAMES"}, "move t0\n",
                 "line 1: 'move' needs a pile and a target"},
        BadInput{"NoPile", {"play", "tinycells", "1", "--defs", "GAMES"}, "click q1\n", "line 1: 'q1' is no pile"},
        BadInput{"CardIndexOnATarget", {"play", "tinycells", "1", "--defs", "GAMES"}, "move t0 t1:3\n",
                 "'t1:3' is no target pile"},
        BadInput{"TrailingWord", {"play", "tinycells", "1", "--defs", "GAMES"}, "undo now\n", "unexpected 'now'"}),
    [](const testing::TestParamInfo<BadInput> &param) { return std::string(param.param.name); });

// ---- Random play over every shipped game ---------------------------------------------------

// Everything a command may change: each pile's cards by identity with face and lock, the
// cards' places on the table, the redeals done, and the history's count and position.
std::string Fingerprint(const kreSolitaireGame &game)
{
    std::ostringstream text;
    const kreTable &table = game.Table();
    for (int i = 0; i < table.Count(); ++i) {
        const krePile &pile = *table.At(i);
        text << kreTableText::KindLetter(pile.Kind()) << pile.index << " r" << pile.redealsUsed << ':';
        for (int c = 0; c < pile.Count(); ++c) {
            const kreCard &card = *pile.At(c);
            text << ' ' << card.id << (card.faceDown ? "d" : "u") << (card.locked ? "l" : "") << '@'
                 << static_cast<long long>(card.x * 1000 + 0.5) << ',' << static_cast<long long>(card.y * 1000 + 0.5)
                 << ',' << card.xoff << ',' << card.yoff;
        }
        text << '\n';
    }
    return text.str();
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

std::string CheckBytes(const kreMoveList &history)
{
    std::vector<std::uint8_t> bytes;
    if (!kreMoveBytes::WriteMoves(history, bytes))
        return "the history cannot be written";
    kreMoveList read;
    kreByteReader reader(bytes.data(), bytes.size());
    if (!kreMoveBytes::ReadMoves(reader, history.Count(), read) || read.Count() != history.Count() || reader.Left() != 0)
        return "the written history does not read back";
    for (int i = 0; i < history.Count(); ++i) {
        if (!(*read.At(i) == *history.At(i)))
            return "entry " + std::to_string(i) + " reads back different";
    }
    return std::string();
}

class RandomPlay {
public:
    static constexpr int kCardWidth = 71;
    static constexpr int kCardHeight = 96;

    explicit RandomPlay(const kreGameInfo &entry)
        : m_game(Read(entry)), m_twin(Read(entry)), m_rebuilt(Read(entry))
    {
    }

    bool IsReady() const { return m_game != nullptr && m_twin != nullptr && m_rebuilt != nullptr; }

    // Plays up to steps random legal commands of deal number; the first broken invariant, or
    // empty when none broke.
    std::string Play(std::int32_t number, int steps, std::mt19937 &random)
    {
        kreSolitaireGame &game = *m_game;
        if (!game.DealGame(number))
            return "the deal failed";
        game.History().Clear();
        game.DeleteSnapshot();
        game.SetGameOver(false);
        // Automatic play is off in every other deal, as the command-line player has it.
        game.SetAutoPlayOn(number % 2 == 0);
        if (!CountCards(game, m_dealt))
            return "the deal lays a card twice";
        for (int step = 0; step < steps; ++step) {
            const std::vector<kreCommand> commands = kreLegalCommands::List(game, *m_twin);
            if (commands.empty())
                return "no command is legal";
            const kreCommand &command = commands[std::uniform_int_distribution<std::size_t>(0, commands.size() - 1)(random)];
            const std::string where = "step " + std::to_string(step) + " '" + kreLegalCommands::Format(command) + "': ";
            const std::string failure = Step(command);
            if (!failure.empty())
                return where + failure + "\n" + kreTableText::TableText(game.Table());
        }
        return std::string();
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

    std::string Step(const kreCommand &command)
    {
        kreSolitaireGame &game = *m_game;
        const std::string before = Fingerprint(game);
        const int positionBefore = game.History().Position();
        if (!kreLegalCommands::Execute(game, command).legal)
            return "a listed command is refused";
        const std::string after = Fingerprint(game);
        const int entries = game.History().Position() - positionBefore;
        std::string failure = CheckCards(game, m_dealt);
        if (failure.empty() && entries > 0 && IsPlayerMove(command))
            failure = CheckUndo(entries, before, after);
        if (failure.empty())
            failure = CheckRebuild(after);
        if (failure.empty())
            failure = CheckBytes(game.History());
        return failure;
    }

    static bool IsPlayerMove(const kreCommand &command)
    {
        return command.kind == kreCommandKind::kMove || command.kind == kreCommandKind::kClick ||
               command.kind == kreCommandKind::kDoubleClick || command.kind == kreCommandKind::kHint ||
               command.kind == kreCommandKind::kAutoMove || command.kind == kreCommandKind::kRedo;
    }

    // Undo of every entry the command made gives the table back exactly; Redo brings the
    // command's table again.
    std::string CheckUndo(int entries, const std::string &before, const std::string &after)
    {
        kreSolitaireGame &game = *m_game;
        for (int i = 0; i < entries; ++i)
            game.Undo();
        if (Fingerprint(game) != before)
            return "undo does not restore the table:\n" + Fingerprint(game) + "instead of\n" + before;
        for (int i = 0; i < entries; ++i)
            game.Redo();
        if (Fingerprint(game) != after)
            return "redo does not give the table again:\n" + Fingerprint(game) + "instead of\n" + after;
        return std::string();
    }

    // Dealing the number again and replaying the history gives the same table.
    std::string CheckRebuild(const std::string &after)
    {
        kreSolitaireGame &rebuilt = *m_rebuilt;
        rebuilt.SetGameNumber(m_game->GameNumber());
        rebuilt.History().CopyFrom(m_game->History());
        if (!rebuilt.VerifyMoves())
            return "the history does not replay";
        if (Fingerprint(rebuilt) != after)
            return "the rebuilt table differs:\n" + Fingerprint(rebuilt) + "instead of\n" + after;
        return std::string();
    }

    std::unique_ptr<kreSolitaireGame> m_game;
    std::unique_ptr<kreSolitaireGame> m_twin;
    std::unique_ptr<kreSolitaireGame> m_rebuilt;
    int m_dealt = 0;
};

TEST(QuillonCliRandomPlayTest, EveryShippedGameKeepsItsInvariantsUnderRandomLegalPlay)
{
    constexpr int kSteps = 25;
    kreCatalogue catalogue;
    ASSERT_TRUE(catalogue.Load(kShippedGames.c_str(), nullptr)) << catalogue.LastError();
    ASSERT_GT(catalogue.Count(), 0);
    for (int i = 0; i < catalogue.Count(); ++i) {
        const kreGameInfo &entry = *catalogue.Entry(i);
        RandomPlay play(entry);
        ASSERT_TRUE(play.IsReady()) << entry.Name();
        for (const std::int32_t number : {1, 2, 3}) {
            std::mt19937 random(static_cast<unsigned>(i * 7919 + number));
            const std::string failure = play.Play(number, kSteps, random);
            EXPECT_TRUE(failure.empty()) << entry.Name() << " game " << number << ": " << failure;
        }
    }
}

} // namespace
