#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

#include <unistd.h>

namespace zemko::test {

/// The user whom the tests take for another user of the machine.
inline const QString kNobody = "65534";

/// Whether this test can run programs as another user of the machine: as root, through setpriv.
inline bool CanRunAsAnotherUser() {
    return ::geteuid() == 0 && QProcess::execute("setpriv", {"--reuid", kNobody, "--regid", kNobody,
                                                             "--clear-groups", "true"}) == 0;
}

/// Starts the loopback client with `arguments`, as another user of the machine.
inline void StartAsAnotherUser(QProcess& client, const QByteArrayList& arguments) {
    QStringList given{"--reuid",
                      kNobody,
                      "--regid",
                      kNobody,
                      "--clear-groups",
                      "--",
                      QCoreApplication::applicationDirPath() + "/loopback-client"};
    for (const QByteArray& argument : arguments)
        given.append(QString::fromUtf8(argument));
    client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    client.start("setpriv", given);
}

/// A server of another user of the machine on a loopback port, which takes every connection and
/// answers nothing, or `answer` and its close, and says what it was sent.
class AnotherUsersServer {
public:
    struct Received {
        long long connections = -1;
        long long bytes = -1;
    };

    explicit AnotherUsersServer(int port = 0, const QByteArray& answer = {}) {
        QByteArrayList arguments{"listen", QByteArray::number(port)};
        if (!answer.isEmpty())
            arguments.append(answer);
        StartAsAnotherUser(process, arguments);
        if (process.waitForReadyRead(30'000))
            this->port = QRegularExpression(R"(listening (\d+))")
                             .match(QString::fromLatin1(process.readLine()))
                             .captured(1)
                             .toInt();
    }
    Q_DISABLE_COPY_MOVE(AnotherUsersServer)
    ~AnotherUsersServer() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }

    /// Its port, or 0 where it could not listen.
    int Port() const { return port; }

    /// Whether it has been sent anything yet.
    bool WasSentAnything() {
        process.waitForReadyRead(0);
        output += process.readAllStandardOutput();
        return output.contains("got ");
    }

    /// How many connections it has taken yet.
    int Connections() {
        WasSentAnything();
        return static_cast<int>(output.count("took "));
    }

    /// Ends it, and says what it was sent.
    Received End() {
        process.closeWriteChannel();
        if (!process.waitForFinished(10'000))
            return {};
        output += process.readAllStandardOutput();
        const auto told = QRegularExpression(R"((\d+) connections (\d+) bytes)")
                              .match(QString::fromLatin1(output));
        if (!told.hasMatch())
            return {};
        return {told.captured(1).toLongLong(), told.captured(2).toLongLong()};
    }

private:
    QProcess process;
    QByteArray output;
    int port = 0;
};

} // namespace zemko::test
