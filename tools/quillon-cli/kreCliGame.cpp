#include "kreCliGame.h"

#include "play/kreGestures.h"
#include "kreKeywords.h"
#include "table/kreTableText.h"

#include "clXMLDocument.h"

#include <cctype>

int kreCliRefuse(const std::string &message)
{
    std::fprintf(stderr, "quillon-cli: %s\n", message.c_str());
    return kreCliStatus::kBadInput;
}

bool kreCliCatalogue::Open(const std::string &path, std::string &error)
{
    const bool loaded = path.empty() ? m_catalogue.LoadInstalled() : m_catalogue.Load(path.c_str(), nullptr);
    if (loaded)
        return true;
    const std::string file = path.empty() ? kreCatalogue::InstallationFolder() + "/" + kreCatalogue::kMainFileName : path;
    error = "cannot read the game definitions '" + file + "' (" + m_catalogue.LastError() + ")";
    return false;
}

const kreGameInfo *kreCliCatalogue::Find(const std::string &name) const
{
    if (const kreGameInfo *entry = m_catalogue.Find(name.c_str()))
        return entry;
    for (int i = 0; i < m_catalogue.Count(); ++i) {
        const kreGameInfo *entry = m_catalogue.Entry(i);
        if (kreKeywords::EqualNoCase(entry->FileName().c_str(), name.c_str()))
            return entry;
    }
    return nullptr;
}

bool kreCliReadGameNumber(const std::string &text, std::int32_t &number)
{
    if (text.empty() || text.size() > 10)
        return false;
    long long value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > 2147483647)
        return false;
    number = static_cast<std::int32_t>(value);
    return true;
}

std::unique_ptr<kreSolitaireGame> kreCliGame::Read(const kreGameInfo &entry, std::string &error)
{
    auto game = std::make_unique<kreSolitaireGame>();
    clXMLDocument *document = entry.SelectDefinition();
    if (document == nullptr || !game->LoadDefinition(*document)) {
        error = "the game '" + entry.Name() + "' cannot be read (" + game->LoadError() + ")";
        return nullptr;
    }
    if (!game->CreateDeck()) {
        error = "the game '" + entry.Name() + "' has no deck it can make (kreSolitaireType::CreateDeck)";
        return nullptr;
    }
    const kreGameSettings &settings = game->Settings();
    game->Gestures().SetGeometry(
        kreTableGeometry::Fitting(settings.layoutWidth, settings.layoutHeight, kCardWidth, kCardHeight));
    return game;
}

bool kreCliGame::Start(const kreGameInfo &entry, std::int32_t number, std::string &error)
{
    m_entry = &entry;
    m_game = Read(entry, error);
    if (m_game == nullptr)
        return false;
    m_game->SetTableView(&m_view);
    m_game->SetSoundSink(&m_sound);
    m_game->SetSessionHost(&m_host);
    if (!m_game->DealGame(number)) {
        error = "game " + std::to_string(number) + " of '" + entry.Name() + "' cannot be dealt";
        return false;
    }
    return true;
}

std::unique_ptr<kreSolitaireGame> kreCliGame::MakeTwin(std::string &error) const
{
    if (m_entry == nullptr) {
        error = "no game started";
        return nullptr;
    }
    return Read(*m_entry, error);
}

std::string kreCliGame::TableText() const
{
    const kreSolitaireGame &game = *m_game;
    const char *status = game.IsWon() ? "won" : game.IsLost() ? "lost" : "playing";
    return kreTableText::TableText(game.Table()) + "status: " + status + " score: " + std::to_string(game.GetScore()) +
           " moves: " + std::to_string(game.History().Position()) + "\n";
}

bool kreCliStartGame(const kreCliOptions &options, kreCliCatalogue &catalogue, kreCliGame &game)
{
    std::string error;
    const std::vector<std::string> &words = options.Words();
    if (!catalogue.Open(options.Defs(), error)) {
        kreCliRefuse(error);
        return false;
    }
    const kreGameInfo *entry = catalogue.Find(words[0]);
    if (entry == nullptr) {
        kreCliRefuse("no game named '" + words[0] + "'");
        return false;
    }
    std::int32_t number = 0;
    if (!kreCliReadGameNumber(words[1], number)) {
        kreCliRefuse("'" + words[1] + "' is not a game number (1 to 2147483647)");
        return false;
    }
    if (!game.Start(*entry, number, error)) {
        kreCliRefuse(error);
        return false;
    }
    return true;
}
