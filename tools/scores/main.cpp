// quillon-scores: the high-score service. Reads its options, opens the database, listens,
// and serves until it is stopped.

#include "kreScoreService.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    kreScoreServiceOptions options;
    QString error;
    if (!options.Parse(arguments, error)) {
        std::fprintf(stderr, "quillon-scores: %s\n%s", qPrintable(error), kreScoreServiceOptions::Usage());
        return 2;
    }
    if (options.help) {
        std::fputs(kreScoreServiceOptions::Usage(), stdout);
        return 0;
    }
    kreScoreService service;
    if (!service.Start(options, error)) {
        std::fprintf(stderr, "quillon-scores: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("quillon-scores: listening on %s:%u (%s, %d threads)\n", qPrintable(options.address.toString()),
                static_cast<unsigned>(service.Port()), options.certificateFile.isEmpty() ? "http" : "https",
                service.Threads());
    std::fflush(stdout);
    return QCoreApplication::exec();
}
