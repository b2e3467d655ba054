#pragma once

#include <QElapsedTimer>
#include <QNetworkReply>
#include <QPointer>
#include <QTcpSocket>

#include <optional>

namespace zemko {

class Network;

/// One plain-http exchange, HTTP/1.1 on a connection of its own, for `Network`.
///
/// Once connected, and before it writes a byte, it asks `PeerIsOwn` whether the other end may be
/// given the request (an address of this machine, which a name may resolve to as well, must be
/// held by the user who runs the program), and fails with `AnotherUsersServerError` when not, or
/// with `UntoldServerError` when its owner is still not known after `kOwnerWaitMs`. It carries what
/// Qt's own reply carries for the app: the status, the reason, the raw headers, a body of a length
/// given, chunked or ended by the close, handed on as it comes; errors; abort and deletion at any
/// moment; and redirects as the request's policy allows them, an https one through Qt. It waits for
/// nothing on its thread.
class OwnServerReply : public QNetworkReply {
    Q_OBJECT

public:
    /// Anything longer before a body is not an answer.
    static constexpr qsizetype kLongestHead = 64 * 1024;
    /// How long a server of this machine may leave the connection in its backlog, where the
    /// kernel names no owner, before the request fails.
    static constexpr qint64 kOwnerWaitMs = 5000;

    OwnServerReply(Network& network, QNetworkAccessManager::Operation operation,
                   const QNetworkRequest& request, QIODevice* body);
    ~OwnServerReply() override;

    void abort() override;
    qint64 bytesAvailable() const override;
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 most) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    friend class Network;

    enum class Phase { Connecting, Head, Body, Done };
    enum class Framing { Length, Chunked, Close };
    enum class ChunkPart { Size, Data, DataEnd, Trailer };

    /// Its turn to connect has come, and holds one of the connections that `holder` allows to
    /// `address` until the reply has ended.
    void Connect(Network* holder, const QString& address);
    void Connect();
    /// Gives back its turn, once.
    void EndTurn();
    void DropSocket();
    void OnConnected();
    void AskOwner(int nextWaitMs);
    void Write();
    void OnReadable();
    void OnClosed();
    void OnSocketError(QAbstractSocket::SocketError error);
    bool ReadHead();
    void ReadBody();
    /// The next whole line of what has come, taken from it; none until it has come, and none
    /// with the reply failed as `tooLong` once more than `longest` bytes have come without one.
    std::optional<QByteArray> TakeLine(qsizetype longest, const char* tooLong);
    bool ReadChunks(QByteArray& into);
    bool FollowRedirect();
    void Relay(QNetworkReply* inner);
    void Fail(NetworkError code, const QString& text);
    void Finish();
    QString Address() const;

    Network& network;
    QByteArray verb;
    QByteArray body;
    QUrl target;
    int redirectsLeft;

    /// The manager whose turn it has, and the address of that turn; none before or after it.
    QPointer<Network> turnOf;
    QString turnAt;
    QTcpSocket* socket = nullptr;
    QElapsedTimer waitingForOwner;
    QPointer<QNetworkReply> inner;
    Phase phase = Phase::Connecting;
    Framing framing = Framing::Close;
    ChunkPart chunkPart = ChunkPart::Size;
    qint64 left = 0;
    QByteArray unread;
    QByteArray readable;
};

} // namespace zemko
