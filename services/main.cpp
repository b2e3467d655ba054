/*
 * Runs all the services in one process until a signal asks it to end. Signal handling is set up
 * first, then the services start, and only then is their address printed. Whatever fails on the
 * way is thrown up to main(), which prints it and returns a failure.
 */
#include "platform/base/quit_signals.h"
#include "platform/base/settings_file.h"
#include "services/local_services.h"

#include <QCommandLineParser>
#include <QStandardPaths>

#include <poll.h>

#include <cerrno>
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
    // Ends the process itself after --help or an unknown option.
    parser.process(application);
    if (!parser.positionalArguments().isEmpty())
        throw Error("Unexpected argument " + parser.positionalArguments().constFirst());

    bool isPort = false;
    // toUShort() sets `isPort` to false for text and for numbers out of range, such as 70000.
    services::Options options{.dataDir = parser.value(dataDir),
                              .port = parser.value(port).toUShort(&isPort)};
    if (!isPort)
        throw Error("The port must be a number from 0 to 65535");
    if (parser.isSet(settings))
        options.settings = ReadSettingsFile(parser.value(settings));
    return options;
}

/// How long the services may take to close once a signal has asked them to.
constexpr std::chrono::seconds kCloseGrace{10};

/// Until a signal asks the services to end.
void WaitUntilAsked() {
    pollfd asked{.fd = QuitSignals::Asked(), .events = POLLIN, .revents = 0};
    // A signal can interrupt poll() before the descriptor is readable, so that case waits again.
    while (::poll(&asked, 1, -1) < 0 && errno == EINTR) {
    }
}

} // namespace

int main(int argc, char** argv) try {
    QuitSignals::Handle(kCloseGrace);
    const QCoreApplication application(argc, argv);
    // Declared after `application`, so it is destroyed first, while the application still exists.
    const services::LocalServices services(ParseCommandLine(application));
    // A signal that comes once they have started, as they say so included, closes them.
    QuitSignals::Running();
    std::printf("Listening on %s\n", qUtf8Printable(services.Url()));
    // Output to a pipe is buffered, and a program waiting there for this line would not see it
    // without the flush.
    std::fflush(stdout);
    WaitUntilAsked();
    QuitSignals::Ending();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "vela-services: %s\n", error.what());
    return EXIT_FAILURE;
}
