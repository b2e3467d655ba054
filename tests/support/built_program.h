#pragma once

#include "platform/base/files.h"
#include "platform/base/json.h"
#include "tests/support/virtual_display.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QProcess>

#include <functional>
#include <vector>

namespace zemko::test {

/// Writes to `file` the settings of a test for the built program, with every address at the
/// test's services and a log that says what each action answered.
inline void WriteProgramSettings(QJsonObject settings, const QString& servicesUrl,
                                 const QString& file) {
    QJsonArray profiles =
        Json::Parse(Files::Read(":/assets/GameAssets/Profiles.json"))["profiles"].toArray();
    for (QJsonValueRef profile : profiles) {
        QJsonObject changed = profile.toObject();
        changed["localServices"] = false;
        changed["servicesUrl"] = servicesUrl;
        changed["verboseLog"] = changed["logRestApi"] = true;
        profile = changed;
    }
    settings["Profiles"] = QJsonObject{{"profiles", profiles}};
    Files::Write(file, QJsonDocument(settings).toJson());
}

/// What ending the program may take once it is asked for, on a loaded machine: the final save,
/// and the analytics' last words. Longer with the sanitizers.
#if defined(__has_feature) && __has_feature(address_sanitizer)
inline constexpr int kQuitsWithinMs = 15'000;
#else
inline constexpr int kQuitsWithinMs = 5'000;
#endif

/// Where an app of that config folder keeps the session key of the data folder.
inline QString SessionKeyOf(const QString& appConfig, const QString& dataDir) {
    return appConfig + "/keys/" +
           QCryptographicHash::hash(dataDir.toUtf8(), QCryptographicHash::Sha256).toHex().left(16) +
           "/U2Vzc2lvbiBrZXk.key";
}

/// The built program, in a window of the display, with the arguments given.
class BuiltProgram {
public:
    BuiltProgram(const VirtualDisplay& display, QProcessEnvironment environment,
                 const QStringList& arguments, std::function<void()> inChild = {}) {
        environment.remove("WAYLAND_DISPLAY");
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("DISPLAY", display.Name());
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        if (inChild)
            process.setChildProcessModifier(std::move(inChild));
        process.start(QCoreApplication::applicationDirPath() + "/../vela", arguments);
    }

    /// Reads its output until `done`, it ends, or `limitMs` has passed.
    bool WaitFor(const std::function<bool()>& done, int limitMs) {
        QElapsedTimer since;
        since.start();
        while (!done() && process.state() != QProcess::NotRunning && since.elapsed() < limitMs) {
            process.waitForReadyRead(20);
            output += process.readAll();
        }
        return done();
    }

    /// Ends it where it has not ended by itself, as `endedItself` says, and reads what it wrote
    /// last. Returns `endedItself`.
    bool Reap(bool endedItself) {
        if (!endedItself)
            process.kill();
        process.waitForFinished(60'000);
        output += process.readAll();
        return endedItself;
    }

    /// Clicks the input and types the question until the app says that it is answering: a
    /// click on the input while it answers would stop the answer.
    bool Ask(VirtualDisplay& display, quint32 window, QPoint input, const QString& question) {
        const qsizetype before = Answers();
        const auto answering = [&] { return Answers() > before; };
        for (int attempt = 0; attempt < 5 && !answering(); ++attempt) {
            display.Click(window, input);
            display.TypeLine(window, question);
            WaitFor(answering, 3000);
        }
        return answering();
    }

    /// Taps its window at `taps`, in turn and again, until `done`: a tap on a window just shown,
    /// or on a control that has only just come in, can be lost.
    bool TapUntil(VirtualDisplay& display, const std::vector<QPoint>& taps,
                  const std::function<bool()>& done, int waitMs = 500) {
        for (int attempt = 0; attempt < 10 && !done(); ++attempt) {
            for (const QPoint tap : taps) {
                display.Click(display.ShownWindow(), tap);
                WaitFor(done, waitMs);
            }
        }
        return done();
    }

    /// How many answers it has begun.
    qsizetype Answers() const { return output.count("Tab switching is blocked"); }

    /// Whether the answer that it began last has ended.
    bool Answered() const {
        return output.lastIndexOf("Tab switching is open") >
               output.lastIndexOf("Tab switching is blocked");
    }

    QProcess process;
    QByteArray output;
};

} // namespace zemko::test
