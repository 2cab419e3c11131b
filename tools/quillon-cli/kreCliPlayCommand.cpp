// quillon-cli play GAME NUMBER [--defs FILE] [--autoplay] [--list] [--save FILE] [SCRIPT]:
// deals, carries the script's commands out one by one as the player would, and prints the
// table; with --list also every command that is legal at the end, with --save the position
// reached is written as a saved game.

#include "kreCliCommands.h"
#include "kreCliGame.h"
#include "kreCliOptions.h"
#include "play/kreLegalCommands.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct ScriptLine {
    int number = 0;
    std::string text; // the command as written, without comment and outer blanks
    kreCommand command;
};

std::string Trimmed(const std::string &line)
{
    const std::string text = line.substr(0, line.find('#'));
    const std::size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos)
        return std::string();
    return text.substr(begin, text.find_last_not_of(" \t\r") - begin + 1);
}

// Reads every line before anything is played, so a broken script changes nothing.
bool ReadScript(std::istream &in, const std::string &name, std::vector<ScriptLine> &lines)
{
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        ScriptLine entry;
        std::string error;
        if (!kreLegalCommands::Parse(line, entry.command, error)) {
            kreCliRefuse(name + ": line " + std::to_string(number) + ": " + error);
            return false;
        }
        if (entry.command.kind == kreCommandKind::kNone)
            continue;
        entry.number = number;
        entry.text = Trimmed(line);
        lines.push_back(entry);
    }
    if (in.bad()) {
        kreCliRefuse(name + ": cannot be read");
        return false;
    }
    return true;
}

bool LoadScript(const std::string &script, std::vector<ScriptLine> &lines)
{
    if (script.empty())
        return true;
    if (script == "-")
        return ReadScript(std::cin, "standard input", lines);
    std::ifstream file(script);
    if (!file) {
        kreCliRefuse("cannot read the script '" + script + "'");
        return false;
    }
    return ReadScript(file, script, lines);
}

int PrintLegalCommands(const kreCliGame &game)
{
    std::string error;
    std::unique_ptr<kreSolitaireGame> twin = game.MakeTwin(error);
    if (twin == nullptr)
        return kreCliRefuse(error);
    for (const kreCommand &command : kreLegalCommands::List(game.Game(), *twin))
        std::printf("%s\n", kreLegalCommands::Format(command).c_str());
    return kreCliStatus::kOk;
}

} // namespace

int kreCliPlayScript(kreCliGame &game, const kreCliOptions &options, const std::string &script,
                     const kreCliAfterScript &afterScript)
{
    std::vector<ScriptLine> lines;
    if (!LoadScript(script, lines))
        return kreCliStatus::kBadInput;
    game.Game().SetAutoPlayOn(options.Autoplay());
    game.EchoMessages(stdout);
    for (const ScriptLine &line : lines) {
        const kreLegalCommands::Outcome outcome = kreLegalCommands::Execute(game.Game(), line.command);
        if (!outcome.legal) {
            std::printf("illegal: line %d: %s\n%s", line.number, line.text.c_str(), game.TableText().c_str());
            return kreCliStatus::kIllegal;
        }
        if (line.command.kind == kreCommandKind::kHint)
            std::printf("hint: %s\n", outcome.hint.c_str());
        else if (line.command.kind == kreCommandKind::kShow)
            std::fputs(game.TableText().c_str(), stdout);
    }
    if (afterScript) {
        const int status = afterScript(game);
        if (status != kreCliStatus::kOk)
            return status;
    }
    std::fputs(game.TableText().c_str(), stdout);
    return options.List() ? PrintLegalCommands(game) : kreCliStatus::kOk;
}

int kreCliPlay(int argc, char **argv, int first)
{
    kreCliOptions options;
    std::string error;
    const unsigned allowed = kreCliOption::kDefs | kreCliOption::kAutoplay | kreCliOption::kList | kreCliOption::kSave;
    if (!options.Parse(argc, argv, first, allowed, error))
        return kreCliRefuse(error);
    if (options.Words().size() < 2 || options.Words().size() > 3)
        return kreCliRefuse("play needs a game, a game number and at most one script");
    kreCliCatalogue catalogue;
    kreCliGame game;
    if (!kreCliStartGame(options, catalogue, game))
        return kreCliStatus::kBadInput;
    // Without a script word the commands come from standard input.
    const std::string script = options.Words().size() > 2 ? options.Words()[2] : std::string("-");
    kreCliAfterScript save;
    if (!options.Save().empty())
        save = [&options](kreCliGame &played) { return kreCliSaveGame(played, options.Save(), 0); };
    return kreCliPlayScript(game, options, script, save);
}
