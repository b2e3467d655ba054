#include "app/backend/records/user_chat_save_data.h"
#include "app/main/start.h"
#include "framework/data/records/user_data.h"
#include "framework/data/store/local_data.h"
#include "platform/base/database.h"
#include "platform/base/files.h"
#include "platform/engine/application.h"
#include "platform/engine/localization.h"
#include "platform/engine/scene/stage.h"
#include "platform/engine/storage/preferences.h"
#include "platform/engine/storage/save_store.h"
#include "platform/ports/cloud/cloud_auth.h"
#include "services/host/host.h"
#include "tests/support/built_program.h"
#include "tests/support/journey/journey.h"
#include "tests/support/services/services_test.h"
#include "tests/support/small_disk.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLockFile>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTcpSocket>

#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <list>

namespace vela::test {
namespace {

using testing::HasSubstr;

// What the user sees must show within 15 s, whatever is damaged: never the loading screen. A
// program built with the sanitizers runs some times slower.
#if defined(__has_feature) && __has_feature(address_sanitizer)
constexpr int kShowsWithinMs = 45'000;
#else
constexpr int kShowsWithinMs = 15'000;
#endif
// How soon SIGTERM ends it.
constexpr int kEndsWithinMs = kShowsWithinMs;
// The uid and gid of the user that the unreadable rows run as, when the tests run as root.
constexpr int kNobody = 65534;
// A user who is neither root nor the one that runs a row, who owns the data folder in a row.
constexpr int kAnotherUser = 65533;

enum class Sees { Main, SignIn, StorageWindow };

const char* NameOf(Sees sees) {
    return sees == Sees::Main     ? "the main screen"
           : sees == Sees::SignIn ? "the sign-in"
                                  : "the storage window";
}

/// Where one start of the program keeps its files.
struct Place {
    QString root;
    /// Where the config folder is, which may be on another disk.
    QString configRoot;
    QString data() const { return root + "/data"; }
    QString saveFile() const { return data() + "/save.db"; }
    QString services() const { return data() + "/services/services.db"; }
    QString preferences() const { return data() + "/preferences.ini"; }
    QString config() const { return configRoot + "/config/vela"; }
    QString keys() const {
        const QByteArray scope =
            QCryptographicHash::hash(data().toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
        return config() + "/keys/" + QString::fromLatin1(scope);
    }
    QString keyFile() const { return keys() + "/U2Vzc2lvbiBrZXk.key"; }
};

/// One kind of damage to one of the files and folders that the program reads or writes at start.
struct Row {
    const char* name;
    /// False when it cannot be done on this machine.
    std::function<bool(const Place&)> damage;
    Sees sees;
    /// In what the program tells, when given.
    const char* told = "";
    /// Run as a user that is not root, to whom a mode of 000 means something: the user that runs
    /// the tests, or, for root, another.
    bool asUser = false;
    /// Which folder is on a file system of its own, filled to the last byte once the files are
    /// laid out.
    enum class Full { None, Data, Config } full = Full::None;
    /// What else must hold afterwards.
    std::function<void(const Place&)> check = {};
    /// What must hold while the program runs, once it shows what it shows.
    std::function<void(const Place&, const QProcess&)> whileRunning = {};
    /// The data folder, and what is at its own names, belong to another user, and the program runs
    /// as the user of `asUser`.
    bool anotherOwner = false;
    /// What another user leaves in the folders, once they are the user's: done as root, and so
    /// skipped where the tests do not run as root.
    std::function<bool(const Place&)> plant = {};
};

bool Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

bool Replace(const QString& path, const QByteArray& bytes) {
    return QFile::remove(path) && Write(path, bytes);
}

bool ReplaceWithFolder(const QString& path) {
    return QFile::remove(path) && QDir().mkpath(path + "/inside");
}

bool Mode(const QString& path, mode_t mode) {
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

int ModeOf(const QString& path) {
    struct stat found {};
    return ::stat(QFile::encodeName(path).constData(), &found) == 0 ? int(found.st_mode & 07777)
                                                                    : -1;
}

/// A database of another program, which keeps a rollback journal, as SQLite does unless told
/// otherwise: the app's own database class would have switched it to a log.
bool WriteForeignDatabase(const QString& path) {
    for (const QString& name : {path, path + "-wal", path + "-shm"})
        QFile::remove(name);
    sqlite3* database = nullptr;
    const bool made = sqlite3_open(QFile::encodeName(path).constData(), &database) == SQLITE_OK &&
                      sqlite3_exec(database,
                                   "CREATE TABLE rows (name TEXT, value BLOB);"
                                   "INSERT INTO rows VALUES ('colour', 'blue');",
                                   nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(database);
    return made;
}

bool Immutable(const QString& path) {
    return QProcess::execute("chattr", {"+i", path}) == 0;
}

/// A file of the user's, outside the folders of the app.
QString UsersFile(const Place& at) {
    return at.root + "/elsewhere/mine.txt";
}

const QByteArray kUsersBytes = "[General]\nthe user's own=1\n";

/// A link at `path`, in place of whatever was there, to a file of the user's.
bool LinkToTheUsersFile(const Place& at, const QString& path) {
    return Write(UsersFile(at), kUsersBytes) && (!QFileInfo::exists(path) || QFile::remove(path)) &&
           QFile::link(UsersFile(at), path);
}

/// The user's file keeps its bytes, and the link stays a link. It is read as the test reads it,
/// not as the app does: under root it belongs to the user that runs the row.
void KeptTheUsersFile(const Place& at, const QString& link) {
    EXPECT_EQ(zemko::Files::ReadChosen(UsersFile(at), 1 << 20), kUsersBytes);
    EXPECT_TRUE(zemko::Files::IsLink(link)) << link.toStdString();
}

/// Every file and folder under `folder`, with what it holds and when it was last written.
struct Snapshot {
    struct Entry {
        QByteArray bytes;
        QDateTime written;
        int mode;
    };
    std::map<QString, Entry> entries;

    static Snapshot Of(const QString& folder) {
        Snapshot snapshot;
        for (QDirIterator it(folder,
                             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
             it.hasNext();) {
            const QFileInfo entry = it.nextFileInfo();
            QByteArray bytes;
            if (entry.isFile() && !entry.fileName().endsWith(".lock")) {
                QFile file(entry.filePath());
                if (file.open(QIODevice::ReadOnly))
                    bytes = file.readAll();
            }
            snapshot.entries[entry.filePath()] = {bytes, entry.lastModified(),
                                                  ModeOf(entry.filePath())};
        }
        return snapshot;
    }
};

/// Whether `bytes` are still in a file of `path`'s folder, under its name or set aside beside it.
bool FoundBeside(const QString& path, const QByteArray& bytes) {
    const QDir folder = QFileInfo(path).dir();
    for (const QString& name : folder.entryList({QFileInfo(path).fileName() + "*"}, QDir::Files)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly) && file.readAll() == bytes)
            return true;
    }
    return false;
}

/// The built program, started on a guest's saved session with one file or folder damaged. Each row
/// says what the user sees within 15 s, and that nothing that could be read was written over.
class StartFaultsProgram : public zemko::test::ServicesTest {
protected:
    void SetUp() override {
        zemko::test::ServicesTest::SetUp();
        SignInAnonymously();
        Await(zemko::CloudAuth::Ins().IdToken(true));
        StopRuntime();
        EndServices();
        keyFile = zemko::Files::Read(secretsDir.filePath("U2Vzc2lvbiBrZXk.key"));
        // Others pass through to the rows' folders, which belong to whoever runs each row.
        ASSERT_TRUE(Mode(rows.path(), 0711));
        isRoot = ::geteuid() == 0;
        canSwitchUser = isRoot && QProcess::execute("setpriv", {"--reuid", QString::number(kNobody),
                                                                "--regid", QString::number(kNobody),
                                                                "--clear-groups", "true"}) == 0;
    }

    /// A copy of the guest's files, for a start of its own.
    void LayOut(const Place& place) {
        QDir().mkpath(place.root);
        EXPECT_EQ(QProcess::execute("cp", {"-a", dataDir.path(), place.data()}), 0);
        EXPECT_NO_THROW(zemko::Files::Write(place.keyFile(), keyFile));
        // As the program makes them, which the rows then change.
        for (const QString& folder : {place.config(), place.config() + "/keys", place.keys()})
            EXPECT_TRUE(Mode(folder, 0700));
        QDir().mkpath(place.root + "/runtime");
        QDir().mkpath(place.root + "/home");
        zemko::Files::Write(place.root + "/settings.json",
                            R"({"GlobalConfig": {"selectedProfileId": 2}})");
    }

    void Run(const std::vector<Row>& table) {
        int index = 0;
        for (const Row& row : table) {
            SCOPED_TRACE(row.name);
            const bool switchUser = (row.asUser || row.anotherOwner) && isRoot;
            if ((row.anotherOwner || row.plant) && !isRoot) {
                std::printf("Skipped \"%s\": only root can give a folder to another user, and the "
                            "tests do not run as root here\n",
                            row.name);
                continue;
            }
            if (switchUser && !canSwitchUser) {
                std::printf("Skipped \"%s\": root reads whatever the modes say, and no other user "
                            "can run the program here\n",
                            row.name);
                continue;
            }
            std::unique_ptr<zemko::test::SmallDisk> disk;
            const QString root = rows.filePath(QString::number(++index));
            Place place{root, root};
            if (row.full != Row::Full::None) {
                disk = std::make_unique<zemko::test::SmallDisk>(8);
                if (!disk->Mounted()) {
                    std::printf("Skipped \"%s\": a tmpfs cannot be mounted here\n", row.name);
                    continue;
                }
                (row.full == Row::Full::Data ? place.root : place.configRoot) =
                    disk->FilePath("row");
            }
            LayOut(place);
            const bool damaged = row.damage(place);
            if (!damaged) {
                std::printf("Skipped \"%s\": it cannot be done on this machine\n", row.name);
                Unlock(place);
                continue;
            }
            if (switchUser)
                for (const QString& folder : {place.root, place.configRoot})
                    ASSERT_EQ(
                        QProcess::execute("chown", {"-R", QString("%1:%1").arg(kNobody), folder}),
                        0);
            if (row.anotherOwner)
                ASSERT_EQ(QProcess::execute("chown", {"-h", QString("%1:%1").arg(kAnotherUser),
                                                      place.data(), place.preferences()}),
                          0);
            if (row.plant)
                ASSERT_TRUE(row.plant(place));
            if (disk)
                disk->Fill();
            const Snapshot before = Snapshot::Of(place.root);

            const auto [sees, output] = Start(place, switchUser, row);
            Unlock(place);
            if (disk)
                disk->Free();
            EXPECT_EQ(sees, row.sees)
                << "Saw " << (sees ? NameOf(*sees) : "the loading screen") << ":\n"
                << output;
            EXPECT_THAT(output, HasSubstr(row.told));
            EXPECT_THAT(output, testing::Not(HasSubstr("The cryptography library failed")));
            Kept(before, row.sees == Sees::StorageWindow, place);
            if (row.check)
                row.check(place);
            // So that the test's folder can be removed by a user that is not root.
            QProcess::execute("chmod", {"-R", "u+rwX", root});
        }
    }

    /// Starts the program, and says what it showed first, if anything, within 15 s, and what it
    /// told until it had told `told`.
    std::pair<std::optional<Sees>, std::string> Start(const Place& place, bool asUser,
                                                      const Row& row) {
        const char* told = row.told;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_CONFIG_HOME", place.configRoot + "/config");
        environment.insert("XDG_RUNTIME_DIR", place.root + "/runtime");
        environment.insert("HOME", place.root + "/home");
        environment.remove("DBUS_SESSION_BUS_ADDRESS");
        QStringList arguments{"--data-dir", place.data(), "--settings",
                              place.root + "/settings.json"};
        QString program = QCoreApplication::applicationDirPath() + "/../vela";
        if (asUser) {
            arguments = QStringList{"--reuid",        QString::number(kNobody),
                                    "--regid",        QString::number(kNobody),
                                    "--clear-groups", "--",
                                    program} +
                        arguments;
            program = "setpriv";
        }
        QProcess running;
        running.setProcessEnvironment(environment);
        running.setProcessChannelMode(QProcess::MergedChannels);
        running.start(program, arguments);
        QByteArray output;
        std::optional<Sees> sees;
        QElapsedTimer since;
        since.start();
        while (!sees && running.state() != QProcess::NotRunning &&
               since.elapsed() < kShowsWithinMs) {
            running.waitForReadyRead(50);
            output += running.readAll();
            if (output.contains("Boot - Completed"))
                sees = Sees::Main;
            else if (output.contains("Boot - Waiting for a sign-in"))
                sees = Sees::SignIn;
            else if (output.contains("this was shown"))
                sees = Sees::StorageWindow;
        }
        // What it tells may come a moment after.
        while (!output.contains(told) && running.state() != QProcess::NotRunning &&
               since.elapsed() < kShowsWithinMs) {
            running.waitForReadyRead(50);
            output += running.readAll();
        }
        if (row.whileRunning) {
            EXPECT_EQ(running.state(), QProcess::Running);
            row.whileRunning(place, running);
        }
        // Wherever the start is.
        running.terminate();
        EXPECT_TRUE(running.waitForFinished(kEndsWithinMs)) << "SIGTERM did not end it";
        running.kill();
        running.waitForFinished(60'000);
        output += running.readAll();
        return {sees, output.toStdString()};
    }

    /// Nothing that the program could read was written over: in front of the storage window,
    /// nothing at all; otherwise no file but the saved data, which the program writes as it runs.
    static void Kept(const Snapshot& before, bool untouched, const Place& place) {
        const Snapshot after = Snapshot::Of(place.root);
        for (const auto& [path, entry] : before.entries) {
            const bool isSaved = path.contains(".db") || path.contains("preferences.ini");
            if (!untouched) {
                if (!isSaved && QFileInfo(path).isFile())
                    EXPECT_TRUE(FoundBeside(path, entry.bytes)) << path.toStdString();
                continue;
            }
            const auto found = after.entries.find(path);
            ASSERT_NE(found, after.entries.end()) << path.toStdString() << " is gone";
            EXPECT_TRUE(found->second.bytes == entry.bytes) << path.toStdString() << " was written";
            // A folder of the user's that others may write in is closed before it is looked at;
            // the rows say which of others' folders keep their modes.
            const bool closed = QFileInfo(path).isDir() && (entry.mode & 022) &&
                                found->second.mode == (entry.mode & ~077);
            if (!closed)
                EXPECT_EQ(found->second.mode, entry.mode) << path.toStdString();
            if (QFileInfo(path).isFile())
                EXPECT_EQ(found->second.written, entry.written) << path.toStdString();
        }
    }

    static void Unlock(const Place& place) {
        for (const QString& path :
             {place.data(), place.saveFile(), place.data() + "/services", place.config()})
            QProcess::execute("chattr", {"-i", path});
    }

    QByteArray keyFile;
    QTemporaryDir rows;
    bool isRoot = false;
    bool canSwitchUser = false;
};

const auto kDamagedSave = "is damaged and cannot be read";
const auto kUnwritable = "cannot be written";
const auto kCannotOpen = "cannot be opened";
const auto kKeyCannotOpen = "The key that keeps your sign-in safe cannot be read";
const auto kKeyCannotSetAside = "The key that keeps your sign-in safe is damaged";

TEST_F(StartFaultsProgram, TheSaveFileAndItsLog) {
    Run({
        {"save.db missing", [](const Place& at) { return QFile::remove(at.saveFile()); },
         Sees::SignIn},
        {"save.db empty", [](const Place& at) { return Replace(at.saveFile(), {}); }, Sees::SignIn},
        {"save.db rubbish",
         [](const Place& at) { return Replace(at.saveFile(), QByteArray(8192, '\x5a')); },
         Sees::StorageWindow, kDamagedSave},
        // Byte for byte: even its header, which says how it keeps its journal, is not written.
        {"save.db of another program, with a rollback journal",
         [](const Place& at) { return WriteForeignDatabase(at.saveFile()); }, Sees::StorageWindow,
         kDamagedSave, false, Row::Full::None,
         [](const Place& at) {
             EXPECT_EQ(zemko::Files::Read(at.saveFile()).mid(18, 2), QByteArray("\x01\x01", 2));
             EXPECT_FALSE(QFileInfo::exists(at.saveFile() + "-wal"));
         }},
        {"save.db a folder", [](const Place& at) { return ReplaceWithFolder(at.saveFile()); },
         Sees::StorageWindow},
        {"save.db unreadable", [](const Place& at) { return Mode(at.saveFile(), 0); },
         Sees::StorageWindow, kCannotOpen, true},
        {"save.db immutable", [](const Place& at) { return Immutable(at.saveFile()); },
         Sees::StorageWindow, kUnwritable},
        {"save.db-wal empty", [](const Place& at) { return Write(at.saveFile() + "-wal", {}); },
         Sees::Main},
        {"save.db-wal rubbish",
         [](const Place& at) { return Write(at.saveFile() + "-wal", QByteArray(4096, '\x5a')); },
         Sees::Main},
        {"save.db-wal a folder",
         [](const Place& at) { return QDir().mkpath(at.saveFile() + "-wal/inside"); },
         Sees::StorageWindow},
        {"save.db-wal unreadable",
         [](const Place& at) {
             return Write(at.saveFile() + "-wal", {}) && Mode(at.saveFile() + "-wal", 0);
         },
         Sees::StorageWindow, "", true},
    });
}

TEST_F(StartFaultsProgram, TheLocalServicesData) {
    const auto cutShort = [](const Place& at) {
        const QByteArray bytes = zemko::Files::Read(at.services());
        return Replace(at.services(), bytes.left(bytes.size() / 2));
    };
    Run({
        {"services.db missing", [](const Place& at) { return QFile::remove(at.services()); },
         Sees::SignIn},
        {"services.db zeroed",
         [](const Place& at) {
             return Replace(at.services(),
                            QByteArray(zemko::Files::Read(at.services()).size(), '\0'));
         },
         Sees::StorageWindow, kDamagedSave},
        {"services.db rubbish",
         [](const Place& at) { return Replace(at.services(), QByteArray(8192, '\x5a')); },
         Sees::StorageWindow, kDamagedSave},
        {"services.db cut short", cutShort, Sees::StorageWindow, kDamagedSave},
        {"services.db a folder", [](const Place& at) { return ReplaceWithFolder(at.services()); },
         Sees::StorageWindow},
        {"services.db unreadable", [](const Place& at) { return Mode(at.services(), 0); },
         Sees::StorageWindow, kCannotOpen, true},
        {"services.db in an immutable folder",
         [](const Place& at) { return Immutable(at.data() + "/services"); }, Sees::StorageWindow,
         kUnwritable},
        // Byte for byte, as another program's save.db.
        {"services.db of another program, with a rollback journal",
         [](const Place& at) { return WriteForeignDatabase(at.services()); }, Sees::StorageWindow,
         kDamagedSave, false, Row::Full::None,
         [](const Place& at) {
             EXPECT_EQ(zemko::Files::Read(at.services()).mid(18, 2), QByteArray("\x01\x01", 2));
             EXPECT_FALSE(QFileInfo::exists(at.services() + "-wal"));
         }},
    });
}

const auto kPreferencesSetAside =
    "Notice: Settings could not be read whole: what was there is kept as preferences.ini.damaged";
constexpr qint64 kSparseBytes = qint64(4) << 30;

TEST_F(StartFaultsProgram, ThePreferencesAndTheDataFolder) {
    Run({
        {"preferences.ini missing",
         [](const Place& at) {
             return !QFile::exists(at.preferences()) || QFile::remove(at.preferences());
         },
         Sees::Main},
        {"preferences.ini empty", [](const Place& at) { return Write(at.preferences(), {}); },
         Sees::Main},
        {"preferences.ini rubbish",
         [](const Place& at) { return Write(at.preferences(), "\xff\xfe\n[\x01"); }, Sees::Main,
         kPreferencesSetAside},
        {"preferences.ini a folder",
         [](const Place& at) {
             QFile::remove(at.preferences());
             return QDir().mkpath(at.preferences() + "/inside");
         },
         Sees::Main, kPreferencesSetAside, false, Row::Full::None,
         [](const Place& at) {
             EXPECT_TRUE(QFileInfo(at.preferences() + ".damaged/inside").isDir());
             EXPECT_TRUE(QFileInfo(at.preferences()).isFile()) << "The settings are kept";
         }},
        // Looked at before QSettings reads it, and moved aside whole: it is neither read nor
        // copied, and the start takes no more time or memory than with a small file.
        {"preferences.ini sparse, of 4 GiB",
         [](const Place& at) {
             QFile file(at.preferences());
             return Write(at.preferences(), kUsersBytes) && file.resize(kSparseBytes);
         },
         Sees::Main, kPreferencesSetAside, false, Row::Full::None,
         [](const Place& at) {
             struct stat aside {};
             ASSERT_EQ(::stat(QFile::encodeName(at.preferences() + ".damaged").constData(), &aside),
                       0);
             EXPECT_EQ(aside.st_size, kSparseBytes);
             EXPECT_LT(aside.st_blocks * 512, 1 << 20) << "written out, not moved";
             EXPECT_LT(QFileInfo(at.preferences()).size(), 1 << 20);
         },
         [](const Place&, const QProcess& running) {
             const QByteArray status = zemko::Files::ReadChosen(
                 QString("/proc/%1/status").arg(running.processId()), 1 << 20);
             const qsizetype line = status.indexOf("VmHWM:");
             ASSERT_GE(line, 0);
             const qint64 peakKiB = status.mid(line + 6, status.indexOf('\n', line) - line - 6)
                                        .trimmed()
                                        .split(' ')
                                        .constFirst()
                                        .toLongLong();
             EXPECT_LT(peakKiB * 1024, kSparseBytes / 4) << "read into memory";
         }},
        {"preferences.ini unreadable",
         [](const Place& at) {
             return Write(at.preferences(), "[General]\n") && Mode(at.preferences(), 0);
         },
         Sees::Main, "", true},
        // Made private, and its lock too, not closed once made.
        {"the data folder missing",
         [](const Place& at) { return QDir(at.data()).removeRecursively(); },
         Sees::SignIn,
         "",
         false,
         Row::Full::None,
         {},
         [](const Place& at, const QProcess&) {
             EXPECT_EQ(ModeOf(at.data()), 0700);
             EXPECT_EQ(ModeOf(at.data() + "/instance.lock"), 0600);
         }},
        {"the data folder a file",
         [](const Place& at) {
             return QDir(at.data()).removeRecursively() && Write(at.data(), "x");
         },
         Sees::StorageWindow},
        {"the data folder read-only", [](const Place& at) { return Mode(at.data(), 0500); },
         Sees::StorageWindow, kUnwritable, true},
        {"the data folder unreadable", [](const Place& at) { return Mode(at.data(), 0); },
         Sees::StorageWindow, "", true, Row::Full::None,
         [](const Place& at) { EXPECT_EQ(ModeOf(at.data()), 0); }},
        {"the data folder open to others", [](const Place& at) { return Mode(at.data(), 0777); },
         Sees::Main, "", false, Row::Full::None,
         [](const Place& at) { EXPECT_EQ(ModeOf(at.data()), 0700); }},
        {"the data folder immutable", [](const Place& at) { return Immutable(at.data()); },
         Sees::StorageWindow, kUnwritable},
        {"the data folder on a full disk", [](const Place&) { return true; }, Sees::StorageWindow,
         "is full", false, Row::Full::Data},
    });
}

TEST_F(StartFaultsProgram, TheSessionKeyAndItsFolders) {
    Run({
        {"the key file missing", [](const Place& at) { return QFile::remove(at.keyFile()); },
         Sees::SignIn, "Notice: Signed out: your sign-in key is gone"},
        {"the key file empty", [](const Place& at) { return Replace(at.keyFile(), {}); },
         Sees::SignIn, "Notice: Signed out: your sign-in key is damaged"},
        {"the key file rubbish",
         [](const Place& at) { return Replace(at.keyFile(), "not a key at all, \x01\x02\n"); },
         Sees::SignIn, "Notice: Signed out: your sign-in key is damaged"},
        {"the key file of 16 bytes",
         [](const Place& at) { return Replace(at.keyFile(), QByteArray(16, 'k').toBase64()); },
         Sees::SignIn, "Notice: Signed out: your sign-in key is damaged"},
        {"the key file a folder", [](const Place& at) { return ReplaceWithFolder(at.keyFile()); },
         Sees::StorageWindow, kKeyCannotOpen},
        // The app's own file, read by the rule of its own files: a second name could be another's.
        {"the key file with a second name",
         [](const Place& at) {
             return QDir().mkpath(at.root + "/elsewhere") &&
                    ::link(QFile::encodeName(at.keyFile()).constData(),
                           QFile::encodeName(at.root + "/elsewhere/key").constData()) == 0;
         },
         Sees::StorageWindow, "U2Vzc2lvbiBrZXk.key has 2 names"},
        {"the key file unreadable", [](const Place& at) { return Mode(at.keyFile(), 0); },
         Sees::StorageWindow, kKeyCannotOpen, true},
        {"the key folder missing",
         [](const Place& at) { return QDir(at.keys()).removeRecursively(); }, Sees::SignIn,
         "Notice: Signed out: your sign-in key is gone"},
        {"the key folder a file",
         [](const Place& at) {
             return QDir(at.keys()).removeRecursively() && Write(at.keys(), "x");
         },
         Sees::StorageWindow, kKeyCannotOpen},
        {"the key folder unreadable", [](const Place& at) { return Mode(at.keys(), 0); },
         Sees::StorageWindow, kKeyCannotOpen, true, Row::Full::None,
         [](const Place& at) { EXPECT_EQ(ModeOf(at.keys()), 0); }},
        {"the key folder open to others", [](const Place& at) { return Mode(at.keys(), 0777); },
         Sees::Main, "", false, Row::Full::None,
         [](const Place& at) { EXPECT_EQ(ModeOf(at.keys()), 0700); }},
        {"the config folder read-only", [](const Place& at) { return Mode(at.config(), 0500); },
         Sees::Main, "", true},
        {"the config folder read-only, with no key yet",
         [](const Place& at) {
             return QDir(at.config() + "/keys").removeRecursively() && Mode(at.config(), 0500);
         },
         Sees::SignIn, "Notice: Your sign-in cannot be kept on this PC", true},
        {"the config folder immutable, with no key yet",
         [](const Place& at) {
             return QDir(at.config() + "/keys").removeRecursively() && Immutable(at.config());
         },
         Sees::SignIn, "Notice: Your sign-in cannot be kept on this PC"},
        {"the config folder on a full disk, with no key yet",
         [](const Place& at) { return QDir(at.config() + "/keys").removeRecursively(); },
         Sees::SignIn, "Notice: Your sign-in cannot be kept on this PC", false, Row::Full::Config},
    });
}

// What the user keeps beside the app's files, in the folders that the app closes to others, keeps
// its modes; and a link where a damaged key is set aside is not written through.
TEST_F(StartFaultsProgram, WhatIsNotTheAppsIsLeftAsItIs) {
    const auto lay = [](const QString& path, mode_t mode, bool isFolder = false) {
        return (isFolder ? QDir().mkpath(path) : Write(path, "the user's own\n")) &&
               Mode(path, mode);
    };
    Run({
        {"a data folder of 0755 with the user's files in it",
         [&](const Place& at) {
             return Mode(at.data(), 0755) && lay(at.data() + "/run.sh", 0755) &&
                    lay(at.data() + "/notes.txt", 0644) && lay(at.data() + "/photos", 0755, true) &&
                    lay(at.data() + "/photos/beach.txt", 0644);
         },
         Sees::Main, "", false, Row::Full::None,
         [](const Place& at) {
             EXPECT_EQ(ModeOf(at.data()), 0700);
             EXPECT_EQ(ModeOf(at.data() + "/run.sh"), 0755);
             EXPECT_EQ(ModeOf(at.data() + "/notes.txt"), 0644);
             EXPECT_EQ(ModeOf(at.data() + "/photos"), 0755);
             EXPECT_EQ(ModeOf(at.data() + "/photos/beach.txt"), 0644);
         }},
        {"a key folder of 0755 with an unreadable key",
         [](const Place& at) { return Mode(at.keys(), 0755) && Mode(at.keyFile(), 0); },
         Sees::StorageWindow, kKeyCannotOpen, true, Row::Full::None,
         [](const Place& at) { EXPECT_EQ(ModeOf(at.keyFile()), 0); }},
        {"the key folders' folder open to others",
         [](const Place& at) { return Mode(at.config() + "/keys", 0777); }, Sees::Main, "", false,
         Row::Full::None,
         [](const Place& at) {
             EXPECT_EQ(ModeOf(at.config() + "/keys"), 0700);
             EXPECT_EQ(ModeOf(at.keys()), 0700);
         }},
        {"a dangling link at the damaged key's set-aside name",
         [](const Place& at) {
             return QDir().mkpath(at.root + "/elsewhere") && Replace(at.keyFile(), "rubbish\n") &&
                    QFile::link(at.root + "/elsewhere/key", at.keyFile() + ".damaged");
         },
         Sees::SignIn, "Notice: Signed out: your sign-in key is damaged", false, Row::Full::None,
         [](const Place& at) {
             EXPECT_FALSE(QFileInfo::exists(at.root + "/elsewhere/key"));
             EXPECT_TRUE(QFileInfo(at.keyFile() + ".damaged").isSymLink());
         }},
        {"a damaged key in a key folder that cannot be written",
         [](const Place& at) {
             return Replace(at.keyFile(), "rubbish\n") && Mode(at.keys(), 0500);
         },
         Sees::StorageWindow, kKeyCannotSetAside, true},
    });
}

const auto kLinkAtPreferences = "preferences.ini is a link";
/// How both programs tell a data folder in a folder that others may write in.
const auto kOpenAbove = "is not the user's alone: others may write in ";

// A link at one of the app's own names, and a data folder that the app cannot keep to its user,
// are told in the storage window and left as they are: nothing is written through the link, and
// the folder keeps its mode.
TEST_F(StartFaultsProgram, ALinkAtTheAppsNamesOrAFolderOfOthersIsToldAndLeftAsItIs) {
    Run({
        {"a link at preferences.ini to a file of the user's",
         [](const Place& at) { return LinkToTheUsersFile(at, at.preferences()); },
         Sees::StorageWindow, kLinkAtPreferences, false, Row::Full::None,
         [](const Place& at) { KeptTheUsersFile(at, at.preferences()); }},
        {"a link at analytics.jsonl to a file of the user's",
         [](const Place& at) { return LinkToTheUsersFile(at, at.data() + "/analytics.jsonl"); },
         Sees::StorageWindow, "analytics.jsonl is a link", false, Row::Full::None,
         [](const Place& at) { KeptTheUsersFile(at, at.data() + "/analytics.jsonl"); }},
        {"a dangling link at the key's name",
         [](const Place& at) {
             return QFile::remove(at.keyFile()) &&
                    QFile::link(at.root + "/elsewhere/key", at.keyFile());
         },
         Sees::StorageWindow, "U2Vzc2lvbiBrZXk.key is a link", false, Row::Full::None,
         [](const Place& at) {
             EXPECT_FALSE(QFileInfo::exists(at.root + "/elsewhere/key"));
             EXPECT_TRUE(zemko::Files::IsLink(at.keyFile()));
         }},
        // Root reads a key of any mode, and leaves the mode as it is.
        {"a key of mode 000, read as root",
         [this](const Place& at) { return isRoot && Mode(at.keyFile(), 0); }, Sees::Main, "", false,
         Row::Full::None, [](const Place& at) { EXPECT_EQ(ModeOf(at.keyFile()), 0); }},
        {"another user's data folder of 0777 with a link at preferences.ini, started as an "
         "ordinary user",
         [](const Place& at) {
             return Mode(at.data(), 0777) && LinkToTheUsersFile(at, at.preferences());
         },
         Sees::StorageWindow,
         "belongs to another user",
         false,
         Row::Full::None,
         [](const Place& at) {
             KeptTheUsersFile(at, at.preferences());
             EXPECT_EQ(ModeOf(at.data()), 0777);
         },
         {},
         true},
        // Another user could rename it aside while the app runs, and put a folder of theirs in its
        // place: the app would write the user's settings there as it quits.
        {"a data folder in a folder of 0777 that is not sticky",
         [](const Place& at) { return Mode(at.root, 0777); }, Sees::StorageWindow, kOpenAbove,
         false, Row::Full::None,
         [](const Place& at) {
             EXPECT_EQ(ModeOf(at.root), 0777);
             EXPECT_EQ(ModeOf(at.data()), 0700);
         }},
        {"a data folder in a folder of another user's",
         [](const Place&) { return true; },
         Sees::StorageWindow,
         "is not the user's alone: ",
         false,
         Row::Full::None,
         [](const Place& at) { EXPECT_EQ(QFileInfo(at.root).ownerId(), uint(kAnotherUser)); },
         {},
         false,
         [](const Place& at) {
             return QProcess::execute("chown", {QString::number(kAnotherUser), at.root}) == 0;
         }},
        // As the system's temporary folder is: only the owner of a name in it may rename it.
        {"a data folder in a sticky folder of 1777",
         [](const Place& at) { return Mode(at.root, 01777); }, Sees::Main, "", false,
         Row::Full::None, [](const Place& at) { EXPECT_EQ(ModeOf(at.root), 01777); }},
        // As the system's temporary folder is; here it belongs to whoever runs the tests, root
        // where they run as root.
        {"a shared data folder of mode 1777",
         [](const Place& at) { return Mode(at.data(), 01777); }, Sees::StorageWindow,
         "is shared with other users", false, Row::Full::None,
         [](const Place& at) { EXPECT_EQ(ModeOf(at.data()), 01777); }},
        {"a data folder given as a link to a folder of 0755",
         [](const Place& at) {
             return QFile::rename(at.data(), at.root + "/kept") && Mode(at.root + "/kept", 0755) &&
                    QFile::link(at.root + "/kept", at.data());
         },
         Sees::Main, "", false, Row::Full::None,
         [](const Place& at) {
             EXPECT_EQ(ModeOf(at.root + "/kept"), 0700);
             EXPECT_TRUE(zemko::Files::IsLink(at.data()));
         }},
    });
}

/// A folder of the user's, outside the folders of the app, with a file in it.
QString UsersFolder(const Place& at) {
    return at.root + "/elsewhere/photos";
}

/// A link at `path`, in place of whatever was there, to a folder of the user's with a file in it.
bool LinkToTheUsersFolder(const Place& at, const QString& path) {
    return Write(UsersFolder(at) + "/beach.txt", kUsersBytes) && QDir(path).removeRecursively() &&
           QDir().mkpath(QFileInfo(path).absolutePath()) && QFile::link(UsersFolder(at), path);
}

/// The user's folder keeps its file, and the link stays a link.
void KeptTheUsersFolder(const Place& at, const QString& link) {
    EXPECT_EQ(zemko::Files::ReadChosen(UsersFolder(at) + "/beach.txt", 1 << 20), kUsersBytes);
    EXPECT_EQ(QDir(UsersFolder(at)).entryList(QDir::Files), QStringList{"beach.txt"});
    EXPECT_TRUE(zemko::Files::IsLink(link)) << link.toStdString();
}

bool MakeFifo(const QString& path) {
    QFile::remove(path);
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

bool MakeSocket(const QString& path) {
    QFile::remove(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (name.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const int bound = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool made =
        bound >= 0 && ::bind(bound, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(bound);
    return made;
}

bool GiveToAnotherUser(const QString& path) {
    return QProcess::execute("chown", {"-R", QString("%1:%1").arg(kAnotherUser), path}) == 0;
}

/// Another user's file at `path`, of the bytes of what was there, and a hard link at `path` to it.
bool HardLinkToTheirs(const Place& at, const QString& path) {
    const QString theirs = at.root + "/theirs/" + QFileInfo(path).fileName();
    QDir().mkpath(at.root + "/theirs");
    return (QFile::exists(path) ? QFile::rename(path, theirs) : Write(theirs, "theirs\n")) &&
           GiveToAnotherUser(theirs) && Mode(theirs, 0666) &&
           ::link(QFile::encodeName(theirs).constData(), QFile::encodeName(path).constData()) == 0;
}

/// What can stand at a name of the app's, or of its libraries, in place of the user's own file or
/// folder. A folder of the user's own is in the way where a lock or one of SQLite's files is made.
enum class Planted { Link, AnotherUsers, SecondName, Fifo, Socket, Device, FolderAtAFile };

std::string Describe(Planted planted) {
    switch (planted) {
    case Planted::Link:
        return "Link";
    case Planted::AnotherUsers:
        return "AnotherUsers";
    case Planted::SecondName:
        return "SecondName";
    case Planted::Fifo:
        return "Fifo";
    case Planted::Socket:
        return "Socket";
    case Planted::Device:
        return "Device";
    case Planted::FolderAtAFile:
        return "FolderAtAFile";
    }
    return {};
}

/// Every name that the engine, the app and their libraries declare in the data folder, a folder
/// before what is in it.
zemko::DataNames EveryDataName() {
    return zemko::EngineDataNames() + AppDataNames();
}

/// Clears `path`, whatever is there, and makes its folders.
bool Clear(const QString& path) {
    QDir(path).removeRecursively();
    QFile::remove(path);
    return QDir().mkpath(QFileInfo(path).path()) && !zemko::Files::Exists(path);
}

/// The rows that put `planted` at every declared name, or none where it cannot stand at one.
std::vector<Row> RowsAtEveryName(Planted planted, std::list<std::string>& texts) {
    std::vector<Row> table;
    for (const zemko::DataName& declared : EveryDataName()) {
        const QString name = declared.name;
        const bool isFolder = declared.kind == zemko::DataName::Kind::Folder;
        const auto path = [name](const Place& at) { return at.data() + '/' + name; };
        Row row{"", {}, Sees::StorageWindow};
        std::string why;
        switch (planted) {
        case Planted::Link:
            why = "is a link";
            row.damage = [=](const Place& at) {
                return isFolder ? LinkToTheUsersFolder(at, path(at))
                                : Clear(path(at)) && LinkToTheUsersFile(at, path(at));
            };
            row.check = [=](const Place& at) {
                isFolder ? KeptTheUsersFolder(at, path(at)) : KeptTheUsersFile(at, path(at));
            };
            break;
        case Planted::AnotherUsers:
            why = "belongs to another user";
            row.damage = [=](const Place& at) {
                return Clear(path(at)) &&
                       (isFolder ? QDir().mkpath(path(at)) : Write(path(at), "theirs\n"));
            };
            row.plant = [=](const Place& at) { return GiveToAnotherUser(path(at)); };
            break;
        case Planted::SecondName:
            if (isFolder)
                continue;
            why = "has 2 names";
            row.damage = [=](const Place& at) {
                const QString other = at.root + "/elsewhere/" + QFileInfo(name).fileName();
                return QDir().mkpath(at.root + "/elsewhere") &&
                       (zemko::Files::Exists(path(at)) || Write(path(at), "the user's own\n")) &&
                       ::link(QFile::encodeName(path(at)).constData(),
                              QFile::encodeName(other).constData()) == 0;
            };
            break;
        case Planted::Fifo:
            why = "is a FIFO";
            row.damage = [=](const Place& at) { return Clear(path(at)) && MakeFifo(path(at)); };
            break;
        case Planted::Socket:
            why = "is a socket";
            row.damage = [=](const Place& at) { return Clear(path(at)) && MakeSocket(path(at)); };
            break;
        case Planted::Device:
            why = "is a device";
            row.damage = [=](const Place& at) {
                return ::geteuid() == 0 && Clear(path(at)) &&
                       ::mknod(QFile::encodeName(path(at)).constData(), S_IFCHR | 0600,
                               makedev(1, 3)) == 0;
            };
            break;
        case Planted::FolderAtAFile:
            switch (declared.kind) {
            case zemko::DataName::Kind::Folder:
                continue;
            // Told as a folder in the way, to be moved, not as the database nor another's file,
            // and not lost with a line in the log.
            case zemko::DataName::Kind::File:
            case zemko::DataName::Kind::Lock:
            case zemko::DataName::Kind::Database:
                why = "is a folder, not a file, where the app makes a file: move it away";
                break;
            // The preferences set it aside, and start again from their defaults.
            case zemko::DataName::Kind::Settings:
                row.sees = Sees::Main;
                row.check = [=](const Place& at) {
                    EXPECT_TRUE(QFileInfo(path(at) + ".damaged/inside").isDir());
                };
                break;
            }
            row.damage = [=](const Place& at) {
                return Clear(path(at)) && QDir().mkpath(path(at) + "/inside");
            };
            break;
        }
        row.told = why.empty() ? kPreferencesSetAside
                               : texts.emplace_back(name.toStdString() + ' ' + why).c_str();
        row.name = texts.emplace_back(Describe(planted) + " at " + name.toStdString()).c_str();
        table.push_back(std::move(row));
    }
    return table;
}

class StartFaultsAtEveryName : public StartFaultsProgram,
                               public testing::WithParamInterface<Planted> {};

// Every name that the app, its stores and their libraries make in the data folder and its folders
// (SQLite's journal, log and shared memory, the locks of QLockFile and QSettings) must be the
// user's own: a link at one, another user's file or folder, a second hard link, a FIFO, a socket
// or a device, or a folder of the user's own at a lock or at one of SQLite's files, is told in the
// storage window with its path and the reason that holds, and left as it is. Nothing of the user's
// reaches what others left, nothing is played back from another's journal, nothing waits, and
// nothing is emptied or written through a link.
TEST_P(StartFaultsAtEveryName, IsToldAndLeftAsItIs) {
    std::list<std::string> texts;
    const std::vector<Row> table = RowsAtEveryName(GetParam(), texts);
    ASSERT_FALSE(table.empty());
    Run(table);
}

INSTANTIATE_TEST_SUITE_P(, StartFaultsAtEveryName,
                         testing::Values(Planted::Link, Planted::AnotherUsers, Planted::SecondName,
                                         Planted::Fifo, Planted::Socket, Planted::Device,
                                         Planted::FolderAtAFile),
                         [](const auto& planted) { return Describe(planted.param); });

// More of what others leave at the app's names, together, and the advice for the user's own file
// with a second name.
TEST_F(StartFaultsProgram, WhatIsNotTheUsersOwnAtTheAppsNamesIsToldAndLeftAsItIs) {
    std::vector<Row> table;
    const auto analytics = [](const Place& at) { return at.data() + "/analytics.jsonl"; };
    table.insert(
        table.end(),
        {{"the data folder of 0777 where another user left their services/ of 0777 with their "
          "services.db, and save.db, save.db-wal and analytics.jsonl as hard links to their files",
          [](const Place& at) { return Mode(at.data(), 0777); },
          Sees::StorageWindow,
          "belongs to another user",
          true,
          Row::Full::None,
          [](const Place& at) {
              EXPECT_EQ(ModeOf(at.data()), 0700) << "closed before it was looked at";
              EXPECT_EQ(ModeOf(at.data() + "/services"), 0777);
              EXPECT_EQ(zemko::Files::ReadChosen(at.root + "/theirs/analytics.jsonl", 64),
                        "theirs\n");
          },
          {},
          false,
          [](const Place& at) {
              const QString theirs = at.root + "/theirs-services";
              return QFile::rename(at.data() + "/services", theirs) &&
                     QDir().mkpath(at.data() + "/services") &&
                     QFile::copy(theirs + "/services.db", at.services()) &&
                     GiveToAnotherUser(at.data() + "/services") &&
                     Mode(at.data() + "/services", 0777) && Mode(at.services(), 0666) &&
                     HardLinkToTheirs(at, at.saveFile()) &&
                     HardLinkToTheirs(at, at.saveFile() + "-wal") &&
                     HardLinkToTheirs(at, at.data() + "/analytics.jsonl");
          }},
         {"another user's preferences.ini",
          [](const Place& at) { return Write(at.preferences(), kUsersBytes); },
          Sees::StorageWindow,
          "preferences.ini belongs to another user",
          true,
          Row::Full::None,
          {},
          {},
          false,
          [](const Place& at) { return GiveToAnotherUser(at.preferences()); }},
         {"another user's CreatureSavedImages",
          [](const Place& at) { return QDir().mkpath(at.data() + "/CreatureSavedImages"); },
          Sees::StorageWindow,
          "CreatureSavedImages belongs to another user",
          true,
          Row::Full::None,
          {},
          {},
          false,
          [](const Place& at) { return GiveToAnotherUser(at.data() + "/CreatureSavedImages"); }},
         // The user's own chats: the window says how to keep them, not to move them away.
         {"save.db with a second name outside the data folder",
          [](const Place& at) {
              return QDir().mkpath(at.root + "/elsewhere") &&
                     ::link(QFile::encodeName(at.saveFile()).constData(),
                            QFile::encodeName(at.root + "/elsewhere/save.db").constData()) == 0;
          },
          Sees::StorageWindow,
          "copy it to a new name in this folder, then put the copy in its place"},
         {"a FIFO at analytics.jsonl",
          [analytics](const Place& at) { return MakeFifo(analytics(at)); }, Sees::StorageWindow,
          "analytics.jsonl is a FIFO"},
         {"a FIFO at preferences.ini", [](const Place& at) { return MakeFifo(at.preferences()); },
          Sees::StorageWindow, "preferences.ini is a FIFO"},
         {"a FIFO at Game/Sprites/Avata/AvataUser.png",
          [](const Place& at) {
              return QDir().mkpath(at.data() + "/Game/Sprites/Avata") &&
                     MakeFifo(at.data() + "/Game/Sprites/Avata/AvataUser.png");
          },
          Sees::StorageWindow, "AvataUser.png is a FIFO"},
         {"a socket at save.db-wal",
          [](const Place& at) { return MakeSocket(at.saveFile() + "-wal"); }, Sees::StorageWindow,
          "save.db-wal is a socket"},
         {"a device at services.db",
          [this](const Place& at) {
              return isRoot && QFile::remove(at.services()) &&
                     ::mknod(QFile::encodeName(at.services()).constData(), S_IFCHR | 0600,
                             makedev(1, 3)) == 0;
          },
          Sees::StorageWindow, "services.db is a device"}});
    Run(table);
}

// The local services on their own, on another program's database: they say why and end with an
// error, and the file keeps every byte, its journal's too.
TEST(ServicesProgramStart, AnotherProgramsDatabaseIsToldAndLeftAsItIs) {
    QTemporaryDir folder;
    const QString path = folder.filePath("services.db");
    ASSERT_TRUE(WriteForeignDatabase(path));
    const QByteArray before = zemko::Files::Read(path);
    QProcess services;
    services.setProcessChannelMode(QProcess::MergedChannels);
    services.start(QCoreApplication::applicationDirPath() + "/../vela-services",
                   {"--data-dir", folder.path()});
    ASSERT_TRUE(services.waitForFinished(60'000));
    EXPECT_EQ(services.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(services.exitCode(), EXIT_FAILURE);
    EXPECT_THAT(services.readAll().toStdString(),
                HasSubstr(path.toStdString() + " holds a table that is not the local services': "
                                               "rows (name, value)"));
    EXPECT_EQ(zemko::Files::Read(path), before);
    EXPECT_FALSE(QFileInfo::exists(path + "-wal"));
}

// The local services on their own, on a data folder where a second name of a file, a link, a FIFO
// or a socket stands at one of the names that they and SQLite make: they say which and why, end
// with an error at once, and leave it as it is, a journal too; a folder that others may write in
// is closed to them.
TEST(ServicesProgramStart, WhatIsNotTheirOwnAtTheirNamesIsToldAndLeftAsItIs) {
    QTemporaryDir root;
    const QString data = root.filePath("data");
    const QString theirs = root.filePath("theirs");
    const auto hardLink = [&](const QString& path) {
        return Write(theirs, "theirs\n") && ::link(QFile::encodeName(theirs).constData(),
                                                   QFile::encodeName(path).constData()) == 0;
    };
    // What the services say as they end, which they must do at once and with an error.
    const auto RunRefused = [&] {
        QProcess services;
        services.setProcessChannelMode(QProcess::MergedChannels);
        services.start(QCoreApplication::applicationDirPath() + "/../vela-services",
                       {"--data-dir", data});
        EXPECT_TRUE(services.waitForFinished(60'000));
        EXPECT_EQ(services.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(services.exitCode(), EXIT_FAILURE);
        return services.readAll().toStdString();
    };
    const std::pair<std::function<bool(const QString&)>, const char*> kinds[] = {
        {hardLink, "has 2 names"},
        {[&](const QString& path) { return QFile::link(theirs, path); }, "is a link"},
        {MakeFifo, "is a FIFO"},
        {MakeSocket, "is a socket"},
        // Worded as the app words it.
        {[](const QString& path) { return QDir().mkpath(path + "/inside"); },
         "is a folder, not a file, where the app makes a file: move it away"}};
    for (const zemko::DataName& declared : zemko::services::Host::Names())
        for (const auto& [plant, why] : kinds) {
            const QString name = declared.name;
            const bool isFolder = declared.kind == zemko::DataName::Kind::Folder;
            if (isFolder && (why == kinds[0].second || why == std::end(kinds)[-1].second))
                continue;
            SCOPED_TRACE(name.toStdString() + ' ' + why);
            QDir(data).removeRecursively();
            QFile::remove(theirs);
            ASSERT_TRUE(QDir().mkpath(data) && Mode(data, 0777));
            const QString path = data + '/' + name;
            ASSERT_TRUE(plant(path));
            EXPECT_THAT(RunRefused(), HasSubstr(path.toStdString() + ' ' + why));
            EXPECT_EQ(QDir(data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                      QStringList{name});
            EXPECT_EQ(QFileInfo(data).permissions() & (QFile::WriteGroup | QFile::WriteOther), 0);
            if (QFileInfo::exists(theirs))
                EXPECT_EQ(zemko::Files::ReadChosen(theirs, 64), "theirs\n");
        }

    // A folder that others share, as the system's temporary folder is, keeps its mode.
    QDir(data).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(data) && Mode(data, 01777));
    EXPECT_THAT(RunRefused(), HasSubstr("is shared with other users"));
    struct stat found {};
    ASSERT_EQ(::stat(QFile::encodeName(data).constData(), &found), 0);
    EXPECT_EQ(found.st_mode & 07777, 01777);
    EXPECT_TRUE(QDir(data).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System));

    // A folder above it that others may write in, which is not sticky, is told as the app tells
    // it, and keeps its mode.
    ASSERT_TRUE(Mode(data, 0700) && Mode(root.path(), 0777));
    EXPECT_THAT(RunRefused(),
                HasSubstr(kOpenAbove + root.path().toStdString() +
                          ", of mode 0777, and it is not sticky, so another user may put a folder "
                          "of theirs in its place: move the data folder into a folder of your "
                          "own, or close that folder to others"));
    EXPECT_EQ(ModeOf(root.path()), 0777);
    ASSERT_TRUE(Mode(root.path(), 0700));
}

/// The body of a GET of `path` from the services at `address` ("http://127.0.0.1:<port>").
std::string Get(const QString& address, const QString& path) {
    const QUrl url(address);
    QTcpSocket socket;
    socket.connectToHost(url.host(), quint16(url.port()));
    if (!socket.waitForConnected(kShowsWithinMs))
        return "not connected";
    socket.write(
        QString("GET %1 HTTP/1.0\r\nHost: %2\r\n\r\n").arg(path, url.authority()).toUtf8());
    QByteArray answer;
    while (socket.state() == QAbstractSocket::ConnectedState &&
           socket.waitForReadyRead(kShowsWithinMs))
        answer += socket.readAll();
    answer += socket.readAll();
    return answer.toStdString();
}

// The local services on their own, on a data folder whose mail/ others may write in, where another
// user left a link named like a mail, to a file of the user's that only they may read, and a file
// of theirs worded as a mail: mail/ is closed as the data folder is, /mail shows the user's own
// mail alone, and what others left is logged with its path and left as it is.
TEST(ServicesProgramMail, ShowsNoMailThatIsNotTheirOwn) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "Only root can leave a file of another user";
    QTemporaryDir root;
    const QString data = root.filePath("data");
    const QString mail = data + "/" + zemko::services::Host::kMailFolder;
    ASSERT_TRUE(QDir().mkpath(mail) && Mode(data, 0700) && Mode(mail, 0777));
    const QString secret = root.filePath("secret.txt");
    ASSERT_TRUE(Write(secret, "To: the user\nSubject: private\n\nthe user's secret\n") &&
                Mode(secret, 0600));
    const QString link = mail + "/20261231-020000-000-link.txt";
    const QString theirs = mail + "/20261231-020000-001-them.txt";
    const QByteArray theirBytes =
        "To: user@example.com\nSubject: Reset your password\n\nhttp://theirs.example/reset\n";
    ASSERT_TRUE(QFile::link(secret, link) && Write(theirs, theirBytes));
    ASSERT_EQ(QProcess::execute("chown", {"-h", QString("%1:%1").arg(kAnotherUser), link, theirs}),
              0);
    ASSERT_TRUE(Write(mail + "/20261231-020000-002-own.txt",
                      "To: user@example.com\nSubject: Verify your e-mail\n\n"
                      "http://127.0.0.1/account/verify?oobCode=the-users-own\n"));

    QProcess services;
    services.setProcessChannelMode(QProcess::MergedChannels);
    services.start(QCoreApplication::applicationDirPath() + "/../vela-services",
                   {"--data-dir", data});
    QByteArray output;
    while (!output.contains("Listening on ")) {
        ASSERT_TRUE(services.waitForReadyRead(kShowsWithinMs)) << output.toStdString();
        output += services.readAll();
    }
    const QString address =
        QString::fromUtf8(output.mid(output.indexOf("Listening on ") + 13).split('\n').first())
            .trimmed();
    const std::string page = Get(address, "/mail");
    services.terminate();
    EXPECT_TRUE(services.waitForFinished(kEndsWithinMs));
    output += services.readAll();

    EXPECT_THAT(page, HasSubstr("oobCode=the-users-own"));
    EXPECT_THAT(page, testing::Not(HasSubstr("the user's secret")));
    EXPECT_THAT(page, testing::Not(HasSubstr("theirs.example")));
    EXPECT_EQ(QFileInfo(mail).permissions() & (QFile::WriteGroup | QFile::WriteOther), 0)
        << "mail/ is closed to others";
    EXPECT_THAT(output.toStdString(), HasSubstr(link.toStdString() + " is a link"));
    EXPECT_THAT(output.toStdString(), HasSubstr(theirs.toStdString() + " belongs to another user"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(zemko::Files::ReadChosen(theirs, 1024), theirBytes);
    EXPECT_EQ(zemko::Files::Read(secret), "To: the user\nSubject: private\n\nthe user's secret\n");
}

using zemko::test::SessionKeyOf;

/// The app itself, on the notices of a session key that went wrong, where the user sees them.
class SessionKeyJourney : public Journey {
protected:
    SessionKeyJourney() { OverrideSettings("GlobalConfig", QJsonObject{{"selectedProfileId", 2}}); }
};

/// One way the start ends in the storage window, and what the window says.
struct Refusal {
    const char* name;
    /// The kind of its texts, and the file or folder that it names, in the data folder.
    const char* kind;
    const char* place;
    std::function<bool(const QString& data)> damage;
};

/// The built program, in a window of a display of its own, in front of the storage window: its
/// Quit button and Esc end it at once with its failure status, and nothing is written.
class StorageWindowProgram : public SessionKeyJourney {
protected:
    /// Where the window's Quit button is, as the app lays the window out with the same texts.
    QPoint QuitPlace(const Refusal& refusal, const QString& data, QSize size) {
        zemko::Localization& texts = zemko::Localization::Ins();
        const QString kind = refusal.kind;
        QQuickWindow* window = zemko::Stage::Ins().OpenWindow(
            "StorageFault",
            {{"heading", texts.Translate(kind == "IN_USE" ? "TXT_STORAGE_FAULT_IN_USE_TITLE"
                                                          : "TXT_STORAGE_FAULT_TITLE")},
             {"explanation", texts.Translate("TXT_STORAGE_FAULT_" + kind)},
             {"place", QDir::cleanPath(data + '/' + refusal.place)},
             {"advice", texts.Translate("TXT_STORAGE_FAULT_" + kind + "_ADVICE")}});
        window->resize(size);
        // Laid out once it has drawn.
        Advance(1);
        const auto* quit = window->findChild<QQuickItem*>("faultQuit");
        return quit ? quit->mapToScene({quit->width() / 2, quit->height() / 2}).toPoint()
                    : QPoint();
    }

    QTemporaryDir copies;
};

TEST_F(StorageWindowProgram, QuitAndEscEndItAtOnceWithItsFailureAndWriteNothing) {
    const Refusal refusals[] = {
        {"in use", "IN_USE", "", {}},
        {"a link at preferences.ini", "LINK", "preferences.ini",
         [](const QString& data) {
             return QFile::remove(data + "/preferences.ini") &&
                    QFile::link(data + "/../mine.ini", data + "/preferences.ini");
         }},
        {"a damaged save.db", "DAMAGED", "save.db",
         [](const QString& data) { return Replace(data + "/save.db", QByteArray(8192, '\x5a')); }},
    };
    WaitForMain();
    Advance(5);
    zemko::Preferences::Ins().SetString("theme", "kept");
    const QString settings = copies.filePath("settings.json");
    zemko::test::WriteProgramSettings(options.settings, Services().Url(), settings);
    StopRuntime();
    const QString saved = copies.filePath("saved");
    ASSERT_EQ(QProcess::execute("cp", {"-a", dataDir.path(), saved}), 0);

    zemko::test::VirtualDisplay display;
    ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
    StartRuntime();
    // The program's own, apart from the app's in the test.
    const QString data = copies.filePath("run");
    for (const Refusal& refusal : refusals) {
        for (const bool tapped : {true, false}) {
            SCOPED_TRACE(std::string(refusal.name) + (tapped ? ", Quit tapped" : ", Esc pressed"));
            ASSERT_TRUE(QDir(data).removeRecursively());
            ASSERT_EQ(QProcess::execute("cp", {"-a", saved, data}), 0);
            if (refusal.damage)
                ASSERT_TRUE(refusal.damage(data));
            // Another instance, as far as the program can tell.
            QLockFile held(data + "/instance.lock");
            if (!refusal.damage)
                ASSERT_TRUE(held.tryLock());
            const Snapshot before = Snapshot::Of(data);

            zemko::test::BuiltProgram app(display, QProcessEnvironment::systemEnvironment(),
                                          {"--data-dir", data, "--settings", settings});
            ASSERT_TRUE(app.WaitFor([&] { return app.output.contains("this was shown"); }, 60'000))
                << app.output.toStdString();
            quint32 window = 0;
            app.WaitFor([&] { return (window = display.ShownWindow()) != 0; }, 10'000);
            ASSERT_NE(window, 0u);
            const QPoint quit = QuitPlace(refusal, data, display.SizeOf(window));
            ASSERT_FALSE(quit.isNull());
            // Once it draws, it takes input.
            app.WaitFor([&] { return app.output.contains("The first frame is shown"); }, 10'000);
            if (tapped)
                display.Click(window, quit);
            else
                display.Press(window, 0xff1b);
            EXPECT_TRUE(app.Reap(app.process.waitForFinished(zemko::test::kQuitsWithinMs)))
                << app.output.right(2000).toStdString();
            EXPECT_EQ(app.process.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(app.process.exitCode(), EXIT_FAILURE);
            EXPECT_THAT(app.output.toStdString(), testing::Not(HasSubstr("no receivers")));
            const Snapshot after = Snapshot::Of(data);
            for (const auto& [path, entry] : before.entries) {
                const auto found = after.entries.find(path);
                ASSERT_NE(found, after.entries.end()) << path.toStdString() << " is gone";
                EXPECT_TRUE(found->second.bytes == entry.bytes)
                    << path.toStdString() << " was written";
                EXPECT_EQ(found->second.written, entry.written) << path.toStdString();
            }
        }
    }
    // What another user left, as a person sees it.
    QuitPlace({"another user's file", "NOT_OWN", "save.db", {}}, data, {390, 844});
    Screenshot("storage-window-not-own");
    // And the user's own save with a second name, which the window says how to keep.
    QuitPlace({"the user's own file with a second name", "SECOND_NAME", "save.db", {}}, data,
              {390, 844});
    Screenshot("storage-window-second-name");
    // And a folder of the user's own where SQLite makes its journal, which the window says to move.
    QuitPlace({"a folder at save.db-journal", "IN_THE_WAY", "save.db-journal", {}}, data,
              {390, 844});
    Screenshot("storage-window-in-the-way");
}

TEST_F(SessionKeyJourney, ADamagedKeySignsOutToTheSignInWithANoticeThatSaysWhy) {
    WaitForMain();
    Advance(25);
    StopRuntime();
    // Where the app keeps it, as the program does.
    const QString key = SessionKeyOf(
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation), options.dataDir);
    ASSERT_TRUE(QFile::exists(key));
    zemko::Files::Write(key, QByteArray(16, 'k').toBase64());

    StartRuntime();
    ASSERT_TRUE(TextAppears("Signed out: your sign-in key is damaged"));
    EXPECT_TRUE(Appears("anonymousButton")) << "The way to sign in again is there";
    Screenshot("sign-in-key-damaged");
    EXPECT_EQ(zemko::Files::Read(key + ".damaged"), QByteArray(16, 'k').toBase64())
        << "The damaged key is set aside";
    Advance(10);
    Click("anonymousButton");
    WaitForMain();
    EXPECT_FALSE(ShowsText("Signed out"));
}

/// One way a guest with earlier chats loses the session key, and whom they go on as.
struct KeyLoss {
    const char* name;
    /// Done to the key file of the built program.
    std::function<bool(const QString& key)> damage;
    const char* notice;
    /// Signs in to another account, else goes on as a guest.
    bool account = false;
};

/// The built program, in a window of a display of its own, on the data folder of a guest with
/// earlier chats whose session key is damaged or gone. In its sign-in the user goes on as a guest,
/// or signs in to another account; the app then starts on what the program left, and shows every
/// earlier chat.
class KeyLossProgram : public SessionKeyJourney {
protected:
    struct Places {
        QPoint guest;
        QPoint google;
        QPoint account;
    };

    /// Where the program's sign-in has its buttons, as its window has the app's size: found in the
    /// app's own sign-in, after the same loss of its key.
    Places SignInPlaces() {
        zemko::Files::Write(OwnKey(), "damaged");
        StartRuntime();
        Places places;
        EXPECT_TRUE(Appears("anonymousButton"));
        places.guest = Centre(Find("anonymousButton"));
        places.google = Centre(Find("googleButton"));
        Click("googleButton");
        EXPECT_TRUE(Appears("test-sam"));
        // Where the sheet comes to rest.
        Advance(2);
        places.account = Centre(Find("test-sam"));
        StopRuntime();
        return places;
    }

    QString OwnKey() const {
        return SessionKeyOf(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
                            options.dataDir);
    }
    QString ProgramKey() const {
        return SessionKeyOf(qEnvironmentVariable("XDG_CONFIG_HOME") + "/vela", options.dataDir);
    }

    static QPoint Centre(QQuickItem* item) {
        return item->mapToScene({item->width() / 2, item->height() / 2}).toPoint();
    }

    /// The id of the user that the program signed in last, once it has signed one in after its
    /// start.
    static QString SignedIn(const QByteArray& output) {
        const qsizetype waiting = output.indexOf("Boot - Waiting for a sign-in");
        const qsizetype at = output.lastIndexOf("OnAuthenticateSuccess ");
        if (waiting < 0 || at < waiting)
            return {};
        const qsizetype from = at + qsizetype(std::strlen("OnAuthenticateSuccess "));
        return QString::fromLatin1(output.mid(from, output.indexOf('\n', from) - from));
    }

    QTemporaryDir copies;
};

const QStringList kEarlierChats{"Earlier chat one", "Earlier chat two", "Earlier chat three"};

TEST_F(KeyLossProgram, AGuestWhoseKeyIsDamagedOrGoneGoesOnWithEveryEarlierChat) {
    const auto gone = [](const QString& key) { return QFile::remove(key); };
    const auto damaged = [](const QString& key) {
        return Replace(key, QByteArray(16, 'k').toBase64());
    };
    const KeyLoss rows[] = {
        {"the key file missing, then on as a guest", gone, "Signed out: your sign-in key is gone"},
        {"the key file damaged, then on as a guest", damaged,
         "Signed out: your sign-in key is damaged"},
        {"the key file missing, then another account", gone, "Signed out: your sign-in key is gone",
         true},
        {"the key file damaged, then another account", damaged,
         "Signed out: your sign-in key is damaged", true},
    };
    WaitForMain();
    const QString guest = zemko::UserData::UserId();
    ASSERT_FALSE(guest.isEmpty());
    for (const QString& text : kEarlierChats)
        UserChatSaveData::Ins().AddChatText(ChatTextData(text, StyleChat::User, ""));
    const QString settings = copies.filePath("settings.json");
    zemko::test::WriteProgramSettings(options.settings, Services().Url(), settings);
    StopRuntime();
    const QString saved = copies.filePath("guest");
    ASSERT_EQ(QProcess::execute("cp", {"-a", dataDir.path(), saved}), 0);
    const QByteArray key = zemko::Files::Read(OwnKey());
    const Places at = SignInPlaces();

    zemko::test::VirtualDisplay display;
    ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
    for (const KeyLoss& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(QDir(dataDir.path()).removeRecursively());
        ASSERT_EQ(QProcess::execute("cp", {"-a", saved, dataDir.path()}), 0);
        zemko::Files::Write(ProgramKey(), key);
        ASSERT_TRUE(row.damage(ProgramKey()));
        zemko::test::BuiltProgram app(display, QProcessEnvironment::systemEnvironment(),
                                      {"--data-dir", dataDir.path(), "--settings", settings});
        const quint32 window = app.WaitFor([&] { return app.output.contains(row.notice); }, 90'000)
                                   ? display.ShownWindow()
                                   : 0;
        // A tap that lands while the sheet or the notice still moves is tried again.
        const auto signedIn = [&] { return !SignedIn(app.output).isEmpty(); };
        for (int attempt = 0; window && attempt < 10 && !signedIn(); ++attempt) {
            if (!row.account) {
                display.Click(window, at.guest);
            } else {
                display.Click(window, at.google);
                app.WaitFor(signedIn, 1000);
                display.Click(window, at.account);
            }
            app.WaitFor(signedIn, 2000);
        }
        const bool atMain =
            app.WaitFor([&] { return app.output.contains("Boot - Completed"); }, 60'000);
        app.process.terminate();
        ASSERT_TRUE(app.process.waitForFinished(60'000));
        ASSERT_TRUE(atMain) << app.output.right(3000).toStdString();
        const QString user = SignedIn(app.output);
        EXPECT_NE(user, guest);

        // The app, on what the program left, with the program's key.
        zemko::Files::Write(OwnKey(), zemko::Files::Read(ProgramKey()));
        StartRuntime();
        WaitForMain();
        const zemko::CloudUser now = zemko::CloudAuth::Ins().CurrentUser().value();
        EXPECT_EQ(now.userId, user);
        EXPECT_EQ(now.isAnonymous, !row.account);
        for (const QString& text : kEarlierChats)
            EXPECT_TRUE(TextAppears(text)) << text.toStdString();
        if (row.account)
            Screenshot("key-lost-earlier-chats");
        StopRuntime();
    }
}

// A save.db of the version that kept a guest's chats apart under its id: the built program takes
// them back into the chats and deletes the copy, and the app then shows each chat once.
TEST_F(KeyLossProgram, ChatsKeptApartByTheLastVersionComeBackOnce) {
    WaitForMain();
    UserChatSaveData::Ins().AddChatText(ChatTextData("The live chat", StyleChat::User, ""));
    UserChatSaveData copy;
    for (const QString& text : kEarlierChats)
        copy.ChatTexts.Append(ChatTextData(text, StyleChat::User, ""));
    const QString kept = zemko::LocalData::EncodeString("UserChatSaveData@an-earlier-guest");
    zemko::SaveStore::Ins().Save(kept, copy);
    const QString settings = copies.filePath("settings.json");
    zemko::test::WriteProgramSettings(options.settings, Services().Url(), settings);
    StopRuntime();
    zemko::Files::Write(ProgramKey(), zemko::Files::Read(OwnKey()));

    {
        zemko::test::VirtualDisplay display;
        ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
        zemko::test::BuiltProgram app(display, QProcessEnvironment::systemEnvironment(),
                                      {"--data-dir", dataDir.path(), "--settings", settings});
        const bool tookIn =
            app.WaitFor([&] { return app.output.contains("Took " + kept.toUtf8()); }, 90'000);
        app.process.terminate();
        ASSERT_TRUE(app.process.waitForFinished(60'000));
        ASSERT_TRUE(tookIn) << app.output.right(3000).toStdString();
    }
    const auto rowsOf = [&](const QString& entry) {
        return zemko::Database(dataDir.filePath("save.db"))
            .First("SELECT count(*) FROM rows WHERE entry = ?", {entry},
                   [](const zemko::SqlRow& row) { return row.Integer(0); })
            .value_or(0);
    };
    EXPECT_EQ(rowsOf(kept), 0);

    StartRuntime();
    WaitForMain();
    QStringList texts;
    for (const ChatTextData& row : UserChatSaveData::Ins().ChatTexts)
        texts << row.Text;
    const QStringList all = QStringList(kEarlierChats) << "The live chat";
    for (const QString& text : all) {
        EXPECT_EQ(texts.count(text), 1) << text.toStdString();
        EXPECT_TRUE(TextAppears(text)) << text.toStdString();
    }
}

} // namespace
} // namespace vela::test
