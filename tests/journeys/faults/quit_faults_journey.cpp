#include "platform/base/files.h"
#include "platform/base/quit_signals.h"
#include "platform/desktop/device/desktop_gallery.h"
#include "platform/desktop/device/test_store.h"
#include "platform/engine/application.h"
#include "platform/engine/runtime.h"
#include "tests/support/built_program.h"
#include "tests/support/held_file.h"
#include "tests/support/journey/journey.h"
#include "tests/support/services/services_test.h"
#include "tests/support/soak.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <fcntl.h>
#include <signal.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace vela::test {
namespace {

using testing::HasSubstr;
using zemko::test::kQuitsWithinMs;

// What the program takes to start, with the sanitizers on a loaded machine.
constexpr int kStartsWithinMs = 90'000;
// And to come to its first line, where it sets its handlers.
constexpr int kHandlesWithinMs = 30'000;

/// Whether the process has `signal` in the set that its status names ("SigCgt" for those it
/// has a handler of its own for, "SigIgn" for those it ignores), as the kernel says.
bool HasIn(const char* set, qint64 pid, int signal) {
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    const QByteArray name = QByteArray(set) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(name))
            return (line.mid(name.size()).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    return false;
}

bool Handles(qint64 pid, int signal) {
    return HasIn("SigCgt", pid, signal);
}

std::string NameOf(int signal) {
    return std::string("SIG") + sigabbrev_np(signal);
}

/// The signals by which a program is asked to end, written out here and not taken from the
/// programs' own list, so that a signal that the list loses is still tried: the terminal's when
/// its window closes, Ctrl+C's and that of `kill`, a desktop's session and the shutdown.
constexpr std::array kAskToEnd{SIGHUP, SIGINT, SIGTERM};

// The programs handle every signal that asks them to end, and no other.
TEST(QuitSignals, AreThoseThatAskAProgramToEnd) {
    EXPECT_THAT(zemko::QuitSignals::kAll, testing::UnorderedElementsAreArray(kAskToEnd));
}

/// The built program, in a window of a display of its own, on the data folder of a guest that the
/// app in the test signed in, with every address at the test's services. Its addresses open in a
/// stand-in for the desktop's browser, which writes them down.
class QuitFaultsProgram : public Journey {
protected:
    QuitFaultsProgram() { OverrideSettings("GlobalConfig", QJsonObject{{"selectedProfileId", 2}}); }

    /// Signs the guest in, and keeps its data folder for the program's runs.
    void SignInAGuest() {
        WaitForMain();
        Advance(5);
        zemko::test::WriteProgramSettings(options.settings, Services().Url(), settings);
        StopRuntime();
        ASSERT_EQ(QProcess::execute("cp", {"-a", dataDir.path(), saved}), 0);
        // The program's own config folder gets the session key of the app in the test.
        using zemko::test::SessionKeyOf;
        zemko::Files::Write(
            SessionKeyOf(qEnvironmentVariable("XDG_CONFIG_HOME") + "/vela", run),
            zemko::Files::Read(SessionKeyOf(
                QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation), run)));
        const QString browser = copies.filePath("bin/xdg-open");
        QDir().mkpath(copies.filePath("bin"));
        zemko::Files::Write(browser,
                            QString("#!/bin/sh\necho \"$1\" >> %1\n").arg(opened).toUtf8());
        QFile::setPermissions(browser, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    /// Starts the program on a fresh copy of the guest's data folder.
    std::unique_ptr<zemko::test::BuiltProgram> Start(const zemko::test::VirtualDisplay& display) {
        QDir(run).removeRecursively();
        EXPECT_EQ(QProcess::execute("cp", {"-a", saved, run}), 0);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("BROWSER");
        environment.remove("DEFAULT_BROWSER");
        environment.insert("PATH", copies.filePath("bin") + ':' + environment.value("PATH"));
        return std::make_unique<zemko::test::BuiltProgram>(
            display, environment, QStringList{"--data-dir", run, "--settings", settings});
    }

    /// Whether the program's boot has come to its end within the start's limit; says why not.
    static bool Booted(zemko::test::BuiltProgram& app) {
        if (app.WaitFor([&] { return app.output.contains("Boot - Completed"); }, kStartsWithinMs))
            return true;
        ADD_FAILURE() << "The boot did not end\n" << app.output.right(3000).toStdString();
        return false;
    }

    /// How many times a run of the program has ended, as its preferences keep it.
    int Sessions() const {
        return QSettings(run + "/preferences.ini", QSettings::IniFormat)
            .value("trackingPlayInDateCount")
            .toInt();
    }

    /// Waits for a program that was asked to end, and checks that it ended well: status 0, and
    /// what quitting saves saved, from `before` sessions on.
    void ExpectEndedWithItsSaves(zemko::test::BuiltProgram& app, bool ended, int before) {
        ASSERT_TRUE(app.Reap(ended)) << app.output.right(3000).toStdString();
        EXPECT_EQ(app.process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(app.process.exitCode(), 0);
        EXPECT_EQ(Sessions(), before + 1) << "What quitting saves is saved";
        EXPECT_FALSE(QFileInfo::exists(run + "/instance.lock"));
    }

    static QPoint Centre(QQuickItem* item) {
        return item->mapToScene({item->width() / 2, item->height() / 2}).toPoint();
    }

    /// Where the program shows the way from the main screen to the list of pictures for the
    /// profile, as the app in the test lays it out, and with `theRow` that of "Waiting.png" in the
    /// Pictures folder; then signs the guest in for the program.
    void LayOutThePictures(std::vector<QPoint>& taps, bool theRow) {
        WaitForMain();
        for (const char* button : {"accountButton", "btnUserSettings", "pickPictureButton"}) {
            ASSERT_TRUE(Appears(button));
            Advance(2);
            taps.push_back(Centre(Find(button)));
            Click(button);
        }
        zemko::DesktopGallery gallery;
        const auto picking = gallery.PickImage("", "image/*");
        ASSERT_TRUE(Appears("pickerRow Waiting.png"));
        if (theRow) {
            Advance(2);
            taps.push_back(Centre(Find("pickerRow Waiting.png")));
        }
        Click("imagePickerClose");
        ASSERT_TRUE(Eventually([&] { return picking.IsFinished(); }));
        SignInAGuest();
    }

    QTemporaryDir copies;
    const QString settings = copies.filePath("settings.json");
    const QString saved = copies.filePath("guest");
    // Where the app in the test keeps its data, since its session key is that folder's.
    const QString run = dataDir.path();
    const QString opened = copies.filePath("opened");
};

// Each alert of the boot whose button quits, and "Mail" in the unverified e-mail dialog: the
// program ends with success, and what it saves as it quits is saved. "Update now" shows the store
// page first, which on a desktop is a notice of the app's, and ends it once that has closed.
TEST_F(QuitFaultsProgram, TheBootsAlertsThatQuitEndItWithItsPreferencesSaved) {
    struct Refusal {
        const char* name;
        int status;
        int code;
        const char* text;
        const char* button;
        // What the program shows before it quits, as its log says, and the button that closes it.
        const char* shownFirst = nullptr;
        QPoint place;
        QPoint closeShown;
    };
    Refusal refusals[] = {
        {"the update alert", 426, 426, "too old", "alertButton", "Shown in place of the store"},
        {"the maintenance alert", 503, 503, "under maintenance", "alertButton"},
        {"the other-device alert", 401, 401, "signed in on another device", "alertButton"},
        {"Mail", 200, 99, "You want to Logout!", "noButton"}};
    const auto refuse = [this](const Refusal& refusal) {
        const QString body = QString(R"({"code": %1, "err": "Refused"})").arg(refusal.code);
        Services().router.Override("/login",
                                   {.status = refusal.status, .body = body.toUtf8(), .times = 1});
    };
    SignInAGuest();
    // Where the program shows each button, as the app in the test lays it out.
    for (Refusal& refusal : refusals) {
        StartRuntime();
        refuse(refusal);
        ASSERT_TRUE(TextAppears(refusal.text)) << refusal.name;
        Advance(2);
        refusal.place = Centre(Find(refusal.button));
        if (refusal.shownFirst) {
            zemko::ShowTestStoreNotice("TXT_TEST_STORE_PAGE");
            Advance(2);
            refusal.closeShown = Centre(Find("closeNoticeButton"));
        }
        StopRuntime();
    }

    zemko::test::VirtualDisplay display;
    ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        QFile::remove(opened);
        refuse(refusal);
        const auto app = Start(display);
        const int before = Sessions();
        ASSERT_TRUE(app->WaitFor([&] { return app->output.contains("/login"); }, kStartsWithinMs))
            << app->output.right(3000).toStdString();
        const quint32 window = display.ShownWindow();
        ASSERT_NE(window, 0u);
        // A tap before the alert has come to rest is tried again.
        const auto tapUntil = [&](QPoint place, const std::function<bool()>& done) {
            for (int attempt = 0; attempt < 20 && !done(); ++attempt) {
                display.Click(window, place);
                app->WaitFor(done, kQuitsWithinMs / 5);
            }
            return done();
        };
        const auto ended = [&] { return app->process.state() == QProcess::NotRunning; };
        if (refusal.shownFirst) {
            const auto shown = [&] { return app->output.contains(refusal.shownFirst); };
            ASSERT_TRUE(tapUntil(refusal.place, [&] { return shown() || ended(); }))
                << app->output.right(3000).toStdString();
            // A program that quits as it shows it ends well within this.
            ASSERT_FALSE(ended() || app->process.waitForFinished(1000))
                << "It quit before what it shows first was seen";
            ASSERT_TRUE(shown());
            ExpectEndedWithItsSaves(*app, tapUntil(refusal.closeShown, ended), before);
        } else {
            ExpectEndedWithItsSaves(*app, tapUntil(refusal.place, ended), before);
        }
        EXPECT_FALSE(QFileInfo::exists(run + "/preferences.ini.lock"));
        if (refusal.code == 99)
            EXPECT_EQ(zemko::Files::Read(opened).trimmed(), Services().Url("/mail").toUtf8());
        else
            EXPECT_FALSE(QFileInfo::exists(opened)) << "Nothing opens outside the app";
    }
    StartRuntime();
}

// A second SIGTERM while the program quits, as a desktop's session sends one after another: it
// lets the final save finish, and the program ends as for the first.
TEST_F(QuitFaultsProgram, ASecondSignalWaitsForTheFinalSave) {
    SignInAGuest();
    zemko::test::VirtualDisplay display;
    ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
    const int rounds = zemko::test::SoakOr(2, 20);
    for (int round = 0; round < rounds; ++round) {
        for (const int apartMs : {2, 10, 20}) {
            SCOPED_TRACE(QString("round %1, %2 ms apart").arg(round).arg(apartMs).toStdString());
            const auto app = Start(display);
            const int before = Sessions();
            ASSERT_TRUE(Booted(*app));
            const auto pid = static_cast<pid_t>(app->process.processId());
            ::kill(pid, SIGTERM);
            // The fault it guards against: two signals this far apart.
            QThread::msleep(apartMs);
            ::kill(pid, SIGTERM);
            ASSERT_TRUE(app->process.waitForFinished(60'000));
            app->output += app->process.readAll();
            EXPECT_EQ(app->process.exitStatus(), QProcess::NormalExit)
                << app->output.right(2000).toStdString();
            EXPECT_EQ(app->process.exitCode(), 0);
            EXPECT_EQ(Sessions(), before + 1) << "The last preferences write is kept";
            EXPECT_FALSE(QFileInfo::exists(run + "/preferences.ini.lock"));
            EXPECT_FALSE(QFileInfo::exists(run + "/instance.lock"));
        }
    }
    StartRuntime();
}

// Every signal that asks a program to end, at each point of its run. While it starts, which may
// wait (here for a display that does not answer), it ends at once by the signal, as it would
// without a handler; while it runs, and again while it quits, it quits with its saves.
TEST_F(QuitFaultsProgram, EverySignalThatAsksItToEndEndsItAsSigtermDoes) {
    SignInAGuest();
    zemko::test::VirtualDisplay display;
    ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
    for (const int signal : kAskToEnd) {
        SCOPED_TRACE(NameOf(signal));
        {
            SCOPED_TRACE("while it starts");
            display.Stop();
            const auto app = Start(display);
            const qint64 pid = app->process.processId();
            const bool handled =
                app->WaitFor([&] { return Handles(pid, signal); }, kHandlesWithinMs);
            ::kill(static_cast<pid_t>(pid), signal);
            const bool ended = app->process.waitForFinished(kQuitsWithinMs);
            display.GoOn();
            ASSERT_TRUE(app->Reap(ended)) << app->output.right(3000).toStdString();
            EXPECT_TRUE(handled) << "Its handler was not set while it waited for the display";
            EXPECT_EQ(app->process.exitStatus(), QProcess::CrashExit) << "Ended by the signal";
            EXPECT_EQ(app->process.exitCode(), signal);
        }
        for (const int times : {1, 2}) {
            SCOPED_TRACE(times == 1 ? "while it runs" : "and again while it quits");
            const auto app = Start(display);
            const int before = Sessions();
            ASSERT_TRUE(Booted(*app));
            const auto pid = static_cast<pid_t>(app->process.processId());
            ::kill(pid, signal);
            if (times == 2) {
                QThread::msleep(10);
                ::kill(pid, signal);
            }
            ExpectEndedWithItsSaves(*app, app->process.waitForFinished(60'000), before);
        }
    }
    StartRuntime();
}

// A program whose main thread waits, here for a display that has stopped answering, cannot quit as
// it is asked to: the signal ends it once the app's grace is over.
TEST_F(QuitFaultsProgram, ASignalEndsItWhileItsMainThreadWaits) {
    SignInAGuest();
    zemko::test::VirtualDisplay display;
    ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
    const auto app = Start(display);
    ASSERT_TRUE(Booted(*app));
    display.Stop();
    ::kill(static_cast<pid_t>(app->process.processId()), SIGTERM);
    const bool ended = app->process.waitForFinished(
        static_cast<int>(std::chrono::milliseconds(zemko::kQuitGrace).count()) + kQuitsWithinMs);
    display.GoOn();
    ASSERT_TRUE(app->Reap(ended)) << "It waited for the display past its grace";
    EXPECT_EQ(app->process.exitStatus(), QProcess::CrashExit) << "Ended by the signal";
    EXPECT_EQ(app->process.exitCode(), SIGTERM) << "Ended by the signal";
    StartRuntime();
}

// The window manager's close quits as the app's own controls do.
TEST_F(QuitFaultsProgram, TheWindowsCloseQuitsItWithItsSaves) {
    SignInAGuest();
    zemko::test::VirtualDisplay display;
    ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
    const auto app = Start(display);
    const int before = Sessions();
    ASSERT_TRUE(Booted(*app));
    display.Close(display.ShownWindow());
    ExpectEndedWithItsSaves(*app, app->process.waitForFinished(60'000), before);
    StartRuntime();
}

// The picture that the user picks for their profile, a link in their Pictures folder to a FIFO
// that no one writes to, holds no worker: the one that would read it sees what it is before it
// opens it, and says so. SIGTERM then ends the program with its saves, as at rest.
TEST_F(QuitFaultsProgram, APickedFifoHoldsNoWorkerAndSigtermEndsItWithItsSaves) {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    ASSERT_TRUE(QDir().mkpath(pictures));
    const QString fifo = copies.filePath("no one writes");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString picked = pictures + "/Waiting.png";
    ASSERT_TRUE(QFile::link(fifo, picked));
    const auto removing = qScopeGuard([&] { QFile::remove(picked); });

    // Where the program shows the way to the picture, and the picture.
    std::vector<QPoint> taps;
    ASSERT_NO_FATAL_FAILURE(LayOutThePictures(taps, true));

    zemko::test::VirtualDisplay display;
    ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
    const auto app = Start(display);
    const int before = Sessions();
    ASSERT_TRUE(Booted(*app));
    const auto pid = static_cast<pid_t>(app->process.processId());
    // Where the kernel holds a thread of it: in the open, until a writer comes.
    const auto waiting = [&] { return zemko::test::AThreadWaitsIn(pid, "wait_for_partner"); };
    const auto refused = [&] {
        return app->output.contains(
            ("Not read, and left as it is: " + picked + " is not a file").toUtf8());
    };
    ASSERT_TRUE(app->TapUntil(display, taps, refused)) << "The picture was never tried\n"
                                                       << app->output.right(3000).toStdString();
    EXPECT_FALSE(waiting()) << "A worker waits in the open of the FIFO";
    ::kill(pid, SIGTERM);
    ExpectEndedWithItsSaves(*app, app->process.waitForFinished(kQuitsWithinMs), before);
    EXPECT_THAT(app->output.toStdString(),
                Not(HasSubstr("Quit without waiting for the background jobs")));
    StartRuntime();
}

// A worker that waits on a disk that no longer answers, as a network folder does when its server
// has gone: the picture list's thumbnail of a file in the Pictures folder. SIGTERM ends the program
// with its saves all the same, once the grace that it gives its workers is over.
TEST_F(QuitFaultsProgram, SigtermEndsItWhileAWorkerWaitsOnTheDisk) {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    ASSERT_TRUE(QDir().mkpath(pictures));
    const QString picked = pictures + "/Waiting.png";
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(picked, "PNG"));
    const auto removing = qScopeGuard([&] { QFile::remove(picked); });

    // Where the program shows the list of pictures.
    std::vector<QPoint> taps;
    ASSERT_NO_FATAL_FAILURE(LayOutThePictures(taps, false));

    // The picture is now on that disk.
    zemko::test::HeldFile held(picked);
    if (!held.Mounted())
        GTEST_SKIP() << held.WhyNot().toStdString();
    zemko::test::VirtualDisplay display;
    ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
    const auto app = Start(display);
    const int before = Sessions();
    ASSERT_TRUE(Booted(*app));
    const qint64 pid = app->process.processId();
    const auto waiting = [&] {
        return held.Waiting() > 0 &&
               zemko::test::AThreadWaitsIn(pid, zemko::test::HeldFile::kWaitsIn);
    };
    ASSERT_TRUE(app->TapUntil(display, taps, waiting)) << "The picture was never opened\n"
                                                       << app->output.right(3000).toStdString();
    // To the main thread, which the kernel gives a process's signal to while it can take it, as
    // it can here: given to the worker, it would interrupt the wait.
    ::syscall(SYS_tgkill, pid, pid, SIGTERM);
    const auto grace = std::chrono::milliseconds(zemko::Runtime::kWorkersGrace).count();
    ExpectEndedWithItsSaves(
        *app, app->process.waitForFinished(static_cast<int>(grace) + kQuitsWithinMs), before);
    EXPECT_THAT(app->output.toStdString(),
                HasSubstr("Quit without waiting for the background jobs that wait on the disk"));
    StartRuntime();
}

// What another user left among the bots' pictures, a PNG of theirs at one bot's picture and a link
// of theirs at another's, to a picture of the user's: the Bots tab shows neither, the log names
// each with its path, and each is left as it is, never kept as the bot's picture.
TEST_F(QuitFaultsProgram, TheBotsPicturesThatAnotherUserLeftAreNeitherShownNorKept) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "Only root can leave a file of another user";
    WaitForMain();
    const QPoint bots = Centre(Find("botsTab"));
    SignInAGuest();
    const QString pictures = "/CreatureSavedImages";
    ASSERT_TRUE(QDir().mkpath(saved + pictures));
    QImage theirs(64, 64, QImage::Format_RGB32);
    theirs.fill(Qt::red);
    const QString ada = pictures + "/Professor Ada.txt";
    const QString mei = pictures + "/Artist Mei.txt";
    const QString users = copies.filePath("users.png");
    ASSERT_TRUE(theirs.save(saved + ada, "PNG") && theirs.save(users, "PNG"));
    ASSERT_TRUE(QFile::setPermissions(users, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(QFile::link(users, saved + mei));
    ASSERT_EQ(QProcess::execute("chown", {"-h", "65533:65533", saved + ada, saved + mei}), 0);
    const QByteArray before = zemko::Files::ReadChosen(saved + ada, 1 << 20);

    zemko::test::VirtualDisplay display;
    ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
    const auto app = Start(display);
    const int sessions = Sessions();
    ASSERT_TRUE(Booted(*app));
    const QString adaRefused = run + ada + " belongs to another user";
    const QString meiRefused = run + mei + " is a link";
    const auto told = [&] {
        return app->output.contains(adaRefused.toUtf8()) &&
               app->output.contains(meiRefused.toUtf8());
    };
    app->TapUntil(display, {bots}, told, 1000);
    ::kill(static_cast<pid_t>(app->process.processId()), SIGTERM);
    ExpectEndedWithItsSaves(*app, app->process.waitForFinished(kQuitsWithinMs), sessions);
    EXPECT_TRUE(told()) << app->output.right(3000).toStdString();
    struct stat found {};
    ASSERT_EQ(::lstat(QFile::encodeName(run + ada).constData(), &found), 0);
    EXPECT_EQ(found.st_uid, 65533u);
    EXPECT_EQ(zemko::Files::ReadChosen(run + ada, 1 << 20), before) << "Left as it is";
    EXPECT_TRUE(QFileInfo(run + mei).isSymLink());
    StartRuntime();
}

// Every signal that asks a program to end, at each point of the services' run. While they start
// they end at once, by the signal; once they have said where they listen, they close, and end with
// success, also when it comes again as they close.
TEST(ServicesProgramQuit, EverySignalThatAsksThemToEndEndsThemAsSigtermDoes) {
    QTemporaryDir folder;
    const QString program = QCoreApplication::applicationDirPath() + "/../vela-services";
    for (const int signal : kAskToEnd) {
        SCOPED_TRACE(NameOf(signal));
        // Stopped as soon as their handler is set; a start that has gone as far as saying where
        // they listen by then, or just before they say it, is tried again.
        bool inTheStart = false;
        for (int attempt = 0; attempt < 20 && !inTheStart; ++attempt) {
            QProcess services;
            services.start(program, {"--data-dir", folder.path()});
            ASSERT_TRUE(services.waitForStarted());
            const auto pid = static_cast<pid_t>(services.processId());
            QElapsedTimer since;
            since.start();
            while (!Handles(pid, signal) && since.elapsed() < kHandlesWithinMs) {
            }
            ::kill(pid, SIGSTOP);
            if (!Handles(pid, signal)) {
                ::kill(pid, SIGKILL);
                services.waitForFinished();
                FAIL() << "They set no handler of their own";
            }
            QByteArray output;
            while (services.waitForReadyRead(50))
                output += services.readAll();
            inTheStart = !output.contains("Listening on");
            // To the main thread, which takes it before it goes on: another thread would, as the
            // main thread went on at the same time.
            ::syscall(SYS_tgkill, pid, pid, inTheStart ? signal : SIGTERM);
            ::kill(pid, SIGCONT);
            ASSERT_TRUE(services.waitForFinished(kQuitsWithinMs));
            const bool closed =
                services.exitStatus() == QProcess::NormalExit && services.exitCode() == 0;
            // Else it had started, and closed as it was asked to.
            inTheStart = inTheStart && !closed;
            if (inTheStart) {
                EXPECT_EQ(services.exitStatus(), QProcess::CrashExit) << "Ended by the signal";
                EXPECT_EQ(services.exitCode(), signal);
            }
        }
        EXPECT_TRUE(inTheStart) << "Their handler was never seen set in their start";

        for (const int times : {1, 2}) {
            SCOPED_TRACE(times == 1 ? "while they serve" : "and again while they close");
            QProcess services;
            services.setProcessChannelMode(QProcess::MergedChannels);
            services.start(program, {"--data-dir", folder.path()});
            for (QByteArray output; !output.contains("Listening on"); output += services.readAll())
                ASSERT_TRUE(services.waitForReadyRead(kStartsWithinMs)) << output.toStdString();
            const auto pid = static_cast<pid_t>(services.processId());
            ::kill(pid, signal);
            if (times == 2) {
                QThread::msleep(10);
                ::kill(pid, signal);
            }
            ASSERT_TRUE(services.waitForFinished(kQuitsWithinMs));
            EXPECT_EQ(services.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(services.exitCode(), 0);
        }
    }
}

// A signal that they were started with ignored, as nohup ignores SIGHUP, stays ignored.
TEST(ServicesProgramQuit, ASignalIgnoredWhenTheyStartStaysIgnored) {
    QTemporaryDir folder;
    QProcess services;
    services.setChildProcessModifier([] { ::signal(SIGHUP, SIG_IGN); });
    services.start(QCoreApplication::applicationDirPath() + "/../vela-services",
                   {"--data-dir", folder.path()});
    for (QByteArray output; !output.contains("Listening on"); output += services.readAll())
        ASSERT_TRUE(services.waitForReadyRead(kStartsWithinMs)) << output.toStdString();
    const qint64 pid = services.processId();
    EXPECT_TRUE(HasIn("SigIgn", pid, SIGHUP));
    EXPECT_FALSE(Handles(pid, SIGHUP));
    EXPECT_TRUE(Handles(pid, SIGTERM));
    services.terminate();
    ASSERT_TRUE(services.waitForFinished(kQuitsWithinMs));
    EXPECT_EQ(services.exitCode(), 0);
}

// The local services on their own, stopped in their start on a disk that no longer answers: the
// journal that a run left, which they open as they start to see whether it holds a change to roll
// back. SIGTERM ends them there, by the signal, as it does anywhere in their start.
TEST(ServicesProgramQuit, SigtermEndsThemWhileTheyWaitOnTheDisk) {
    QTemporaryDir folder;
    const QString program = QCoreApplication::applicationDirPath() + "/../vela-services";
    QProcess services;
    services.setProcessChannelMode(QProcess::MergedChannels);
    // A first run makes their database, so that the next one looks into a journal beside it.
    services.start(program, {"--data-dir", folder.path()});
    for (QByteArray output; !output.contains("Listening on"); output += services.readAll())
        ASSERT_TRUE(services.waitForReadyRead(kStartsWithinMs)) << output.toStdString();
    services.terminate();
    ASSERT_TRUE(services.waitForFinished(kQuitsWithinMs));
    ASSERT_EQ(services.exitCode(), 0);

    zemko::test::HeldFile journal(folder.filePath("services.db-journal"));
    if (!journal.Mounted())
        GTEST_SKIP() << journal.WhyNot().toStdString();
    services.start(program, {"--data-dir", folder.path()});
    ASSERT_TRUE(services.waitForStarted());
    const qint64 pid = services.processId();
    // The disk holds their open, and the kernel holds them in it.
    const auto waiting = [&] {
        return journal.Waiting() == 1 &&
               zemko::test::AThreadWaitsIn(pid, zemko::test::HeldFile::kWaitsIn);
    };
    QDeadlineTimer limit(kStartsWithinMs);
    while (services.state() != QProcess::NotRunning && !waiting() && !limit.hasExpired())
        services.waitForFinished(20);
    ASSERT_TRUE(waiting()) << "They never came to the journal\n"
                           << services.readAll().toStdString();
    services.terminate();
    const bool ended = services.waitForFinished(kQuitsWithinMs);
    if (!ended)
        services.kill();
    services.waitForFinished();
    ASSERT_TRUE(ended) << "SIGTERM did not end them";
    EXPECT_THAT(services.readAll().toStdString(), Not(HasSubstr("Listening on")));
    EXPECT_EQ(services.exitStatus(), QProcess::CrashExit) << "Ended by the signal";
    EXPECT_EQ(services.exitCode(), SIGTERM);
}

} // namespace
} // namespace vela::test
