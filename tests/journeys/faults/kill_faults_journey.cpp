#include "app/chat/messages/ui_chat_text_osa.h"
#include "tests/journeys/chat/chat_journey.h"
#include "tests/support/soak.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>

#include <unistd.h>

namespace vela::test {
namespace {

/// The test runs itself again as the app, in processes of its own that it kills with SIGKILL at
/// random moments, and checks that each next start shows all that the killed one had shown.
///
/// The app in those processes reports each text as it comes on screen, on a line of its own, and
/// at the start, what was saved. Texts are JSON, so that a line break stays within its line.
class KillFaultsJourney : public ChatJourney {
protected:
    static constexpr auto kRole = "VELA_KILL_ROLE";
    static constexpr auto kData = "VELA_KILL_DATA";
    static constexpr auto kPrefix = "KILL-REPORT ";

    KillFaultsJourney() {
        if (qEnvironmentVariableIsSet(kData))
            options.dataDir = qEnvironmentVariable(kData);
        // So that the parent sees the app's last words when it does not open.
        if (qEnvironmentVariableIsSet(kRole))
            std::setvbuf(stdout, nullptr, _IONBF, 0);
    }

    void SetUp() override {
        // The test itself only starts and kills.
        if (qEnvironmentVariableIsSet(kRole))
            ChatJourney::SetUp();
    }

    void TearDown() override {
        if (qEnvironmentVariableIsSet(kRole))
            ChatJourney::TearDown();
    }

    static void Report(const QString& kind, const QString& text = {}) {
        const QByteArray line =
            kPrefix + QJsonDocument(QJsonArray{kind, text}).toJson(QJsonDocument::Compact) + '\n';
        // Unbuffered, so that what was reported is out before the process can be killed.
        for (qsizetype written = 0; written < line.size();) {
            const auto result =
                ::write(STDOUT_FILENO, line.data() + written, line.size() - written);
            if (result < 0)
                return;
            written += result;
        }
    }

    void AfterFrame() override {
        ChatJourney::AfterFrame();
        if (!reporting)
            return;
        QQuickItem* list = FindNow("chatList");
        if (!list)
            return;
        for (const auto* kind : {"userRow", "botRow"}) {
            for (QQuickItem* text : RowTexts(list, kind)) {
                const QString shown = text->property("text").toString();
                if (!shown.isEmpty() && !greetings.contains(shown) && reported.insert(shown).second)
                    Report(kind, shown);
            }
        }
    }

    /// The texts of the visible rows of that kind.
    static std::vector<QQuickItem*> RowTexts(QQuickItem* item, const QString& kind,
                                             bool inRow = false) {
        std::vector<QQuickItem*> found;
        if (!item->isVisible())
            return found;
        inRow = inRow || item->objectName() == kind;
        if (inRow && item->objectName() == "messageText")
            found.push_back(item);
        for (QQuickItem* child : item->childItems())
            std::ranges::move(RowTexts(child, kind, inRow), std::back_inserter(found));
        return found;
    }

    /// Chats until it is killed, or with the role "check" only reports what was saved.
    void RunApp() {
        Report("open");
        for (const ChatTextData& row : UIChatTextOSA::History({}))
            Report("saved", row.Text);
        if (qEnvironmentVariable(kRole) == "check")
            return;
        Services().store.Execute("UPDATE ai_users SET credits = 1000000");
        for (QQuickItem* text : RowTexts(Find("chatList"), "botRow"))
            greetings.insert(text->property("text").toString());
        reporting = true;
        const QString run = QUuid::createUuid().toString(QUuid::Id128).left(8);
        for (int number = 1;; ++number) {
            Say(QString("Message %1 of %2, with a line\nbreak").arg(number).arg(run));
            ASSERT_TRUE(Appears("chatInput"));
        }
    }

    struct Run {
        bool opened = false;
        QStringList saved;
        std::vector<std::pair<QString, QString>> shown;
        QString output;
    };

    /// Starts the app, and kills it `killAfterMs` after it opened; waits for its end when none.
    Run StartApp(const QString& role, const QString& folder, std::optional<int> killAfterMs) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kRole, role);
        environment.insert(kData, folder);
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        process.start(QCoreApplication::applicationFilePath(),
                      {QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});

        Run run;
        QByteArray pending;
        const auto read = [&] {
            pending += process.readAll();
            for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1)) {
                const QByteArray line = pending.left(end);
                run.output += QString::fromUtf8(line) + '\n';
                if (!line.startsWith(kPrefix))
                    continue;
                const QJsonArray report = QJsonDocument::fromJson(line.mid(12)).array();
                const QString kind = report.at(0).toString();
                const QString text = report.at(1).toString();
                if (kind == "open")
                    run.opened = true;
                else if (kind == "saved")
                    run.saved.append(text);
                else
                    run.shown.emplace_back(kind, text);
            }
        };
        QElapsedTimer sinceStart;
        sinceStart.start();
        while (!run.opened && process.state() != QProcess::NotRunning &&
               sinceStart.elapsed() < 90'000) {
            process.waitForReadyRead(100);
            read();
        }
        if (killAfterMs && run.opened) {
            QElapsedTimer sinceOpen;
            sinceOpen.start();
            while (sinceOpen.elapsed() < *killAfterMs && process.state() != QProcess::NotRunning) {
                process.waitForReadyRead(std::max<qint64>(1, *killAfterMs - sinceOpen.elapsed()));
                read();
            }
        }
        if (killAfterMs || !run.opened)
            process.kill();
        process.waitForFinished(60'000);
        read();
        if (!killAfterMs)
            EXPECT_EQ(process.exitCode(), 0) << run.output.toStdString();
        return run;
    }

    bool reporting = false;
    QSet<QString> greetings;
    std::set<QString> reported;
};

TEST_F(KillFaultsJourney, KilledAtRandomMomentsOfAChatItOpensWithAllThatWasShown) {
    if (qEnvironmentVariableIsSet(kRole))
        return RunApp();

    const std::uint32_t seed = TestSeed();
    SCOPED_TRACE(ReplayHint(seed).toStdString());
    QRandomGenerator random(seed);
    QTemporaryDir folder;
    std::vector<std::pair<QString, QString>> shown;
    const int kills = SoakOr(3, 200);
    for (int kill = 0; kill <= kills; ++kill) {
        const bool last = kill == kills;
        const Run run = StartApp(last ? "check" : "worker", folder.path(),
                                 last ? std::nullopt : std::optional(random.bounded(200, 2500)));
        folder.setAutoRemove(run.opened);
        ASSERT_TRUE(run.opened) << "Start " << kill + 1 << " did not open; its data is in "
                                << folder.path().toStdString() << ":\n"
                                << run.output.toStdString();

        // Every message and every piece of an answer that was shown before is there.
        std::vector<QString> saved(run.saved.begin(), run.saved.end());
        std::ranges::sort(saved);
        for (const auto& [kind, text] : shown) {
            const auto found = std::ranges::lower_bound(saved, text);
            const bool there = kind == "userRow" ? found != saved.end() && *found == text
                                                 : found != saved.end() && found->startsWith(text);
            folder.setAutoRemove(there);
            ASSERT_TRUE(there) << "Start " << kill + 1 << " lost the " << kind.toStdString()
                               << " \"" << text.toStdString() << "\"; its data is in "
                               << folder.path().toStdString();
        }
        shown.insert(shown.end(), run.shown.begin(), run.shown.end());
    }
    EXPECT_GT(shown.size(), static_cast<std::size_t>(kills));
}

} // namespace
} // namespace vela::test
