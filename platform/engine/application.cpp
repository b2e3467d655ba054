#include "platform/engine/application.h"

#include "platform/base/files.h"
#include "platform/base/settings_file.h"
#include "platform/base/storage_fault.h"
#include "platform/engine/assets.h"
#include "platform/engine/engine_settings.h"
#include "platform/engine/localization.h"
#include "platform/engine/scene/stage.h"
#include "platform/engine/storage/save_store.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QStorageInfo>

#include <sys/eventfd.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace zemko {
namespace {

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

// A soft limit of 1,024 open files is soon reached by the local services, which take one for
// each connection. Raising it to the hard limit needs no privilege; everything here waits with
// poll(), which has no limit of its own on the numbers.
void AllowAllOpenFiles() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == files.rlim_max)
        return;
    files.rlim_cur = files.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &files) != 0)
        std::perror("Cannot raise the limit of open files");
}

enum class FolderLock { Held, Unwritable, InUse };

/// Anything but Held is told once there is a window to tell it in.
FolderLock LockDataFolder(QLockFile& lock, const QString& dataDir) {
    // Only a lock whose process has ended is stale, however old it is.
    lock.setStaleLockTime(0);
    if (!QDir().mkpath(dataDir) || (!lock.tryLock() && lock.error() != QLockFile::LockFailedError))
        return FolderLock::Unwritable;
    return lock.isLocked() ? FolderLock::Held : FolderLock::InUse;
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

/// Reads every setting that the overlay names, in a run of its own that writes nothing, so that a
/// mistake in it stops the app before there is a data folder, a lock or a save store.
void CheckSettingsFirst(RuntimeOptions options, const ApplicationInfo& info) {
    options.readOnly = true;
    Runtime checking(std::move(options));
    if (info.addSettingsTypes)
        info.addSettingsTypes(checking.Get<Assets::SettingsTypes>());
    Assets::CheckSettings();
}

/// Why a data folder that could not be locked cannot be written, as the kind of its texts.
QString WhyUnwritable(QString folder) {
    // Room for a lock file and a few pages of the save store.
    constexpr qint64 kAlmostFull = 64 * 1024;
    while (!QFileInfo::exists(folder) && folder != QDir(folder).absoluteFilePath(".."))
        folder = QDir(folder).absoluteFilePath("..");
    const QStorageInfo disk(folder);
    return disk.isValid() && !disk.isReadOnly() && disk.bytesAvailable() < kAlmostFull
               ? "FULL"
               : "READ_ONLY";
}

/// Tells on standard error, and in a window for a person who started the app from a menu, why the
/// saved data at `place` cannot be used; `kind` names the texts that say so. Nothing there is
/// changed. Returns the exit code.
int ShowSaveFault(const QString& kind, const QString& reason, const QString& place,
                  const ApplicationInfo& info) {
    Localization& texts = Localization::Ins();
    const QString told = texts.Translate("TXT_STORAGE_FAULT_" + kind);
    const QString advice = texts.Translate("TXT_STORAGE_FAULT_" + kind + "_ADVICE");
    const QString shownPlace = QDir::toNativeSeparators(QFileInfo(place).absoluteFilePath());
    std::fprintf(stderr, "%s: %s\n%s %s\n%s\n", qUtf8Printable(info.name), qUtf8Printable(reason),
                 qUtf8Printable(told), qUtf8Printable(shownPlace), qUtf8Printable(advice));
    const QString heading =
        kind == "IN_USE" ? "TXT_STORAGE_FAULT_IN_USE_TITLE" : "TXT_STORAGE_FAULT_TITLE";
    Stage::Ins().OpenWindow("StorageFault", {{"heading", texts.Translate(heading)},
                                             {"explanation", told},
                                             {"place", shownPlace},
                                             {"advice", advice}});
    Log::Info("The saved data cannot be used, and this was shown: " + told);
    QGuiApplication::exec();
    return EXIT_FAILURE;
}

} // namespace

int RunApplication(int argc, char** argv, const ApplicationInfo& info) try {
    AllowAllOpenFiles();
    QCoreApplication::setApplicationName(info.name);
    QCoreApplication::setApplicationVersion(EngineSettings::Version());
    RuntimeOptions options = ParseCommandLine(argc, argv, info);
    RequireDisplay();
    CheckSettingsFirst(options, info);

    QLockFile lock(options.dataDir + "/instance.lock");
    const FolderLock locked = LockDataFolder(lock, options.dataDir);
    // A folder that another instance holds is not written either, though it could be.
    options.readOnly = locked != FolderLock::Held;

    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationDisplayName(info.displayName);
    QuitOnSignals(application);

    const Runtime runtime(std::move(options));
    const QString folder = runtime.DataPath({}).chopped(1);
    if (locked == FolderLock::Unwritable)
        return ShowSaveFault(WhyUnwritable(folder), "Cannot write to the data folder " + folder,
                             folder, info);
    if (locked == FolderLock::InUse)
        return ShowSaveFault("IN_USE",
                             QString("Another instance is using the data folder %1. Close it, or "
                                     "choose another folder with --data-dir.")
                                 .arg(folder),
                             folder, info);
    // Opened now, so that a damaged file is told of in place of the app, not in the middle of it.
    // The app's start opens the rest of what it keeps before its window.
    try {
        try {
            SaveStore::Ins();
        } catch (const DatabaseError& error) {
            throw StorageFault(error, runtime.DataPath("save.db"));
        }
        info.start();
    } catch (const StorageFault& fault) {
        return ShowSaveFault(fault.kind, fault.Message(), fault.place, info);
    }
    return QGuiApplication::exec();
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(info.name), error.what());
    return EXIT_FAILURE;
}

} // namespace zemko
