#include "platform/base/settings_file.h"
#include "services/local_services.h"

#include <QCommandLineParser>
#include <QStandardPaths>

#include <csignal>
#include <cstdio>

using namespace zemko;

namespace {

services::Options ParseCommandLine(const QCoreApplication& application) {
    const QCommandLineOption port("port", "Listen on 127.0.0.1:<port>; a free one by default.",
                                  "port", "0");
    const QCommandLineOption dataDir(
        "data-dir", "Keep all data in <folder>.", "folder",
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QCommandLineOption settings(
        "settings", "Lay <file>, {\"<TypeName>\": {...}}, over the built-in settings.", "file");
    QCommandLineParser parser;
    parser.setApplicationDescription("Every server that Vela talks to, on this machine.");
    parser.addHelpOption();
    parser.addOptions({port, dataDir, settings});
    parser.process(application);
    if (!parser.positionalArguments().isEmpty())
        throw Error("Unexpected argument " + parser.positionalArguments().constFirst());

    bool isPort = false;
    services::Options options{.dataDir = parser.value(dataDir),
                              .port = parser.value(port).toUShort(&isPort)};
    if (!isPort)
        throw Error("The port must be a number from 0 to 65535");
    if (parser.isSet(settings))
        options.settings = ReadSettingsFile(parser.value(settings));
    return options;
}

} // namespace

int main(int argc, char** argv) try {
    // Blocked before any thread starts, so that only sigwait() sees them.
    sigset_t quitSignals;
    sigemptyset(&quitSignals);
    sigaddset(&quitSignals, SIGINT);
    sigaddset(&quitSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &quitSignals, nullptr);

    const QCoreApplication application(argc, argv);
    const services::LocalServices services(ParseCommandLine(application));
    std::printf("Listening on %s\n", qUtf8Printable(services.Url()));
    std::fflush(stdout);

    int received = 0;
    return sigwait(&quitSignals, &received);
} catch (const std::exception& error) {
    std::fprintf(stderr, "vela-services: %s\n", error.what());
    return EXIT_FAILURE;
}
