#include "platform/base/files.h"
#include "tests/support/printers.h"
#include "tests/support/soak.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace vela::test {
namespace {

using testing::HasSubstr;

// The program takes real time, and a loaded machine with sanitizers takes many times the usual.
constexpr int kPatienceMs = 150'000;

/// Runs the built program, in real time.
class ProgramJourney : public testing::Test {
protected:
    struct Outcome {
        int exitCode;
        std::string output;
    };

    void Start(QProcess& process, const QStringList& arguments) {
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QCoreApplication::applicationDirPath() + "/../vela",
                      QStringList{"--data-dir", folder.filePath("data")} + arguments);
    }

    static Outcome Finish(QProcess& process) {
        EXPECT_TRUE(process.waitForFinished(kPatienceMs));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return {process.exitCode(), process.readAll().toStdString()};
    }

    Outcome Run(const QStringList& arguments = {}) {
        QProcess process;
        Start(process, arguments);
        return Finish(process);
    }

    QStringList Settings(const QByteArray& json) {
        zemko::Files::Write(folder.filePath("mine.json"), json);
        return {"--settings", folder.filePath("mine.json")};
    }

    QTemporaryDir folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

TEST_F(ProgramJourney, WithoutADisplayOnlyHelpAndVersionWork) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(variable);
    const std::tuple<QStringList, int, const char*> cases[] = {
        {{"--help"}, 0, "--settings <file>"}, {{"--version"}, 0, "vela 1."}, {{}, 1, "no display"}};
    for (const auto& [arguments, exitCode, text] : cases) {
        const Outcome outcome = Run(arguments);
        EXPECT_EQ(outcome.exitCode, exitCode) << text;
        EXPECT_THAT(outcome.output, HasSubstr(text));
    }
}

TEST_F(ProgramJourney, ABrokenSettingsFileIsReportedWithItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\n  \"GlobalConfig\": {,}\n}", "line 2"},
        {R"({"GlobalConfg": {}})", "GlobalConfg"},
        {R"({"GlobalConfig": {"targetDPI": "high"}})", "targetDPI"}};
    for (const auto& [json, place] : cases) {
        const Outcome outcome = Run(Settings(json));
        EXPECT_EQ(outcome.exitCode, 1) << place;
        EXPECT_THAT(outcome.output, testing::AllOf(HasSubstr("mine.json"), HasSubstr(place)));
    }
}

TEST_F(ProgramJourney, ADamagedSaveFileIsReportedAndLeftAsItIs) {
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QDir().mkpath(folder.filePath("data"));
    const QByteArray damaged(8192, '\x5a');
    zemko::Files::Write(folder.filePath("data/save.db"), damaged);

    const Outcome outcome = Run();
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.output, testing::AllOf(HasSubstr("save.db"), HasSubstr("left as it is")));
    EXPECT_EQ(zemko::Files::Read(folder.filePath("data/save.db")), damaged);
}

/// A display server of its own, on the first free display number.
class VirtualDisplay {
public:
    VirtualDisplay() {
        server.start("Xvfb",
                     {"-displayfd", "1", "-screen", "0", "1280x1000x24", "-nolisten", "tcp"});
        while (!name.endsWith('\n') && server.waitForReadyRead(kPatienceMs))
            name += server.readAllStandardOutput();
        name = ":" + name.trimmed();
    }
    ~VirtualDisplay() {
        server.terminate();
        server.waitForFinished();
    }

    bool Ready() const { return name.size() > 1; }
    QString Name() const { return QString::fromLatin1(name); }

private:
    QProcess server;
    QByteArray name;
};

TEST_F(ProgramJourney, ReachesItsFirstScreenRefusesASecondInstanceAndQuitsOnSigterm) {
    VirtualDisplay display;
    ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("DISPLAY", display.Name());

    QProcess first;
    Start(first, Settings(R"({"GlobalConfig": {"selectedProfileId": 2}})"));
    for (QByteArray output; !output.contains("The first frame is shown"); output += first.readAll())
        ASSERT_TRUE(first.waitForReadyRead(kPatienceMs)) << output.toStdString();

    const Outcome second = Run();
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_THAT(second.output, HasSubstr("Another instance"));

    first.terminate();
    const Outcome outcome = Finish(first);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_FALSE(QFile::exists(folder.filePath("data/instance.lock")));
}

using KillFaultsProgram = ProgramJourney;

// The program itself, killed at random moments of its start, which writes the sign-in, the
// records and the services' data. The chat is killed in KillFaultsJourney.
TEST_F(KillFaultsProgram, KilledAtRandomMomentsItStartsAgain) {
    VirtualDisplay display;
    ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("DISPLAY", display.Name());
    const std::uint32_t seed = zemko::test::TestSeed();
    SCOPED_TRACE(zemko::test::ReplayHint(seed).toStdString());
    QRandomGenerator random(seed);
    const QStringList settings = Settings(R"({"GlobalConfig": {"selectedProfileId": 2}})");

    const int kills = zemko::test::SoakOr(2, 200);
    for (int kill = 0; kill <= kills; ++kill) {
        QProcess program;
        Start(program, settings);
        QByteArray output;
        QElapsedTimer sinceStart;
        sinceStart.start();
        const int killAt = kill == kills ? -1 : random.bounded(3000);
        const auto goesOn = [&] {
            return killAt >= 0 ? sinceStart.elapsed() < killAt
                               : !output.contains("The first frame is shown");
        };
        while (goesOn() && program.state() != QProcess::NotRunning &&
               sinceStart.elapsed() < kPatienceMs) {
            program.waitForReadyRead(50);
            output += program.readAll();
        }
        if (killAt >= 0) {
            ASSERT_EQ(program.state(), QProcess::Running) << "Start " << kill + 1 << " ended:\n"
                                                          << output.toStdString();
            program.kill();
            program.waitForFinished();
            continue;
        }
        ASSERT_TRUE(output.contains("The first frame is shown")) << output.toStdString();
        program.terminate();
        const Outcome outcome = Finish(program);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    }
}

} // namespace
} // namespace vela::test
