// Feeds arbitrary bytes to the card-set reader the way a card-set file reaches it: the file's
// info (sizes without decoding), then the faces, backs and symbols of its first sizes, the
// mask's transparency and the turned faces. A refused file is fine; a read outside a sheet,
// an overflow, a leak or a loaded set that breaks its own promises is a finding.

#include "kreCardBacks.h"
#include "kreCardSet.h"
#include "kreCardSetInfo.h"
#include "kreCardSymbols.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

// The reader works on files, so every input goes through one scratch file of this process.
const std::string &ScratchPath()
{
    static const std::string path = "/tmp/quillon-fuzz-cardset-" + std::to_string(::getpid()) + ".cards";
    return path;
}

bool WriteScratch(const std::uint8_t *data, std::size_t size)
{
    std::FILE *file = std::fopen(ScratchPath().c_str(), "wb");
    if (file == nullptr)
        return false;
    const bool ok = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && ok;
}

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// Reads every pixel, so a picture that reaches past its sheet shows up as a bad read.
unsigned Touch(const clImage *image)
{
    Check(image != nullptr);
    unsigned sum = 0;
    for (int y = 0; y < image->Height(); ++y)
        for (int x = 0; x < image->Width(); ++x)
            sum += image->GetPixel(x, y).a;
    return sum;
}

unsigned ReadFaces(const char *path, int index)
{
    kreCardSet faces;
    if (!faces.Load(path, index)) {
        Check(!faces.IsLoaded() && faces.Count() == 0 && faces.Face(0) == nullptr);
        return 0;
    }
    Check(faces.Count() >= kreCardSet::kFewestPictures && faces.Width() >= 1 && faces.Height() >= 1);
    unsigned sum = Touch(faces.Mask());
    for (int code = 0; code < kreCardSet::kFaces; ++code)
        sum += Touch(faces.Face(code));
    if (faces.Width() * faces.Height() <= 4096)
        sum += Touch(faces.TurnedFace(54));
    kreCardBacks backs;
    if (backs.Load(path, index)) {
        Check(backs.Count() >= 1);
        if (backs.Size() == faces.Size())
            backs.CopyMask(faces);
        sum += Touch(backs.Back(backs.Count() - 1));
    }
    kreCardSymbols symbols;
    if (symbols.Load(path, index))
        sum += Touch(symbols.Symbol(0));
    return sum;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (!WriteScratch(data, size))
        return 0;
    const char *path = ScratchPath().c_str();
    kreCardSetInfo info;
    if (info.Read(path))
        Check(info.Name().size() <= kreCardSetInfo::kMaxName);
    unsigned sum = ReadFaces(path, 0) + ReadFaces(path, 1);
    static volatile unsigned sink;
    sink = sum;
    return 0;
}
