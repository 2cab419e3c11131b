#pragma once
// Runs a high-score submission on a worker thread so a window stays responsive, and hands the
// result back on the thread of a context object (the dialog):
//
//   kreScoreSubmitter::Start(kreHighScores::RequestFor(settings, records), dialog,
//                            [dialog](const kreHighScores::Result &result) { ... });
//
// The callback runs through the context's event loop; when the context is destroyed before
// the post ends, the callback is dropped. The request is copied: the worker shares nothing
// with the window.

#include "kreHighScores.h"

#include <functional>

class QObject;

namespace kreScoreSubmitter {

using Callback = std::function<void(const kreHighScores::Result &)>;

void Start(kreHighScores::Request request, QObject *context, Callback done);

} // namespace kreScoreSubmitter
