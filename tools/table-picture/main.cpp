// quillon-table GAME NUMBER -o FILE.png [--area WxH] [--ratio R] [--drag PILE] [--click PILE]...
//
// Deals the game number of an installed game and draws the table as the window would, into a
// PNG file: the default background, the installed card set, key labels when the interface
// picture is there. --drag PILE holds the first run that may be picked up from the pile (a
// name as the table text writes it: "t3", "w0") and drags it a card to the right and half a
// card down; --click PILE clicks the pile's top card (a pairing game selects it). Both go
// through the game's own gestures.

#include "kreCliGame.h"

#include "clDisplay.h"
#include "kreCardSetList.h"
#include "kreGameInput.h"
#include "kreGraphics.h"
#include "play/kreGestures.h"
#include "table/krePile.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: quillon-table GAME NUMBER -o FILE.png [--area WxH] [--ratio R] [--drag PILE] "
                         "[--click PILE]...\n");
    return 2;
}

bool ReadSize(const std::string &text, int &width, int &height)
{
    return std::sscanf(text.c_str(), "%dx%d", &width, &height) == 2 && width > 0 && height > 0 && width <= 8192 &&
           height <= 8192;
}

// "t3" -> tableau pile 3 of the game; nullptr when there is none.
krePile *PileNamed(kreSolitaireGame &game, const std::string &name)
{
    constexpr const char kLetters[] = "?sftrwy";
    if (name.size() < 2)
        return nullptr;
    for (int kind = krePileKind::kFirst; kind <= krePileKind::kLast; ++kind) {
        if (kLetters[kind] == name[0])
            return game.FindPile(kreLocation{kind, std::atoi(name.c_str() + 1), 0});
    }
    return nullptr;
}

struct Step {
    bool drag = false;
    std::string pile;
};

bool Perform(kreSolitaireGame &game, kreGameInput &input, kreGraphics &graphics, const Step &step)
{
    krePile *pile = PileNamed(game, step.pile);
    if (pile == nullptr || pile->IsEmpty()) {
        std::fprintf(stderr, "quillon-table: no cards on pile '%s'\n", step.pile.c_str());
        return false;
    }
    kreGestures &gestures = game.Gestures();
    gestures.SetGeometry(graphics.Geometry());
    int index = pile->TopIndex();
    if (step.drag) {
        for (int i = 0; i < pile->Count(); ++i) {
            if (game.CanStartDrag(*pile, i)) {
                index = i;
                break;
            }
        }
    }
    kreTablePoint point;
    if (!gestures.FindPoint(*pile, index, point)) {
        std::fprintf(stderr, "quillon-table: no point hits pile '%s'\n", step.pile.c_str());
        return false;
    }
    input.ButtonDown(point, 0);
    if (!step.drag) {
        input.ButtonUp(point, 0);
        return true;
    }
    const kreTableGeometry geometry = graphics.Geometry();
    input.PointerMove(kreTablePoint{point.x + geometry.cardWidth, point.y + geometry.cardHeight / 2}, 0, true);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<std::string> words;
    std::string output;
    int areaWidth = 1024, areaHeight = 768;
    double ratio = 1.0;
    std::vector<Step> steps;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "-o" && hasValue)
            output = argv[++i];
        else if (arg == "--area" && hasValue) {
            if (!ReadSize(argv[++i], areaWidth, areaHeight))
                return Usage();
        } else if (arg == "--ratio" && hasValue)
            ratio = std::atof(argv[++i]);
        else if ((arg == "--drag" || arg == "--click") && hasValue)
            steps.push_back(Step{arg == "--drag", argv[++i]});
        else if (!arg.empty() && arg[0] == '-')
            return Usage();
        else
            words.push_back(arg);
    }
    std::int32_t number = 0;
    if (words.size() != 2 || output.empty() || !kreCliReadGameNumber(words[1], number) || ratio < 1.0 || ratio > 4.0)
        return Usage();
    output = std::filesystem::absolute(output).string();

    kreCliCatalogue catalogue;
    std::string error;
    if (!catalogue.Open("", error))
        return kreCliRefuse(error);
    const kreGameInfo *entry = catalogue.Find(words[0]);
    if (entry == nullptr)
        return kreCliRefuse("no game named '" + words[0] + "'");
    kreCliGame reader;
    if (!reader.Start(*entry, number, error))
        return kreCliRefuse(error);
    std::unique_ptr<kreSolitaireGame> game = reader.MakeTwin(error);
    if (game == nullptr)
        return kreCliRefuse(error);

    // Card sets and the interface picture are found in the installation folder.
    std::filesystem::current_path(kreCatalogue::InstallationFolder());
    kreCardSetList list;
    list.Build({});
    clDisplay display;
    display.SetDevicePixelRatio(ratio);
    display.SetBackground(kreTableBackground{});
    if (!display.Initialize(list, kreCardChoice{}, kreTableSizeSettings{}))
        return kreCliRefuse("the table display cannot be made (" + std::string(display.LastError()) + ")");
    kreGraphics graphics(display);
    graphics.LoadKeyBitmap("vorta.iface");
    const kreGameSettings &settings = game->Settings();
    graphics.SetLayoutSize(settings.layoutWidth, settings.layoutHeight);
    display.AreaChanged(static_cast<int>(areaWidth * display.DevicePixelRatio()),
                        static_cast<int>(areaHeight * display.DevicePixelRatio()));
    game->SetTableView(&graphics);
    graphics.SetTable(game->Table());
    if (!game->DealGame(number))
        return kreCliRefuse("the game cannot be dealt");
    graphics.Repaint();
    kreGameInput input(game->Gestures(), graphics);
    for (const Step &step : steps) {
        if (!Perform(*game, input, graphics, step))
            return 3;
    }
    clImage picture;
    clImage table;
    if (!table.CreateView(display.Surface(), 0, 0, display.Width(), display.Height()) || !picture.CreateCopy(table) ||
        !picture.SavePng(output.c_str(), false))
        return kreCliRefuse("cannot write '" + output + "'");
    std::printf("%s: %s %d, %d x %d, cards %d x %d\n", output.c_str(), entry->Name().c_str(), number, display.Width(),
                display.Height(), display.CardWidth(), display.CardHeight());
    return 0;
}
