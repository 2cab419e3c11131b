#include "PlayCommand.h"

#include "clXMLDocument.h"
#include "kreCatalogue.h"
#include "kreCodes.h"
#include "kreGameInfo.h"
#include "kreHeadless.h"
#include "krePile.h"
#include "kreSolitaireGame.h"
#include "kreTable.h"
#include "kreTableText.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace quillonCli {

namespace {

constexpr int kExitUsage = 2;
constexpr int kExitIllegal = 3;

struct Options {
    const char *defs = nullptr;
    bool autoplay = false;
    bool list = false;
    std::vector<const char *> words;
};

bool ParseOptions(int argc, char **args, Options &options)
{
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(args[i], "--defs") == 0) {
            if (i + 1 >= argc) {
                std::fputs("quillon-cli: --defs needs a file\n", stderr);
                return false;
            }
            options.defs = args[++i];
        } else if (std::strcmp(args[i], "--autoplay") == 0) {
            options.autoplay = true;
        } else if (std::strcmp(args[i], "--list") == 0) {
            options.list = true;
        } else if (args[i][0] == '-' && args[i][1] == '-') {
            std::fprintf(stderr, "quillon-cli: unknown option '%s'\n", args[i]);
            return false;
        } else {
            options.words.push_back(args[i]);
        }
    }
    return true;
}

bool LoadCatalogue(kreCatalogue &catalogue, const Options &options)
{
    const bool loaded = options.defs != nullptr ? catalogue.Load(options.defs, nullptr) : catalogue.LoadInstalled();
    if (!loaded) {
        std::fprintf(stderr, "quillon-cli: cannot read the definitions file %s (%s)\n",
                     options.defs != nullptr ? options.defs : "vorta.kregames", catalogue.LastError().c_str());
    }
    return loaded;
}

bool EqualNoCase(const std::string &a, const char *b)
{
    if (a.size() != std::strlen(b))
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// A catalogue name in any case, or a file name.
const kreGameInfo *FindGame(const kreCatalogue &catalogue, const char *name)
{
    if (const kreGameInfo *info = catalogue.Find(name))
        return info;
    for (int i = 0; i < catalogue.Count(); ++i) {
        if (EqualNoCase(catalogue.Entry(i)->FileName(), name))
            return catalogue.Entry(i);
    }
    return nullptr;
}

bool ParseGameNumber(const char *text, std::int32_t &number)
{
    errno = 0;
    char *end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || value < 1 || value > INT_MAX)
        return false;
    number = static_cast<std::int32_t>(value);
    return true;
}

// A game dealt headless: the catalogue keeps the document the definition is read from.
class Session {
public:
    bool Start(const Options &options, const char *gameName, const char *numberText)
    {
        std::int32_t number = 0;
        if (!ParseGameNumber(numberText, number)) {
            std::fprintf(stderr, "quillon-cli: '%s' is not a game number (1 to 2147483647)\n", numberText);
            return false;
        }
        if (!LoadCatalogue(m_catalogue, options))
            return false;
        const kreGameInfo *info = FindGame(m_catalogue, gameName);
        if (info == nullptr) {
            std::fprintf(stderr, "quillon-cli: no game named '%s'\n", gameName);
            return false;
        }
        clXMLDocument *document = info->SelectDefinition();
        m_game.SetTableView(&m_view);
        m_game.SetSoundSink(&m_sound);
        m_game.SetSessionHost(&m_host);
        if (document == nullptr || !m_game.LoadDefinition(*document) || !m_game.CreateDeck()) {
            std::fprintf(stderr, "quillon-cli: the definition of '%s' is refused (%s)\n", info->Name().c_str(),
                         m_game.LoadError());
            return false;
        }
        m_game.SetAutoPlayOn(options.autoplay);
        if (!m_game.DealGame(number)) {
            std::fprintf(stderr, "quillon-cli: game %d cannot be dealt\n", static_cast<int>(number));
            return false;
        }
        return true;
    }

    kreSolitaireGame &Game() { return m_game; }
    kreHeadlessSession &Host() { return m_host; }

private:
    kreCatalogue m_catalogue;
    kreHeadlessTableView m_view;
    kreHeadlessSound m_sound;
    kreHeadlessSession m_host;
    kreSolitaireGame m_game;
};

void PrintTable(kreSolitaireGame &game)
{
    std::fputs(kreTableText::TableText(game.Table()).c_str(), stdout);
    const char *status = game.IsWon() ? "won" : game.IsLost() ? "lost" : "playing";
    std::printf("status: %s score: %d moves: %d\n", status, game.GetScore(), game.History().Position());
}

int KindOfLetter(char letter)
{
    for (int kind = krePileKind::kStock; kind <= krePileKind::kSymbol; ++kind) {
        if (kreTableText::KindLetter(kind) == letter)
            return kind;
    }
    return krePileKind::kNone;
}

// "t3" or "t3:4" (with a card index); false when the text names no pile of the table.
bool ParsePile(const kreTable &table, const std::string &text, krePile *&pile, int &cardIndex, bool &hasIndex)
{
    if (text.size() < 2)
        return false;
    const int kind = KindOfLetter(text[0]);
    if (kind == krePileKind::kNone)
        return false;
    const char *digits = text.c_str() + 1;
    char *end = nullptr;
    errno = 0;
    const long index = std::strtol(digits, &end, 10);
    if (errno != 0 || end == digits || index < 0 || index >= table.Count(kind))
        return false;
    hasIndex = false;
    cardIndex = 0;
    if (*end == ':') {
        const char *cardDigits = end + 1;
        const long card = std::strtol(cardDigits, &end, 10);
        if (end == cardDigits || card < 0 || card > INT_MAX)
            return false;
        hasIndex = true;
        cardIndex = static_cast<int>(card);
    }
    if (*end != '\0')
        return false;
    pile = table.Pile(kind, static_cast<int>(index));
    return pile != nullptr;
}

std::string PileName(const krePile &pile)
{
    return std::string(1, kreTableText::KindLetter(pile.Kind())) + std::to_string(pile.index);
}

kreLocation PileLocation(const krePile &pile, int card)
{
    kreLocation location;
    location.kind = pile.Kind();
    location.pile = pile.index;
    location.card = card;
    return location;
}

// The card move lifting the run from index of from onto to, when the rules allow it.
bool MakeCardMove(kreSolitaireGame &game, const krePile &from, int index, const krePile &to, kreMove &move)
{
    if (&from == &to || index < 0 || index >= from.Count() || !game.CanStartDrag(from, index))
        return false;
    const kreLocation source = PileLocation(from, index);
    const kreLocation target = PileLocation(to, to.Count());
    if (!game.CanMoveCards(source, target))
        return false;
    move = kreMove::CardMove(from.At(index)->id, source, target);
    return game.IsMoveLegal(move);
}

bool DoMove(kreSolitaireGame &game, const std::vector<std::string> &words)
{
    if (words.size() != 3)
        return false;
    const kreTable &table = game.Table();
    krePile *from = nullptr;
    int index = 0;
    bool hasIndex = false;
    if (!ParsePile(table, words[1], from, index, hasIndex) || from->IsEmpty())
        return false;
    if (!hasIndex)
        index = from->Count() - 1;
    kreMove move;
    if (words[2] == "f") {
        for (int i = 0; i < table.Count(krePileKind::kFoundation); ++i) {
            if (MakeCardMove(game, *from, index, *table.Pile(krePileKind::kFoundation, i), move))
                return game.RecordDroppedMove(move, false);
        }
        return false;
    }
    krePile *to = nullptr;
    int ignored = 0;
    bool toHasIndex = false;
    if (!ParsePile(table, words[2], to, ignored, toHasIndex) || toHasIndex)
        return false;
    return MakeCardMove(game, *from, index, *to, move) && game.RecordDroppedMove(move, false);
}

// A click on a pile: the free move some games allow, a click on an empty pile, the pile's
// quick action (stock deals, redeals, selections), in the order the table's press takes them.
bool DoClick(kreSolitaireGame &game, const krePile &pile)
{
    const kreLocation pressed = PileLocation(pile, pile.IsEmpty() ? 0 : pile.Count() - 1);
    const int before = game.History().Position();
    if (pile.IsEmpty() && game.ClickEmptyPile(pressed))
        return true;
    if (game.ClickQuickPile(pressed, false))
        return true;
    return game.History().Position() != before;
}

// A double-click on the top card: its first legal destination in the game's search order.
bool DoDoubleClick(kreSolitaireGame &game, const krePile &pile)
{
    if (pile.IsEmpty())
        return false;
    const int index = pile.Count() - 1;
    if (!game.CanStartDrag(pile, index))
        return false;
    kreMove move = kreMove::CardMove(pile.Top()->id, PileLocation(pile, index), kreLocation());
    if (!game.FindDestination(move) || !game.IsMoveLegal(move))
        return false;
    game.RecordUserMove(move, false);
    return true;
}

std::string MoveText(const kreSolitaireGame &game, const kreMove &move)
{
    if (move.type != kreMoveType::kCardMove)
        return "(a move of type " + std::to_string(move.type) + ")";
    const krePile *from = game.FindPile(move.from);
    const krePile *to = game.FindPile(move.to);
    if (from == nullptr || to == nullptr)
        return "(a move off the table)";
    std::string text = "move " + PileName(*from);
    if (move.from.card != from->Count() - 1)
        text += ":" + std::to_string(move.from.card);
    return text + " " + PileName(*to);
}

void PrintHint(kreSolitaireGame &game)
{
    kreMove move;
    if (game.FindSuggestedMove(move))
        std::printf("hint: %s\n", MoveText(game, move).c_str());
    else
        std::printf("hint:%s\n", kreSolitaireGame::kNoHintText);
}

// Every card move the rules allow now, then every pile whose click the game would take.
void PrintLegalCommands(kreSolitaireGame &game)
{
    const kreTable &table = game.Table();
    for (int a = 0; a < table.Count(); ++a) {
        const krePile &from = *table.At(a);
        for (int index = 0; index < from.Count(); ++index) {
            for (int b = 0; b < table.Count(); ++b) {
                kreMove move;
                if (!MakeCardMove(game, from, index, *table.At(b), move))
                    continue;
                std::string text = "move " + PileName(from);
                if (index != from.Count() - 1)
                    text += ":" + std::to_string(index);
                std::printf("%s %s\n", text.c_str(), PileName(*table.At(b)).c_str());
            }
        }
    }
    for (int a = 0; a < table.Count(); ++a) {
        const krePile &pile = *table.At(a);
        const bool stockCanDeal =
            pile.Kind() == krePileKind::kStock && (!pile.IsEmpty() || pile.CanRedeal());
        if (stockCanDeal || (pile.quickAction != 0 && game.IsActionLegal(pile.quickAction)))
            std::printf("click %s\n", PileName(pile).c_str());
    }
}

std::vector<std::string> SplitWords(const std::string &line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string word;
    while (in >> word)
        words.push_back(word);
    return words;
}

bool IsKnownCommand(const std::string &word)
{
    static const char *const kCommands[] = {"move", "click", "dblclick", "undo", "redo", "snapshot",
                                            "back", "automove", "hint", "show"};
    for (const char *command : kCommands) {
        if (word == command)
            return true;
    }
    return false;
}

// Carries out one script command; false when the game refuses it.
bool RunCommand(kreSolitaireGame &game, const std::vector<std::string> &words)
{
    const std::string &command = words[0];
    const kreTable &table = game.Table();
    if (command == "move")
        return DoMove(game, words);
    if (command == "click" || command == "dblclick") {
        krePile *pile = nullptr;
        int index = 0;
        bool hasIndex = false;
        if (words.size() != 2 || !ParsePile(table, words[1], pile, index, hasIndex) || hasIndex)
            return false;
        return command == "click" ? DoClick(game, *pile) : DoDoubleClick(game, *pile);
    }
    if (words.size() != 1)
        return false;
    if (command == "undo") {
        if (game.History().Position() == 0)
            return false;
        game.Undo();
    } else if (command == "redo") {
        if (game.History().Position() == game.History().Count())
            return false;
        game.Redo();
    } else if (command == "snapshot") {
        game.TakeSnapshot();
    } else if (command == "back") {
        if (game.Snapshot() == nullptr)
            return false;
        game.BackToSnapshot();
    } else if (command == "automove") {
        if (!game.CanAutoMove())
            return false;
        game.AutoMove();
    } else if (command == "hint") {
        PrintHint(game);
    } else if (command == "show") {
        PrintTable(game);
    }
    return true;
}

int PlayScript(kreSolitaireGame &game, std::istream &script)
{
    std::string line;
    int lineNumber = 0;
    while (std::getline(script, line)) {
        ++lineNumber;
        const std::string text = line.substr(0, line.find('#'));
        const std::vector<std::string> words = SplitWords(text);
        if (words.empty())
            continue;
        if (!IsKnownCommand(words[0])) {
            std::fprintf(stderr, "quillon-cli: line %d: unknown command '%s'\n", lineNumber, words[0].c_str());
            return kExitUsage;
        }
        if (!RunCommand(game, words)) {
            std::printf("illegal: line %d: %s\n", lineNumber, text.c_str());
            PrintTable(game);
            return kExitIllegal;
        }
    }
    return 0;
}

} // namespace

int RunGames(int argc, char **args)
{
    Options options;
    if (!ParseOptions(argc, args, options) || !options.words.empty()) {
        std::fputs("usage: quillon-cli games [--defs FILE]\n", stderr);
        return kExitUsage;
    }
    kreCatalogue catalogue;
    if (!LoadCatalogue(catalogue, options))
        return kExitUsage;
    for (int i = 0; i < catalogue.Count(); ++i) {
        const kreGameInfo &info = *catalogue.Entry(i);
        std::printf("%u\t%s\t%s\t%d\n", info.Code(), info.Name().c_str(), info.FileName().c_str(), info.Decks());
    }
    return 0;
}

int RunShow(int argc, char **args)
{
    Options options;
    if (!ParseOptions(argc, args, options) || options.words.size() != 2 || options.list || options.autoplay) {
        std::fputs("usage: quillon-cli show GAME NUMBER [--defs FILE]\n", stderr);
        return kExitUsage;
    }
    Session session;
    if (!session.Start(options, options.words[0], options.words[1]))
        return kExitUsage;
    PrintTable(session.Game());
    return 0;
}

int RunPlay(int argc, char **args)
{
    Options options;
    if (!ParseOptions(argc, args, options) || options.words.size() < 2 || options.words.size() > 3) {
        std::fputs("usage: quillon-cli play GAME NUMBER [--defs FILE] [--autoplay] [--list] [SCRIPT]\n", stderr);
        return kExitUsage;
    }
    std::ifstream file;
    if (options.words.size() == 3) {
        file.open(options.words[2]);
        if (!file) {
            std::fprintf(stderr, "quillon-cli: cannot read the script %s\n", options.words[2]);
            return kExitUsage;
        }
    }
    Session session;
    if (!session.Start(options, options.words[0], options.words[1]))
        return kExitUsage;
    const int status = PlayScript(session.Game(), file.is_open() ? static_cast<std::istream &>(file) : std::cin);
    if (status != 0)
        return status;
    PrintTable(session.Game());
    if (options.list)
        PrintLegalCommands(session.Game());
    return 0;
}

} // namespace quillonCli
