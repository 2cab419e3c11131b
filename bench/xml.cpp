// Speed of the XML document: parsing a large definitions-like text, inflating and parsing a
// compressed definitions text, and writing a document back.
#include "clXMLDocument.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <string>

namespace {

// A definitions-like text of at least size bytes: GAME elements with their sections, the
// attributes, comments, line ends and indentation of a hand-written file.
std::string DefinitionsText(std::size_t size)
{
    std::string text = "<?xml version=\"1.0\"?>\r\n<BRINDLE>\r\n";
    for (int game = 0; text.size() < size; ++game) {
        const std::string number = std::to_string(game);
        text += "  <!-- game " + number + " -->\r\n";
        text += "  <GAME name=\"Game &amp; Variant " + number + "\" code=\"" + number;
        text += "\" new=\"false\">\r\n";
        text += "    <HELP id=\"" + number + "\" icon=\"klondike\" popular=\"true\"/>\r\n";
        text += "    <CARDS decks=\"2\" type=\"standard\" shuffle=\"default\"/>\r\n";
        text += "    <LAYOUT width=\"10\" height=\"4.5\">\r\n";
        for (int pile = 0; pile < 10; ++pile) {
            text += "      <PILE type=\"tableau\" x=\"" + std::to_string(pile);
            text += "\" y=\"1.25\" spread=\"0x10\"";
            text += " face=\"up\" build=\"alternate\" move=\"sequence\" fill=\"king\"/>\r\n";
        }
        text += "    </LAYOUT>\r\n";
        text += "    <DEAL method=\"dealstocktowaste\" count=\"3\">";
        text += "Deal three cards,\r\n      then   play.</DEAL>\r\n";
        text += "    <GOAL object=\"foundations\" scoring=\"standard\"/>\r\n";
        text += "  </GAME>\r\n";
    }
    return text + "</BRINDLE>\r\n";
}

std::string Compress(const std::string &text)
{
    uLongf size = compressBound(text.size());
    std::string out(size, '\0');
    compress(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(text.data()),
        text.size());
    out.resize(size);
    return out;
}

void BM_ParseDefinitionsText(benchmark::State &state)
{
    const std::string text = DefinitionsText(10u << 20);
    for (auto _ : state) {
        clXMLDocument document;
        benchmark::DoNotOptimize(document.LoadText(text.data(), text.size()));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseDefinitionsText)->Unit(benchmark::kMillisecond);

// Bytes processed count the inflated text.
void BM_DecryptDefinitions(benchmark::State &state)
{
    const std::string text = DefinitionsText(2u << 20);
    const std::string compressed = Compress(text);
    state.counters["compressed_bytes"] = static_cast<double>(compressed.size());
    for (auto _ : state) {
        clXMLDocument document;
        benchmark::DoNotOptimize(document.DecryptBlock(compressed.data(), compressed.size()));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_DecryptDefinitions)->Unit(benchmark::kMillisecond);

// Reading every game's header the way the catalogue does.
void BM_ReadGameHeaders(benchmark::State &state)
{
    const std::string text = DefinitionsText(2u << 20);
    clXMLDocument document;
    document.LoadText(text.data(), text.size());
    for (auto _ : state) {
        document.SetCursor(document.GetDocumentNode());
        document.FindElement("BRINDLE");
        int total = 0;
        for (bool found = document.FindElement("GAME"); found; found = document.FindNextElement("GAME")) {
            int code = 0;
            bool isNew = false;
            document.GetDecimalInteger("code", code);
            document.GetBoolean("new", isNew);
            if (document.FindElement("CARDS")) {
                int decks = 1;
                document.GetInteger("decks", decks);
                total += decks;
                document.Parent();
            }
            total += code + (isNew ? 1 : 0);
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_ReadGameHeaders)->Unit(benchmark::kMicrosecond);

void BM_SaveText(benchmark::State &state)
{
    const std::string text = DefinitionsText(10u << 20);
    clXMLDocument document;
    document.LoadText(text.data(), text.size());
    std::size_t written = 0;
    for (auto _ : state) {
        const std::string saved = document.SaveText();
        written = saved.size();
        benchmark::DoNotOptimize(saved.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * written));
}
BENCHMARK(BM_SaveText)->Unit(benchmark::kMillisecond);

} // namespace
