/*
 * Runs the built program and its run script as child processes and judges them from outside: by
 * exit code, by the text they print, by the files they leave in a temporary folder and by their
 * windows on a virtual X display. A test first shapes the child's environment and settings file,
 * then starts it. If the child has to stay up, the test reads its output until a known line
 * appears, and later ends it with SIGTERM or a kill. One test starts no process and compares the
 * shipped settings files with the known settings types.
 */
#include "app/main/settings_types.h"
#include "platform/base/database.h"
#include "platform/base/files.h"
#include "tests/support/printers.h"
#include "tests/support/small_disk.h"
#include "tests/support/soak.h"
#include "tests/support/virtual_display.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace vela::test {
namespace {

using testing::HasSubstr;
using zemko::test::VirtualDisplay;

// The program takes real time, and a loaded machine with sanitizers takes many times the usual.
constexpr int kPatienceMs = 150'000;

/// Runs the built program, in real time.
class ProgramJourney : public testing::Test {
protected:
    struct Outcome {
        int exitCode;
        std::string output;
    };

    // The environment is copied into the process here, so a test has to change it before the
    // start. Merged channels put errors and ordinary output in one text, in which the tests
    // search.
    void Start(QProcess& process, const QStringList& arguments) {
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        // The data folder is given on each start, which keeps the runs inside the temporary
        // folder. It is not created here, so a test can tell from its absence that the program
        // wrote nothing.
        process.start(QCoreApplication::applicationDirPath() + "/../vela",
                      QStringList{"--data-dir", folder.filePath("data")} + arguments);
    }

    // Waits for an end that someone else brings about. A crash or a kill fails the check of the
    // exit status; a SIGTERM that the program handles itself counts as a normal exit. The output
    // holds what has not been read before, so after a reading loop it is just the rest.
    static Outcome Finish(QProcess& process) {
        EXPECT_TRUE(process.waitForFinished(kPatienceMs));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return {process.exitCode(), process.readAll().toStdString()};
    }

    // For runs that end by themselves. One that opens a window would be waited on until the
    // patience runs out, so such tests use Start and Finish apart.
    Outcome Run(const QStringList& arguments = {}) {
        QProcess process;
        Start(process, arguments);
        return Finish(process);
    }

    /// Has the program open its windows on `display`.
    void UseDisplay(const VirtualDisplay& display) {
        // Without this and the forced platform, Qt could open the windows on the Wayland desktop
        // that the tests were started from.
        environment.remove("WAYLAND_DISPLAY");
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("DISPLAY", display.Name());
    }

    // Each call overwrites the same file, so a process that still has to read the earlier settings
    // must be done with them.
    QStringList Settings(const QByteArray& json) {
        zemko::Files::Write(folder.filePath("mine.json"), json);
        return {"--settings", folder.filePath("mine.json")};
    }

    // Deleted with its contents when the fixture goes.
    QTemporaryDir folder;
    // A copy of the tests' own environment. Changes hold for the later starts of the same test and
    // leave the test process as it was.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

TEST_F(ProgramJourney, WithoutADisplayOnlyHelpAndVersionWork) {
    // All three go, since Qt could pick a platform or find a display through the ones that remain.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(variable);
    // Help and version end with 0 and no display, while a plain start fails with 1 and says why.
    const std::tuple<QStringList, int, const char*> cases[] = {
        {{"--help"}, 0, "--settings <file>"}, {{"--version"}, 0, "vela 1."}, {{}, 1, "no display"}};
    for (const auto& [arguments, exitCode, text] : cases) {
        const Outcome outcome = Run(arguments);
        EXPECT_EQ(outcome.exitCode, exitCode) << text;
        EXPECT_THAT(outcome.output, HasSubstr(text));
    }
}

/// scripts/run, laid in a checkout of its own beside the built program, with a build that has
/// nothing to do.
class RunScriptJourney : public ProgramJourney {
protected:
    // The checks here are EXPECT, because googletest's ASSERT returns from the function and cannot
    // be used in a constructor.
    RunScriptJourney() {
        const QString checkout = folder.filePath("checkout");
        QDir().mkpath(checkout + "/scripts");
        QDir().mkpath(checkout + "/build/release");
        run = checkout + "/scripts/run";
        // A file that is merely written cannot be run, so the stand-alone scripts are given the
        // right to execute.
        const auto executable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        EXPECT_TRUE(QFile::copy(VELA_SOURCE_DIR "/scripts/run", run));
        QFile::setPermissions(run, executable);
        // A script with nothing but its first line ends with 0, so the build step counts as done.
        zemko::Files::Write(checkout + "/scripts/build", "#!/bin/sh\n");
        QFile::setPermissions(checkout + "/scripts/build", executable);
        for (const char* program : {"vela", "vela-gallery"}) {
            // Links, so that the script runs the very programs that were built beside these tests.
            EXPECT_TRUE(QFile::link(QCoreApplication::applicationDirPath() + "/../" + program,
                                    checkout + "/build/release/" + program));
        }
    }

    // Unlike Run, this adds no data folder: a case that reaches the program names one itself.
    Outcome RunScript(const QStringList& arguments) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(run, arguments);
        return Finish(process);
    }

    QString run;
};

// Its usage names the command as it was typed, and its options are checked before the display.
TEST_F(RunScriptJourney, NamesTheCommandAsTypedAndChecksTheOptionsFirst) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(variable);
    // The typed command is the full path of the script in its checkout, so a usage that named the
    // program instead would not match.
    const std::tuple<QStringList, int, std::string> cases[] = {
        {{"--help"}, 0, "Usage: " + run.toStdString() + " [options]"},
        {{"--gallery", "--help"}, 0, "Usage: " + run.toStdString() + " --gallery [options]"},
        {{"--bogus"}, 1, "Unknown option 'bogus'. Try '" + run.toStdString() + " --help'"},
        {{"--data-dir"}, 1, "Missing value after '--data-dir'. Try"},
        {{"--data-dir", folder.filePath("data"), "more"}, 1, "Unexpected argument more. Try"},
        {{"--data-dir", folder.filePath("data"), "--gallery"}, 1, "'--gallery' comes before"},
        {{"--data-dir", folder.filePath("data")}, 1, "no display"},
        {{"--gallery", "--data-dir", folder.filePath("data")}, 1, "no display"}};
    for (const auto& [arguments, exitCode, text] : cases) {
        const Outcome outcome = RunScript(arguments);
        EXPECT_EQ(outcome.exitCode, exitCode) << text;
        EXPECT_THAT(outcome.output, HasSubstr(text));
        // No display is there in any of these cases, so a message that speaks of the option and
        // not of a display shows that the options were checked first.
        if (exitCode == 1 && text != "no display")
            EXPECT_THAT(outcome.output, testing::Not(HasSubstr("display"))) << text;
    }
}

/// The options that a usage names, in its order.
QStringList OptionsOf(const std::string& usage) {
    QStringList options;
    static const QRegularExpression option(R"(^  (?:-\w, )?(--[\w-]+))",
                                           QRegularExpression::MultilineOption);
    for (const auto& found : option.globalMatch(QString::fromStdString(usage)))
        options << found.captured(1);
    return options;
}

// Its usage names every option of the program, and its own that the README offers, each of which
// it takes.
TEST_F(RunScriptJourney, ItsUsageNamesEveryOptionOfTheProgramAndItsOwn) {
    const QStringList programs = OptionsOf(Run({"--help"}).output);
    const QStringList named = OptionsOf(RunScript({"--help"}).output);
    // Guards the loop below, which would pass on an empty list if the usage changed its layout.
    ASSERT_THAT(programs, testing::Contains("--data-dir"));
    for (const QString& option : programs)
        EXPECT_TRUE(named.contains(option)) << option.toStdString();

    QStringList offered;
    // Takes the option that directly follows the command, as in "scripts/run --gallery".
    static const QRegularExpression mention(R"(scripts/run (--[\w-]+))");
    for (const auto& found :
         mention.globalMatch(QString::fromUtf8(zemko::Files::Read(VELA_SOURCE_DIR "/README.md"))))
        offered << found.captured(1);
    ASSERT_THAT(offered, testing::Contains("--gallery"));
    for (const QString& option : offered)
        EXPECT_TRUE(named.contains(option)) << option.toStdString();

    // What the script's usage names beyond the program's options is the script's own. Each is run
    // with --help, which ends at once without a display, and has to appear after the command in
    // the usage that comes back.
    for (const QString& own : named) {
        if (programs.contains(own))
            continue;
        const Outcome outcome = RunScript({own, "--help"});
        EXPECT_EQ(outcome.exitCode, 0) << own.toStdString();
        EXPECT_THAT(outcome.output, HasSubstr(run.toStdString() + ' ' + own.toStdString()));
    }
}

// The process and the window keep the program's name, so that a desktop groups its windows as
// the program's.
TEST_F(RunScriptJourney, KeepsTheProgramsNameInTheProcessAndTheWindow) {
    VirtualDisplay display;
    ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
    UseDisplay(display);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(run, QStringList{"--data-dir", folder.filePath("data")} +
                           Settings(R"({"GlobalConfig": {"selectedProfileId": 2}})"));
    // Reads until the line appears. The wait fails when the program ends or stays silent for too
    // long, and the message then shows all that it had printed.
    for (QByteArray output; !output.contains("The first frame is shown");
         output += program.readAll())
        ASSERT_TRUE(program.waitForReadyRead(kPatienceMs)) << output.toStdString();

    // Linux keeps a process's arguments here, separated by zero bytes, the command first. The id
    // is that of the process started as the script, so finding "vela" under it means that the
    // program took the script's place, and the SIGTERM below reaches the program itself.
    QFile commandLine(QString("/proc/%1/cmdline").arg(program.processId()));
    ASSERT_TRUE(commandLine.open(QIODevice::ReadOnly));
    const QByteArray command = commandLine.readAll().split('\0').constFirst();
    EXPECT_EQ(QFileInfo(QString::fromLocal8Bit(command)).fileName(), "vela") << command.data();
    // Two names, as in X11's WM_CLASS, which holds an instance name and a class name.
    EXPECT_THAT(display.ClassOf(display.ShownWindow()), testing::ElementsAre("vela", "vela"));
    program.terminate();
    EXPECT_EQ(Finish(program).exitCode, 0);
}

TEST_F(ProgramJourney, ABrokenSettingsFileIsReportedWithItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\n  \"GlobalConfig\": {,}\n}", "line 2"},
        {R"({"GlobalConfg": {}})", "GlobalConfg"},
        {R"({"GlobalConfig": {"targetDPI": "high"}})", "targetDPI"},
        {R"({"GlobalConfig": {"nope": 1}})", "GlobalConfig: nope"},
        {R"({"GlobalConfig": {"selectedProfileId": 2.5}})", "selectedProfileId"},
        {R"({"NetSettings": {"maxBodyBytes": 0}})", "NetSettings: maxBodyBytes"},
        {R"({"NetSettings": {"maxBodyBytes": -1}})", "NetSettings: maxBodyBytes"},
        {R"({"BackendSettings": {"maxAnswerBytes": -5}})", "BackendSettings: maxAnswerBytes"},
        {R"({"CloudSettings": {"timeout": 0}})", "CloudSettings: timeout"},
        {R"({"LocalServices": {"chatModel": "m", "nope": 1}})", "LocalServices: nope"},
        {R"({"ThirdPartyConfig": {"pushNotiConfig": {"hourToPush": 24}}})", "hourToPush"},
        {R"({"NetSettings": {"maxBodyBytes": "1000"}})", "NetSettings: maxBodyBytes"},
        {"{\"GlobalConfig\": {\"selectedProfileId\": 3,\n  \"selectedProfileId\": 1}}",
         "\"selectedProfileId\" is given twice at line 2, column 3"},
        {R"({"NetSettings": {"maxBodyBytes": 9007199254740993}})",
         "9007199254740993 would be rounded at line 1, column 34"}};
    for (const auto& [json, place] : cases) {
        // The cases share one folder, so data written by one would also fail the check of those
        // after it.
        const Outcome outcome = Run(Settings(json));
        EXPECT_EQ(outcome.exitCode, 1) << place;
        EXPECT_THAT(outcome.output, testing::AllOf(HasSubstr("mine.json"), HasSubstr(place)));
        // Found before anything is written, the data folder included.
        EXPECT_FALSE(QFileInfo::exists(folder.filePath("data"))) << place;
    }
}

// A settings type that the check before the start does not know would be read only once the app
// has written its data.
TEST(SettingsTypes, NameEverySettingsFileThatShips) {
    zemko::Assets::SettingsTypes types;
    AddSettingsTypes(types);
    // A settings type goes by the file's base name: "NetSettings.json" needs "NetSettings". A new
    // file among these assets fails here until AddSettingsTypes adds its type.
    for (const QFileInfo& file : QDir(":/assets/GameAssets").entryInfoList({"*.json"})) {
        // The first's values are the services' own, whatever they are; the retired chat's settings
        // are read by the gallery alone.
        if (file.baseName() != "RemoteConfigValues" && file.baseName() != "ChatControllerSettings")
            EXPECT_TRUE(types.Has(file.baseName())) << file.baseName().toStdString();
    }
}

// What cannot be a settings file is refused at once: a pipe would be waited on for ever, and a
// device read until the memory runs out.
TEST_F(ProgramJourney, ASettingsFileThatIsNotAFileOrIsTooLargeIsRefusedAtOnce) {
    const QString pipe = folder.filePath("pipe.json");
    // Nothing ever writes to this pipe, so a program that opened it for plain reading would hang.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString large = folder.filePath("large.json");
    // Valid JSON followed by blanks, so the size alone can be the reason for the refusal: 2 +
    // 1048576 = 1048578 bytes, two over the limit.
    zemko::Files::Write(large, "{}" + QByteArray(1024 * 1024, ' '));
    const std::pair<QString, const char*> cases[] = {
        {pipe, " is not a file"},
        {"/dev/zero", " is not a file"},
        {large, " holds 1048578 bytes, more than the 1048576 that it may hold"},
    };
    for (const auto& [path, told] : cases) {
        const Outcome outcome = Run({"--settings", path});
        EXPECT_EQ(outcome.exitCode, 1) << told;
        EXPECT_THAT(outcome.output, HasSubstr(path.toStdString() + told));
        EXPECT_FALSE(QFileInfo::exists(folder.filePath("data"))) << told;
    }
}

/// The saved data that cannot be opened or written.
using StorageFaultsProgram = ProgramJourney;

TEST_F(StorageFaultsProgram, ASaveFileThatCannotBeOpenedIsShownInAWindowAndLeftAsItIs) {
    // Qt's offscreen platform lets the program open its window without any display.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    const QString file = folder.filePath("data/save.db");
    // Makes a sound save file for a case to damage. The Database is a temporary that is gone at
    // the end of its statement, before the file is touched again.
    const auto makeSaveFile = [&] {
        QDir().mkpath(folder.filePath("data"));
        zemko::Database(file).Execute("CREATE TABLE rows (entry, copy, list, key, sealed)");
    };
    const struct {
        const char* name;
        // Tells whether the damage could be done; false skips the case.
        std::function<bool()> damage;
        const char* told;
    } cases[] = {
        {"not a database",
         [&] {
             QDir().mkpath(folder.filePath("data"));
             zemko::Files::Write(file, QByteArray(8192, '\x5a'));
             return true;
         },
         "is damaged and cannot be read"},
        {"a damaged header",
         [&] {
             makeSaveFile();
             QByteArray bytes = zemko::Files::Read(file);
             // An SQLite file begins with "SQLite format 3". Index 3 is the "i", so this one
             // begins with "SQLxte" while the rest stays whole.
             bytes[3] = 'x';
             zemko::Files::Write(file, bytes);
             return true;
         },
         "is damaged and cannot be read"},
        {"immutable",
         [&] {
             makeSaveFile();
             // The immutable flag stops even root, whom ordinary permissions would not. Setting it
             // needs a privilege and a file system that supports it, so a failure skips the case.
             return QProcess::execute("chattr", {"+i", file}) == 0;
         },
         "cannot be written"},
        {"in an immutable folder",
         [&] {
             makeSaveFile();
             // In an immutable folder the file itself can still be changed, but no file can be
             // created or removed beside it.
             return QProcess::execute("chattr", {"+i", folder.filePath("data")}) == 0;
         },
         "cannot be written"},
    };
    for (const auto& [name, damage, told] : cases) {
        SCOPED_TRACE(name);
        // Each case starts without the file of the one before, whose immutable flag has been
        // lifted by then.
        QFile::remove(file);
        if (!damage()) {
            std::printf("Skipped the %s save file: chattr cannot lock a file here\n", name);
            continue;
        }
        // Read after the damage and before the start, so that the comparison at the end covers the
        // program's doings alone.
        const QByteArray before = zemko::Files::Read(file);

        QProcess program;
        Start(program, {});
        QByteArray output;
        // Ends on the awaited text, or when the program ends or falls silent; the checks below
        // then tell which it was.
        while (!output.contains("this was shown") && program.waitForReadyRead(kPatienceMs))
            output += program.readAll();
        EXPECT_THAT(
            output.toStdString(),
            testing::AllOf(HasSubstr(told), HasSubstr(folder.filePath("data").toStdString())));
        ASSERT_EQ(program.state(), QProcess::Running) << "A window stays until it is closed";
        program.terminate();
        const Outcome outcome = Finish(program);
        // Closing the window does not turn the failed start into a success.
        EXPECT_EQ(outcome.exitCode, 1);
        // Lifts the flags, or neither the next case nor the temporary folder's cleanup could
        // delete the file. In cases that set none this changes nothing, and its result is not
        // checked.
        QProcess::execute("chattr", {"-i", file});
        QProcess::execute("chattr", {"-i", folder.filePath("data")});
        EXPECT_EQ(zemko::Files::Read(file), before);
    }
}

TEST_F(StorageFaultsProgram, AFullDiskIsShownInAWindow) {
    // SoakOr gives 0 in an ordinary run, which skips the test, and 1 under --soak.
    if (!zemko::test::SoakOr(0, 1))
        GTEST_SKIP() << "Runs under --soak, which mounts a small file system";
    zemko::test::SmallDisk disk(2);
    if (!disk.Mounted())
        GTEST_SKIP() << "A tmpfs could not be mounted here, so the real full disk is not tried";
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // Filled before the start, so that the program meets the full disk with its first writes.
    disk.Fill();

    // Set up by hand, because Start would put the data in the temporary folder and not on the
    // small disk. Declared after the disk, the process is destroyed before it.
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QCoreApplication::applicationDirPath() + "/../vela",
                  {"--data-dir", disk.FilePath("data")});
    QByteArray output;
    while (!output.contains("this was shown") && program.waitForReadyRead(kPatienceMs))
        output += program.readAll();
    EXPECT_THAT(output.toStdString(), HasSubstr("is full"));
    program.terminate();
    EXPECT_EQ(Finish(program).exitCode, 1);
}

TEST_F(ProgramJourney, ReachesItsFirstScreenRefusesASecondInstanceAndQuitsOnSigterm) {
    VirtualDisplay display;
    ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
    UseDisplay(display);

    // Started with few file handles, as a desktop's default of 1,024 would be to a busy app: it
    // takes all that the system allows.
    QProcess first;
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    // Runs in the child between fork and exec, so the test's own limit stays as it is.
    first.setChildProcessModifier([] {
        rlimit fewer{};
        getrlimit(RLIMIT_NOFILE, &fewer);
        // Lowers the soft limit alone. The hard one stays, so the program may raise its limit
        // again, and the minimum keeps the soft limit from exceeding the hard one, which setrlimit
        // refuses.
        fewer.rlim_cur = std::min<rlim_t>(fewer.rlim_max, 256);
        setrlimit(RLIMIT_NOFILE, &fewer);
    });
    Start(first, Settings(R"({"GlobalConfig": {"selectedProfileId": 2}})"));
    for (QByteArray output; !output.contains("The first frame is shown"); output += first.readAll())
        ASSERT_TRUE(first.waitForReadyRead(kPatienceMs)) << output.toStdString();
    QFile limitsFile(QString("/proc/%1/limits").arg(first.processId()));
    ASSERT_TRUE(limitsFile.open(QIODevice::ReadOnly));
    const QString limits = QString::fromUtf8(limitsFile.readAll());
    // The line gives the soft limit and then the hard one. Equal values mean that the program
    // raised its limit from 256 to all that it may have.
    const auto openFiles = QRegularExpression(R"(Max open files\s+(\S+)\s+(\S+))").match(limits);
    ASSERT_TRUE(openFiles.hasMatch()) << limits.toStdString();
    EXPECT_EQ(openFiles.captured(1), openFiles.captured(2));
    EXPECT_EQ(openFiles.captured(2), files.rlim_max == RLIM_INFINITY
                                         ? QString("unlimited")
                                         : QString::number(files.rlim_max));

    // A person who opens it again from a menu is shown why, in a window of its own, and nothing in
    // the folder is touched, not even a preferences file that cannot be read.
    const QString preferences = folder.filePath("data/preferences.ini");
    // Written while the first instance runs, so just the second one starts with this unreadable
    // file in place.
    zemko::Files::Write(preferences, "\xff\xfe\n");
    QProcess second;
    Start(second, {});
    QByteArray told;
    while (!told.contains("this was shown") && second.waitForReadyRead(kPatienceMs))
        told += second.readAll();
    EXPECT_THAT(told.toStdString(),
                testing::AllOf(HasSubstr("Another instance"),
                               HasSubstr("Another Vela is using your chats"),
                               HasSubstr(folder.filePath("data").toStdString())));
    ASSERT_EQ(second.state(), QProcess::Running) << "A window stays until it is closed";
    second.terminate();
    EXPECT_EQ(Finish(second).exitCode, 1);
    // A file of this name would mean that the second instance had dealt with the preferences
    // before it gave way.
    EXPECT_FALSE(QFile::exists(preferences + ".damaged"));

    first.terminate();
    const Outcome outcome = Finish(first);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    // An orderly end removes the lock, so it is gone once the first instance has finished.
    EXPECT_FALSE(QFile::exists(folder.filePath("data/instance.lock")));
}

// A screen shorter than the phone-sized window gets a window that fits it, foot and input
// included; a tall one, the phone's size.
TEST_F(ProgramJourney, TheWindowFitsTheScreen) {
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("QT_QPA_PLATFORM", "xcb");
    // The full window is 844 high. A screen of 768 cannot hold that and gets 728, 40 less than its
    // own height; one of 1000 can. The width is 390 on both.
    for (const auto& [screen, fits] : {std::pair{QSize(1024, 768), QSize(390, 728)},
                                       std::pair{QSize(1280, 1000), QSize(390, 844)}}) {
        // A new display for each round. The program is declared after it and has finished by the
        // end of the round, so its display outlasts it.
        VirtualDisplay display(screen);
        ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
        environment.insert("DISPLAY", display.Name());
        QProcess program;
        Start(program, Settings(R"({"GlobalConfig": {"selectedProfileId": 2}})"));
        for (QByteArray output; !output.contains("The first frame is shown");
             output += program.readAll())
            ASSERT_TRUE(program.waitForReadyRead(kPatienceMs)) << output.toStdString();
        EXPECT_EQ(display.SizeOf(display.ShownWindow()), fits) << screen.height();
        program.terminate();
        EXPECT_EQ(Finish(program).exitCode, 0);
    }
}

using KillFaultsProgram = ProgramJourney;

// The program itself, killed at random moments of its start, which writes the sign-in, the
// records and the services' data. The chat is killed in KillFaultsJourney.
TEST_F(KillFaultsProgram, KilledAtRandomMomentsItStartsAgain) {
    VirtualDisplay display;
    ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
    UseDisplay(display);
    // The trace prints the seed with any failure, so that the same kill moments can be tried
    // again.
    const std::uint32_t seed = zemko::test::TestSeed();
    SCOPED_TRACE(zemko::test::ReplayHint(seed).toStdString());
    QRandomGenerator random(seed);
    const QStringList settings = Settings(R"({"GlobalConfig": {"selectedProfileId": 2}})");

    // The loop makes one start more than there are kills: with 2, starts 0 and 1 are killed and
    // start 2 runs through. All use the same data folder, so each start after the first meets what
    // a kill left behind.
    const int kills = zemko::test::SoakOr(2, 200);
    for (int kill = 0; kill <= kills; ++kill) {
        QProcess program;
        Start(program, settings);
        QByteArray output;
        QElapsedTimer sinceStart;
        sinceStart.start();
        // A moment from 0 to 2999 ms after the start, or -1 for the last round, which waits for
        // the first frame instead.
        const int killAt = kill == kills ? -1 : random.bounded(3000);
        const auto goesOn = [&] {
            return killAt >= 0 ? sinceStart.elapsed() < killAt
                               : !output.contains("The first frame is shown");
        };
        while (goesOn() && program.state() != QProcess::NotRunning &&
               sinceStart.elapsed() < kPatienceMs) {
            // Short waits, so that a kill comes close to its moment while the output is still
            // being read.
            program.waitForReadyRead(50);
            output += program.readAll();
        }
        if (killAt >= 0) {
            // A program that has ended by itself before its kill could not start on the data left
            // by an earlier one.
            ASSERT_EQ(program.state(), QProcess::Running) << "Start " << kill + 1 << " ended:\n"
                                                          << output.toStdString();
            // SIGKILL leaves the program no chance to tidy up. Finish would fail here, as it
            // expects a normal exit, yet the end must be waited for, or the next start would find
            // this instance still running.
            program.kill();
            program.waitForFinished();
            continue;
        }
        // The round without a kill has to get through a whole start on the leftover data and then
        // quit in order.
        ASSERT_TRUE(output.contains("The first frame is shown")) << output.toStdString();
        program.terminate();
        const Outcome outcome = Finish(program);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    }
}

} // namespace
} // namespace vela::test
