#include "platform/engine/application.h"

#include "platform/base/files.h"
#include "platform/engine/assets.h"
#include "platform/engine/engine_settings.h"
#include "platform/engine/storage/save_store.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <sys/eventfd.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace zemko {
namespace {

QJsonObject ReadSettingsFile(const QString& path) {
    try {
        const QJsonValue settings = Json::Parse(Files::Read(path));
        if (!settings.isObject())
            throw Json::ParseError("expected an object with one member per settings type");
        return settings.toObject();
    } catch (const Json::ParseError& error) {
        throw Error(path + ": " + error.Message());
    }
}

RuntimeOptions ParseCommandLine(int argc, char** argv, const ApplicationInfo& info) {
    // Not the GUI application yet, so that --help and --version need no display.
    const QCoreApplication application(argc, argv);
    const QCommandLineOption dataDir("data-dir", "Keep all user data in <folder>.", "folder");
    const QCommandLineOption settings(
        "settings", "Lay <file>, {\"<TypeName>\": {...}}, over the built-in settings.", "file");
    QCommandLineParser parser;
    parser.setApplicationDescription(info.description);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({dataDir, settings});
    parser.process(application);
    if (!parser.positionalArguments().isEmpty())
        throw Error("Unexpected argument " + parser.positionalArguments().constFirst());

    RuntimeOptions options{.dataDir = parser.value(dataDir),
                           .customDataDir = parser.isSet(dataDir),
                           .assetRoots = info.assetRoots};
    if (!options.customDataDir)
        options.dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (parser.isSet(settings)) {
        options.settingsName = parser.value(settings);
        options.settings = ReadSettingsFile(options.settingsName);
    }
    return options;
}

void RequireDisplay() {
    const auto variables = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    if (std::ranges::all_of(variables, qEnvironmentVariableIsEmpty))
        throw Error(
            "There is no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

void LockDataFolder(QLockFile& lock, const QString& dataDir) {
    // Only a lock whose process has ended is stale, however old it is.
    lock.setStaleLockTime(0);
    if (!QDir().mkpath(dataDir) || (!lock.tryLock() && lock.error() != QLockFile::LockFailedError))
        throw Error("Cannot write to the data folder " + dataDir);
    if (!lock.isLocked())
        throw Error(QString("Another instance is using the data folder %1. Close it, or choose "
                            "another folder with --data-dir.")
                        .arg(dataDir));
}

// A signal handler may do next to nothing, so it only wakes the event loop.
void QuitOnSignals(QCoreApplication& application) {
    static const int wakeUp = eventfd(0, EFD_CLOEXEC);
    auto* notifier = new QSocketNotifier(wakeUp, QSocketNotifier::Read, &application);
    QObject::connect(notifier, &QSocketNotifier::activated, [notifier] {
        notifier->setEnabled(false);
        QCoreApplication::exit(0);
    });
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { eventfd_write(wakeUp, 1); });
}

} // namespace

int RunApplication(int argc, char** argv, const ApplicationInfo& info) try {
    QCoreApplication::setApplicationName(info.name);
    QCoreApplication::setApplicationVersion(EngineSettings::Version());
    RuntimeOptions options = ParseCommandLine(argc, argv, info);
    RequireDisplay();

    QLockFile lock(options.dataDir + "/instance.lock");
    LockDataFolder(lock, options.dataDir);

    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationDisplayName(info.displayName);
    QuitOnSignals(application);

    const Runtime runtime(std::move(options));
    Assets::CheckSettings();
    // Opened now, so that a damaged file is reported before there is a window.
    try {
        SaveStore::Ins();
    } catch (const DatabaseError& error) {
        throw Error(error.Message() +
                    "\nThe saved data cannot be read, and was left as it is. Move the file away to "
                    "start afresh, or choose another folder with --data-dir.");
    }
    info.start();
    return QGuiApplication::exec();
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(info.name), error.what());
    return EXIT_FAILURE;
}

} // namespace zemko
