// Feeds arbitrary bytes to the saved-game reader as if they were a file. Any read outside the
// data, overflow, leak or runaway allocation is a finding; a refused file is not. A file that
// is accepted must write out and read back to the same game, history and snapshot.

#include "kreSavedGame.h"

#include "history/kreMoveList.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

bool SameList(const kreMoveList &a, const kreMoveList &b)
{
    if (a.Count() != b.Count() || a.Position() != b.Position())
        return false;
    for (int i = 0; i < a.Count(); ++i) {
        if (!(*a.At(i) == *b.At(i)))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::vector<std::uint8_t> bytes(data, data + size);
    auto history = std::make_unique<kreMoveList>();
    kreSavedGame saved(*history);
    if (!saved.Decode(bytes))
        return 0;
    std::unique_ptr<kreMoveList> snapshot;
    if (saved.HasSnapshot()) {
        snapshot = std::make_unique<kreMoveList>();
        if (!saved.CopySnapshotTo(*snapshot))
            std::abort();
    }
    saved.SetSnapshot(snapshot.get());
    std::vector<std::uint8_t> written;
    if (!saved.Encode(written))
        std::abort();
    auto again = std::make_unique<kreMoveList>();
    kreSavedGame reread(*again);
    if (!reread.Decode(written) || reread.name != saved.name || reread.gameNumber != saved.gameNumber ||
        reread.clock != saved.clock || !SameList(*again, *history) || reread.HasSnapshot() != saved.HasSnapshot())
        std::abort();
    if (snapshot) {
        kreMoveList copy;
        if (!reread.CopySnapshotTo(copy) || !SameList(copy, *snapshot))
            std::abort();
    }
    return 0;
}
