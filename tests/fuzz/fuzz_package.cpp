// Feeds arbitrary bytes to the package reader the way a card-set file reaches it: open, count
// and locate chunks, read numbers and whole chunks. A refused file is fine; a read outside the
// file, an overflow, a negative size, a leak or a broken invariant is a finding.

#include "clChunk.h"
#include "clFile.h"
#include "clMemory.h"
#include "clPackage.h"
#include "clPackageReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

// The reader works on files, so every input goes through one scratch file of this process,
// in memory when the system offers a memory file system.
const std::string &ScratchPath()
{
    struct Scratch {
        std::string path = std::string(::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") +
                           "/quillon-fuzz-package-" + std::to_string(::getpid()) + ".cards";
        ~Scratch() { std::remove(path.c_str()); }
    };
    static const Scratch scratch;
    return scratch.path;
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

void ReadChunk(clPackage &package, clChunk &chunk, std::int32_t fileSize)
{
    Check(chunk.Remaining() >= 0 && chunk.Remaining() <= fileSize);
    std::int32_t number = 0;
    for (int i = 0; i < 4 && chunk.ReadNumber(number); ++i)
        Check(chunk.Remaining() >= 0);
    const std::int32_t rest = chunk.Remaining();
    auto block = package.AllocChunk(chunk);
    Check(block == nullptr || (block->Size() == rest && chunk.Remaining() == 0));
    Check(!chunk.ReadNumber(number) || block == nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (!WriteScratch(data, size))
        return 0;

    clFile file;
    if (file.Open(ScratchPath().c_str())) {
        auto all = file.ReadAll();
        Check(all != nullptr && all->Size() == static_cast<std::int32_t>(size) + 1 && all->Data()[size] == 0);
    }

    clPackageReader reader;
    if (!reader.Open(ScratchPath().c_str()))
        return 0;
    clPackage &package = *reader.Package();
    clChunk &chunk = reader.Chunk();
    const auto fileSize = static_cast<std::int32_t>(size);
    Check(package.BodyStart() == clPackage::kHeaderSize && package.BodyEnd() <= fileSize);

    // The ids of the card sets, plus the id of the first chunk whatever it is.
    std::uint32_t ids[] = {clChunkId("CARD"), clChunkId("BACK"), clChunkId("SYMB"), clChunkId("TYPE"),
                           clChunkId("DESC"), clChunkId("LEVL"), kChunkVersion,     0};
    std::int32_t first = 0;
    if (package.BodyEnd() > package.BodyStart() && package.Rewind() && package.ReadNumber(first))
        ids[7] = static_cast<std::uint32_t>(first);
    for (std::uint32_t id : ids) {
        const std::int32_t count = chunk.CountChunks(id);
        Check(count >= 0 && count <= fileSize / clPackage::kHeaderSize);
        for (std::int32_t index = 0; index < count && index < 32; ++index) {
            Check(chunk.LocateChunk(id, index));
            ReadChunk(package, chunk, fileSize);
        }
        Check(!chunk.LocateChunk(id, count));
    }
    return 0;
}
