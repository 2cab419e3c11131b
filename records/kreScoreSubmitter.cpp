#include "kreScoreSubmitter.h"

#include <QThread>

#include <memory>

namespace kreScoreSubmitter {

void Start(kreHighScores::Request request, QObject *context, Callback done)
{
    // The worker writes the result before the thread finishes; the connection to the context
    // delivers it on the context's thread and disappears with the context.
    auto result = std::make_shared<kreHighScores::Result>();
    QThread *worker = QThread::create([request = std::move(request), result]() { *result = kreHighScores::Submit(request); });
    QObject::connect(worker, &QThread::finished, context, [result, done = std::move(done)]() { done(*result); },
                     Qt::QueuedConnection);
    QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

} // namespace kreScoreSubmitter
