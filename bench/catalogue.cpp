// Loading the whole catalogue as the game list does when it opens: inflate the main file, parse
// it, and read the header of every game (135 of them, the most the main file contributes).

#include "kreCatalogue.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr const char *kIcons[] = {"Klondike", "FreeCell", "Spider", "Canfield", "Thieves", "Golf", "Yukon", "Fan"};

// A full definition of the size the shipped games have, so parsing costs what it really costs.
std::string Game(int index)
{
    const std::string n = std::to_string(index);
    return "<GAME name=\"Bench Game " + n + "\" code=\"" + n + "\"" + (index % 9 == 0 ? " new=\"true\"" : "") + ">\n"
           "  <HELP id=\"" + std::to_string(1000 + index) + "\" icon=\"" + kIcons[index % 8] + "\"" +
           (index % 5 == 0 ? " popular=\"true\"" : "") + "/>\n"
           "  <BACKGROUND type=\"" + (index % 2 ? "fade" : "tile") + "\" color=\"0x208020\"/>\n"
           "  <GOAL object=\"foundations\" scoring=\"foundations\"/>\n"
           "  <CARDS decks=\"" + std::to_string(1 + index % 2) + "\" type=\"standard\"/>\n"
           "  <LAYOUT width=\"10\" height=\"5\">\n"
           "    <STOCK><POSITION type=\"left\" x=\"0\" y=\"0\"/><PILE face=\"down\" symbol=\"redeal\"/></STOCK>\n"
           "    <WASTE><POSITION type=\"left\" x=\"1\" y=\"0\"/><SPREAD type=\"waste\" dx=\"0.2\" range=\"0.6\"/></WASTE>\n"
           "    <FOUNDATION count=\"4\"><POSITION type=\"left\" x=\"3\" y=\"0\" gap=\"4\"/>\n"
           "      <PILE base=\"ace\" size=\"13\"/><BUILD type=\"upinsuit\" max=\"1\"/><MOVE type=\"none\"/></FOUNDATION>\n"
           "    <TABLEAU count=\"7\"><POSITION type=\"left\" x=\"0\" y=\"1.2\" gap=\"4\"/>\n"
           "      <SPREAD type=\"tableau\" dy=\"0.25\" range=\"3.5\"/>\n"
           "      <START type=\"increasing\" face=\"top\"/><BUILD type=\"downalternating\"/>\n"
           "      <MOVE type=\"downalternating\"/><FILL rank=\"king\"/><SHORTCUT keys=\"1234567\"/></TABLEAU>\n"
           "  </LAYOUT>\n"
           "  <DEAL method=\"default\" swap=\"true\"/>\n"
           "  <RULES><ACTION type=\"dealstocktowaste\" count=\"3\" redeals=\"-1\"/>\n"
           "    <AUTOPLAY type=\"safe\"/><FIND type=\"default\"/></RULES>\n"
           "</GAME>\n";
}

std::string Compress(const std::string &text)
{
    uLongf size = compressBound(text.size());
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef *>(packed.data()), &size, reinterpret_cast<const Bytef *>(text.data()),
              text.size(), Z_BEST_COMPRESSION);
    packed.resize(size);
    return packed;
}

class CatalogueFiles {
public:
    CatalogueFiles()
    {
        std::string text = "<?xml version=\"1.0\"?>\n<BRINDLE>\n";
        for (int i = 1; i <= kreCatalogue::kMaxMainGames; ++i)
            text += Game(i);
        text += "</BRINDLE>\n";
        m_plainSize = text.size();
        std::filesystem::create_directories(m_folder);
        std::ofstream(Compressed(), std::ios::binary) << Compress(text);
        std::ofstream(Plain(), std::ios::binary) << text;
    }
    ~CatalogueFiles() { std::filesystem::remove_all(m_folder); }
    std::string Compressed() const { return (m_folder / "vorta.kregames").string(); }
    std::string Plain() const { return (m_folder / "vorta.xml").string(); }
    std::size_t PlainSize() const { return m_plainSize; }

private:
    std::filesystem::path m_folder = std::filesystem::temp_directory_path() / "quillon-bench-catalogue";
    std::size_t m_plainSize = 0;
};

const CatalogueFiles &Files()
{
    static const CatalogueFiles files;
    return files;
}

void LoadCatalogue(benchmark::State &state, const std::string &path)
{
    kreCatalogue catalogue;
    for (auto _ : state) {
        if (!catalogue.Load(path.c_str(), nullptr) || catalogue.Count() != kreCatalogue::kMaxMainGames) {
            state.SkipWithError("the catalogue did not load");
            break;
        }
        benchmark::DoNotOptimize(catalogue.Entry(kreCatalogue::kMaxMainGames - 1));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Files().PlainSize()));
    state.counters["games"] = catalogue.Count();
}

void BM_LoadCompressedCatalogue(benchmark::State &state)
{
    LoadCatalogue(state, Files().Compressed());
}
BENCHMARK(BM_LoadCompressedCatalogue)->Unit(benchmark::kMicrosecond);

void BM_LoadPlainCatalogue(benchmark::State &state)
{
    LoadCatalogue(state, Files().Plain());
}
BENCHMARK(BM_LoadPlainCatalogue)->Unit(benchmark::kMicrosecond);

void BM_FindLastGameByName(benchmark::State &state)
{
    kreCatalogue catalogue;
    catalogue.Load(Files().Compressed().c_str(), nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(catalogue.Find("BENCH GAME 135"));
}
BENCHMARK(BM_FindLastGameByName);

} // namespace
