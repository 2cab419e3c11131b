// quillon-cards: makes card-set files (".cards") for Quillon.
//
//   quillon-cards default -o FILE [--sizes LIST] [--name TEXT]
//       draws Quillon's own deck at each size
//   quillon-cards folder DIR -o FILE [--sizes LIST] [--name TEXT] [--type N] [--level N]
//       takes the pictures of a folder (see README.md for the names)
//   quillon-cards export DIR [--sizes WxH]
//       writes Quillon's own deck as a picture folder, a start for a deck of one's own
//   quillon-cards contact FILE -o PREFIX
//       writes PREFIX-WxH.png, every picture of each face size, as the program loads them
//   quillon-cards info FILE
//       prints the name, level and sheet sizes of a card-set file
//
// LIST is comma-separated WxH sizes; the default is the five card-size presets.

#include "kreCardSetInfo.h"
#include "kreCardSetWriter.h"
#include "kreContactSheet.h"
#include "kreDefaultDeck.h"
#include "kreFolderDeck.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

const char *kUsage = "usage: quillon-cards default -o FILE [--sizes WxH,...] [--name TEXT]\n"
                     "       quillon-cards folder DIR -o FILE [--sizes WxH,...] [--name TEXT] [--type N] [--level N]\n"
                     "       quillon-cards export DIR [--sizes WxH]\n"
                     "       quillon-cards contact FILE -o PREFIX\n"
                     "       quillon-cards info FILE\n";

struct Options {
    std::string command;
    std::string input;
    std::map<std::string, std::string> values;
};

bool ParseOptions(int argc, char **argv, Options &options)
{
    if (argc < 2)
        return false;
    options.command = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "-o" || word.rfind("--", 0) == 0) {
            if (i + 1 >= argc)
                return false;
            options.values[word] = argv[++i];
        } else if (options.input.empty()) {
            options.input = word;
        } else {
            return false;
        }
    }
    return true;
}

bool ParseSizes(const std::string &text, std::vector<QSize> &sizes)
{
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        int width = 0;
        int height = 0;
        char extra = 0;
        const std::string item = text.substr(start, end - start);
        if (std::sscanf(item.c_str(), "%dx%d%c", &width, &height, &extra) != 2 || width < 8 || height < 8 ||
            width > 1024 || height > 1024)
            return false;
        sizes.emplace_back(width, height);
        start = end + 1;
    }
    return !sizes.empty();
}

bool ParseNumber(const std::string &text, int &value)
{
    char *end = nullptr;
    const long number = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || number < 0 || number > 1000000)
        return false;
    value = static_cast<int>(number);
    return true;
}

int Fail(const std::string &message)
{
    std::fprintf(stderr, "quillon-cards: %s\n", message.c_str());
    return 1;
}

// Shared by "default" and "folder": one face sheet (with backs and symbols) per size.
template <typename Source>
int WriteCardSet(const Options &options, Source &&picturesAt, int defaultType)
{
    const auto output = options.values.find("-o");
    if (output == options.values.end())
        return Fail("no output file (-o FILE)");
    std::vector<QSize> sizes;
    const auto sizeList = options.values.find("--sizes");
    if (!ParseSizes(sizeList == options.values.end() ? "150x200,120x160,90x120,71x96,53x72" : sizeList->second, sizes))
        return Fail("bad size list: give WxH,WxH,... with sides from 8 to 1024");
    kreCardSetWriter writer;
    int type = defaultType;
    if (options.values.count("--type") != 0 && !ParseNumber(options.values.at("--type"), type))
        return Fail("bad --type");
    writer.SetType(type);
    if (options.values.count("--level") != 0) {
        int level = 0;
        if (!ParseNumber(options.values.at("--level"), level))
            return Fail("bad --level");
        writer.SetLevel(level);
    }
    if (options.values.count("--name") != 0)
        writer.SetDescription(options.values.at("--name"));
    for (const QSize &size : sizes) {
        kreDeckPictures pictures;
        std::string error;
        if (!picturesAt(size, pictures, error))
            return Fail(error);
        if (!kreDeckPicturesIo::AddSize(writer, pictures))
            return Fail("the pictures do not make a card set");
    }
    if (!writer.Write(output->second.c_str()))
        return Fail("cannot write '" + output->second + "'");
    return 0;
}

int DrawDefault(const Options &options)
{
    Options named = options;
    if (named.values.count("--name") == 0)
        named.values["--name"] = "Quillon";
    // Type 1: the pictures keep their own alpha, so the pile symbols stay see-through.
    return WriteCardSet(
        named,
        [](QSize size, kreDeckPictures &pictures, std::string &) {
            pictures = kreDefaultDeck::Draw(size);
            return true;
        },
        1);
}

int ReadFolder(const Options &options)
{
    kreFolderDeck folder;
    if (options.input.empty())
        return Fail("no picture folder given");
    if (!folder.Open(options.input))
        return Fail(folder.Error());
    return WriteCardSet(
        options,
        [&folder](QSize size, kreDeckPictures &pictures, std::string &error) {
            if (folder.Read(size, pictures))
                return true;
            error = folder.Error();
            return false;
        },
        1);
}

int Export(const Options &options)
{
    std::vector<QSize> sizes;
    const auto sizeList = options.values.find("--sizes");
    if (!ParseSizes(sizeList == options.values.end() ? "150x200" : sizeList->second, sizes) || sizes.size() != 1)
        return Fail("give one size: --sizes WxH");
    if (options.input.empty())
        return Fail("no folder given");
    std::error_code error;
    std::filesystem::create_directories(options.input, error);
    const kreDeckPictures pictures = kreDefaultDeck::Draw(sizes.front());
    std::vector<std::pair<std::string, QImage>> files = {{"mask", pictures.mask}};
    for (int code = 0; code < 55; ++code)
        files.emplace_back(kreFolderDeck::FaceName(code), pictures.faces[static_cast<std::size_t>(code)]);
    for (std::size_t number = 0; number < pictures.backs.size(); ++number)
        files.emplace_back(kreFolderDeck::BackName(static_cast<int>(number)), pictures.backs[number]);
    for (std::size_t code = 0; code < pictures.symbols.size(); ++code)
        files.emplace_back(kreFolderDeck::SymbolName(static_cast<int>(code)), pictures.symbols[code]);
    for (const auto &[name, picture] : files) {
        const std::string path = (std::filesystem::path(options.input) / (name + ".png")).string();
        if (!picture.save(QString::fromStdString(path), "PNG"))
            return Fail("cannot write '" + path + "'");
    }
    return 0;
}

int Contact(const Options &options)
{
    const auto output = options.values.find("-o");
    if (options.input.empty() || output == options.values.end())
        return Fail("give a card-set file and -o PREFIX");
    std::vector<std::string> written;
    std::string error;
    if (!kreContactSheet::Write(options.input, output->second, written, error))
        return Fail(error);
    for (const std::string &path : written)
        std::printf("%s\n", path.c_str());
    return 0;
}

void PrintSizes(const char *what, const std::vector<kreCardSize> &sizes)
{
    std::printf("%s:", what);
    for (const kreCardSize &size : sizes)
        std::printf(" %dx%d", size.width, size.height);
    std::printf("\n");
}

int Info(const Options &options)
{
    kreCardSetInfo info;
    if (!info.Read(options.input.c_str()))
        return Fail("cannot read '" + options.input + "' (" + info.LastError() + ")");
    std::printf("name: %s\nlevel: %d\n", info.Name().c_str(), info.Level());
    PrintSizes("faces", info.CardSizes());
    PrintSizes("backs", info.BackSizes());
    PrintSizes("symbols", info.SymbolSizes());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (options.command == "info")
        return Info(options);
    if (options.command == "contact")
        return Contact(options);
    // Our own deck is all paths and needs no application object.
    if (options.command == "default")
        return DrawDefault(options);
    if (options.command == "export")
        return Export(options);
    if (options.command == "folder") {
        // SVG pictures may hold text, which needs the font machinery of an application; the
        // offscreen platform keeps the tool usable on build machines without a display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication application(argc, argv);
        return ReadFolder(options);
    }
    std::fputs(kUsage, stderr);
    return 2;
}
