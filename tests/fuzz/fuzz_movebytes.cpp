// Feeds arbitrary bytes to the reader of move records, the way the move part of a saved game
// reaches it: a count, then that many records. Any read outside the data, overflow, leak or
// unbounded recursion is a finding; a refused record is not. What is read must write out and
// read back to the same records.

#include "history/kreMoveBytes.h"
#include "history/kreMoveList.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    kreByteReader reader(data, size);
    std::int32_t count = 0;
    if (!reader.ReadNumber(count))
        return 0;
    // The count is outside input too; the reader stops at the first record the bytes lack.
    kreMoveList list;
    if (!kreMoveBytes::ReadMoves(reader, count, list))
        return 0;
    std::vector<std::uint8_t> written;
    if (!kreMoveBytes::WriteMoves(list, written))
        std::abort();
    kreByteReader again(written.data(), written.size());
    kreMoveList copy;
    if (!kreMoveBytes::ReadMoves(again, list.Count(), copy) || again.Left() != 0 || copy.Count() != list.Count())
        std::abort();
    for (int i = 0; i < list.Count(); ++i) {
        if (!(*copy.At(i) == *list.At(i)))
            std::abort();
    }
    return 0;
}
