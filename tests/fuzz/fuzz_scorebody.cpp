// Feeds arbitrary bytes to the score service's submission reader, sealed and as they come.
// Any read outside the data, overflow or leak is a finding; a refused body is not. A body that
// is read must write out and read back to the same submission.

#include "kreScoreBody.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    const kreScoreKeys keys = kreScoreKeys::Defaults();
    std::string plain;
    kreScoreBody::Open(bytes, keys, plain);
    // The bytes as plain text too, so the parser sees them without the scrambling in between.
    for (const std::string &text : {plain, bytes}) {
        kreScoreSubmission submission;
        std::string reason;
        if (!kreScoreBody::Parse(text, 1000, submission, reason))
            continue;
        kreScoreSubmission again;
        std::string resealed;
        if (!kreScoreBody::Open(kreScoreBody::Seal(kreScoreBody::Format(submission.sender, submission.records), keys),
                                keys, resealed) ||
            !kreScoreBody::Parse(resealed, 1000, again, reason) || again.records != submission.records ||
            again.sender.name != submission.sender.name || again.sender.email != submission.sender.email)
            std::abort();
    }
    return 0;
}
