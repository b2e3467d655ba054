#include "platform/engine/application.h"

#include "platform/base/files.h"
#include "platform/base/quit_signals.h"
#include "platform/base/settings_file.h"
#include "platform/base/storage_fault.h"
#include "platform/engine/assets.h"
#include "platform/engine/engine_settings.h"
#include "platform/engine/localization.h"
#include "platform/engine/scene/stage.h"
#include "platform/engine/storage/preferences.h"
#include "platform/engine/storage/save_store.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QStorageInfo>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace zemko {
namespace {

/// How a script that starts the program says the command was typed, for the usage alone: the
/// program keeps its own name, which the process list and the window show.
constexpr char kTypedCommand[] = "VELA_COMMAND";
/// And the options that the script takes itself before the program's, a line each: the name, a
/// tab and what it does. The usage names them among the program's own.
constexpr char kCommandOptions[] = "VELA_COMMAND_OPTIONS";

/// Takes what the script that starts the program has said of itself out of the environment, so
/// that nothing the program starts sees it.
QByteArray TakeEnvironment(const char* name) {
    QByteArray value = qgetenv(name);
    qunsetenv(name);
    return value;
}

RuntimeOptions ParseCommandLine(int argc, char** argv, const ApplicationInfo& info) {
    QByteArray typed = TakeEnvironment(kTypedCommand);
    const QString commandOptions = QString::fromLocal8Bit(TakeEnvironment(kCommandOptions));
    std::vector<char*> arguments(argv, argv + argc + 1);
    if (!typed.isEmpty())
        arguments[0] = typed.data();
    // Not the GUI application yet, so that --help and --version need no display.
    const QCoreApplication application(argc, arguments.data());
    const QCommandLineOption dataDir("data-dir", "Keep all user data in <folder>.", "folder");
    const QCommandLineOption settings(
        "settings", "Lay <file>, {\"<TypeName>\": {...}}, over the built-in settings.", "file");
    QCommandLineParser parser;
    parser.setApplicationDescription(info.description);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({dataDir, settings});
    QStringList scriptOptions;
    for (const QString& line : commandOptions.split('\n', Qt::SkipEmptyParts)) {
        QString name = line.section('\t', 0, 0);
        while (name.startsWith('-'))
            name.remove(0, 1);
        parser.addOption({name, line.section('\t', 1)});
        scriptOptions << name;
    }

    const QString command = application.arguments().constFirst();
    const auto usageError = [&](const QString& what) {
        return Error(QString("%1. Try '%2 --help' for the options.").arg(what, command));
    };
    if (!parser.parse(application.arguments())) {
        QString why = parser.errorText();
        if (why.endsWith('.'))
            why.chop(1);
        throw usageError(why);
    }
    // Ends the program on --help, --help-all or --version.
    parser.process(application);
    for (const QString& name : scriptOptions) {
        if (parser.isSet(name))
            throw usageError(QString("'--%1' comes before the other options").arg(name));
    }
    if (!parser.positionalArguments().isEmpty())
        throw usageError("Unexpected argument " + parser.positionalArguments().constFirst());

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

/// The instance's lock, which is taken before anything else is written.
constexpr char kInstanceLock[] = "instance.lock";

/// Why the data folder cannot be used, looked at before anything is written there (see
/// StoreNames::DataFolderUnusable), as the kind of its texts and the place. What is refused is
/// left as it is.
std::optional<StorageFault> RefuseDataFolder(const QString& dataDir, const DataNames& names) {
    if (const std::optional<StoreNames::Unusable> unusable =
            StoreNames::DataFolderUnusable(dataDir, EngineDataNames() + names))
        return StorageFault(unusable->Kind(), unusable->path, unusable->Message());
    return std::nullopt;
}

enum class FolderLock { Held, Unwritable, InUse };

/// Anything but Held is told once there is a window to tell it in.
FolderLock LockDataFolder(QLockFile& lock, const QString& dataDir) {
    // The folder, and the lock in it, are the user's alone from the start.
    const Files::PrivateCreation creating;
    // Only a lock whose process has ended is stale, however old it is.
    lock.setStaleLockTime(0);
    try {
        Files::MakeFolders(dataDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    } catch (const Error&) {
        return FolderLock::Unwritable;
    }
    if (!lock.tryLock() && lock.error() != QLockFile::LockFailedError)
        return FolderLock::Unwritable;
    return lock.isLocked() ? FolderLock::Held : FolderLock::InUse;
}

// A signal only wakes the event loop, which quits as the app's own controls do.
void QuitOnSignals(QCoreApplication& application) {
    auto* notifier = new QSocketNotifier(QuitSignals::Asked(), QSocketNotifier::Read, &application);
    QObject::connect(notifier, &QSocketNotifier::activated, [notifier] {
        notifier->setEnabled(false);
        Runtime::Current().Quit();
    });
}

/// Runs the event loop until it is told to quit, and returns its exit code; at once where the
/// program quit before it.
int Loop(const Runtime& runtime) {
    if (const std::optional<int> status = runtime.QuitStatus())
        return *status;
    // What a signal writes from here on waits in the descriptor until the loop reads it.
    QuitSignals::Running();
    const int code = QGuiApplication::exec();
    QuitSignals::Ending();
    return code;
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
    // Nothing from here on waits on the disk: a signal waits for the window's loop, which ends
    // with the start's failure, even when it comes as the window is shown.
    QuitSignals::Running();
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
    // Whether it is closed, quit or ended by a signal, nothing is written, and the start failed.
    Loop(Runtime::Current());
    return EXIT_FAILURE;
}

} // namespace

DataNames EngineDataNames() {
    // SQLite, QSettings and QLockFile would open what a link at one of these leads to, write into
    // another's file through a second hard link, play another's journal back into the save, and
    // wait on a FIFO for a writer.
    return StoreNames::Lock(kInstanceLock) + StoreNames::Database(SaveStore::kFile) +
           StoreNames::Settings(Preferences::kFile);
}

int RunApplication(int argc, char** argv, const ApplicationInfo& info) try {
    QuitSignals::Handle(kQuitGrace);
    AllowAllOpenFiles();
    QCoreApplication::setApplicationName(info.name);
    QCoreApplication::setApplicationVersion(EngineSettings::Version());
    RuntimeOptions options = ParseCommandLine(argc, argv, info);
    RequireDisplay();
    CheckSettingsFirst(options, info);

    const std::optional<StorageFault> refused = RefuseDataFolder(options.dataDir, info.dataNames);
    QLockFile lock(options.dataDir + '/' + kInstanceLock);
    const FolderLock locked =
        refused ? FolderLock::Unwritable : LockDataFolder(lock, options.dataDir);
    // A folder that another instance holds is not written either, though it could be.
    options.readOnly = locked != FolderLock::Held;

    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationDisplayName(info.displayName);
    QuitOnSignals(application);

    Runtime runtime(std::move(options));
    runtime.EndLoopOnQuit();
    // Registered first, so that it holds before anything saves.
    runtime.quitting.Add(nullptr, QuitSignals::Ending);
    const QString folder = runtime.DataPath({}).chopped(1);
    if (refused)
        return ShowSaveFault(refused->kind, refused->Message(), refused->place, info);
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
            throw StorageFault(error, runtime.DataPath(SaveStore::kFile));
        }
        info.start();
    } catch (const StorageFault& fault) {
        return ShowSaveFault(fault.kind, fault.Message(), fault.place, info);
    }
    return Loop(runtime);
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(info.name), error.what());
    return EXIT_FAILURE;
}

} // namespace zemko
