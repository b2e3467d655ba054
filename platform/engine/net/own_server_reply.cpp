/*
 * Carries one http exchange over a socket as a state machine: `phase` goes from Connecting through
 * Head and Body to Done, and an http redirect leads back to Connecting. The constructor asks for a
 * turn, Connect opens the socket, and AskOwner holds the request back until the peer's owner is
 * known, when Write sends it. Bytes that arrive gather in `unread`, from whose front ReadHead and
 * ReadBody take what they understand; the decoded body goes to `readable`, which readData serves.
 * Success and failure both end in Finish, which gives the turn back.
 */
#include "platform/engine/net/own_server_reply.h"

#include "platform/base/log.h"
#include "platform/base/own_peer.h"
#include "platform/engine/net/network.h"

#include <QBuffer>
#include <QTimer>

namespace zemko {
namespace {

// Bounds what may gather in `unread` while a chunk's size line has not ended, so that an endless
// line fails the reply instead of filling memory.
constexpr qsizetype kLongestChunkLine = 1024;
constexpr qint64 kReadBuffer = 1024 * 1024;

QByteArray VerbOf(QNetworkAccessManager::Operation operation, const QNetworkRequest& request) {
    switch (operation) {
    case QNetworkAccessManager::HeadOperation:
        return "HEAD";
    case QNetworkAccessManager::GetOperation:
        return "GET";
    case QNetworkAccessManager::PutOperation:
        return "PUT";
    case QNetworkAccessManager::PostOperation:
        return "POST";
    case QNetworkAccessManager::DeleteOperation:
        return "DELETE";
    default:
        // sendCustomRequest puts its verb in this attribute.
        return request.attribute(QNetworkRequest::CustomVerbAttribute).toByteArray();
    }
}

// 304 is left out: it answers a conditional request and goes to the caller as it is.
bool IsRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

/// Splits "name: value" lines, and takes the first for the status line.
QList<QByteArray> HeadLines(const QByteArray& head) {
    // Split at the line feed alone, so each line but the last still carries the '\r' that the loop
    // chops.
    QList<QByteArray> lines = head.split('\n');
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

} // namespace

// The body is read at once: its size is needed for the head, and a redirect may have to send it
// again.
OwnServerReply::OwnServerReply(Network& network, QNetworkAccessManager::Operation operation,
                               const QNetworkRequest& request, QIODevice* body)
    : QNetworkReply(&network),
      network(network),
      verb(VerbOf(operation, request)),
      body(body ? body->readAll() : QByteArray()),
      target(request.url()),
      redirectsLeft(request.maximumRedirectsAllowed()) {
    setRequest(request);
    setUrl(target);
    setOperation(operation);
    // Unbuffered, because `readable` already is the buffer: reads go straight to readData.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    // Later, as Qt's own replies do: a socket may fail at once (no file handle is free), and
    // the caller connects to the reply's signals only once it has it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // An abort may come before this runs. Such a reply must not take a turn.
            if (phase != Phase::Done)
                this->network.Admit(*this, Address());
        },
        Qt::QueuedConnection);
}

// A reply deleted in mid-transfer has not been through Finish, so its turn is given back here.
// After Finish this does nothing.
OwnServerReply::~OwnServerReply() {
    EndTurn();
}

// The turn is noted before the socket opens, so that a connection that fails can return it.
// Redirects use the other overload and keep this turn, so `turnAt` stays the address that Network
// counted even when `target` changes.
void OwnServerReply::Connect(Network* holder, const QString& address) {
    turnOf = holder;
    turnAt = address;
    Connect();
}

// `turnOf` is cleared before Release runs, so a second call gives nothing back. Otherwise one
// reply could lower the count for its address twice and let too many connections open.
void OwnServerReply::EndTurn() {
    // A manager that is being destroyed has no turns left to give.
    if (const QPointer<Network> holder = std::exchange(turnOf, nullptr))
        holder->Release(turnAt);
}

// Runs for the first connection and again for each http redirect. `chunkPart` and `left` need no
// reset, since a redirect is followed from its head, before any body is read.
void OwnServerReply::Connect() {
    // A slot of redirected() may have aborted the reply just before.
    if (phase == Phase::Done)
        return;
    DropSocket();
    socket = new QTcpSocket(this);
    // What is not yet taken stays in the kernel, which slows the server, and not in memory.
    socket->setReadBufferSize(kReadBuffer);
    phase = Phase::Connecting;
    // The rest of a redirect's answer must not be parsed as the head of the next one.
    unread.clear();
    // Connected before connectToHost, so that no early failure is missed.
    connect(socket, &QTcpSocket::connected, this, &OwnServerReply::OnConnected);
    connect(socket, &QTcpSocket::readyRead, this, &OwnServerReply::OnReadable);
    connect(socket, &QTcpSocket::disconnected, this, &OwnServerReply::OnClosed);
    connect(socket, &QTcpSocket::errorOccurred, this, &OwnServerReply::OnSocketError);
    socket->connectToHost(target.host(), target.port(80));
}

void OwnServerReply::DropSocket() {
    if (!socket)
        return;
    // Called from the connection's own signals, on a redirect: it says nothing more.
    socket->disconnect(this);
    socket->abort();
    // Not deleted at once, as the socket may be emitting the very signal that led here.
    socket->deleteLater();
    socket = nullptr;
}

QString OwnServerReply::Address() const {
    const QString host = target.host(QUrl::FullyEncoded);
    return (host.contains(':') ? '[' + host + ']' : host) + ':' + QString::number(target.port(80));
}

void OwnServerReply::OnConnected() {
    // Started once per connection and not per question, so kOwnerWaitMs bounds all the waits
    // together.
    waitingForOwner.start();
    AskOwner(1);
}

// Asks again by timer while the owner is unknown, without blocking the thread. The waits double
// from 1 ms: 1, 2, 4 and so on to 64, then 100 each time.
void OwnServerReply::AskOwner(int nextWaitMs) {
    // The timer of an earlier question may fire after the reply was aborted or its connection
    // closed.
    if (phase != Phase::Connecting)
        return;
    // Nothing is written before the owner of the other end is known: it may be a server of
    // another user who took the port first, and the request holds the user's tokens.
    switch (PeerOf(int(socket->socketDescriptor()))) {
    case Peer::Own:
        return Write();
    case Peer::AnotherUsers:
        network.Met(Address());
        return Fail(ConnectionRefusedError, AnotherUsersServerError(Address()));
    case Peer::Unknown:
        if (waitingForOwner.elapsed() >= kOwnerWaitMs)
            return Fail(ConnectionRefusedError, UntoldServerError(Address()));
        // The server has not taken the connection from its backlog yet. Were the peer gone,
        // the socket would say so first.
        QTimer::singleShot(nextWaitMs, this,
                           [this, nextWaitMs] { AskOwner(std::min(2 * nextWaitMs, 100)); });
    }
}

void OwnServerReply::Write() {
    QByteArray path = target.path(QUrl::FullyEncoded).toLatin1();
    if (path.isEmpty())
        path = "/";
    if (target.hasQuery())
        path += '?' + target.query(QUrl::FullyEncoded).toLatin1();
    // Asks the server to close after its answer, as each exchange has a connection of its own.
    QByteArray head = verb + ' ' + path + " HTTP/1.1\r\nHost: " + Address().toLatin1() +
                      "\r\nConnection: close\r\n";
    for (const QByteArray& name : request().rawHeaderList()) {
        // These three are written by this method. The request's own copies would stand beside them
        // as second values, and could be wrong after a redirect has changed the host or dropped
        // the body.
        const QByteArray lower = name.toLower();
        if (lower != "host" && lower != "connection" && lower != "content-length")
            head += name + ": " + request().rawHeader(name) + "\r\n";
    }
    // An empty POST still says "Content-Length: 0", so that the server does not wait for a body.
    if (!body.isEmpty() || (verb != "GET" && verb != "HEAD"))
        head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    socket->write(head + "\r\n" + body);
    phase = Phase::Head;
    // Bytes that came while the owner was being asked were passed over by OnReadable, and
    // readyRead may not come again for them.
    if (socket->bytesAvailable() > 0)
        OnReadable();
}

void OwnServerReply::OnReadable() {
    if (phase != Phase::Head && phase != Phase::Body)
        return;
    unread += socket->readAll();
    // False also covers a reply that failed, was redirected or was deleted by a slot, so nothing
    // may follow it here. When true, the same bytes may already hold part of the body.
    if (phase == Phase::Head && !ReadHead())
        return;
    ReadBody();
}

// Takes heads from `unread` until it has the final answer's. True means that the body comes next;
// false means that more bytes are needed or that this answer is done with.
bool OwnServerReply::ReadHead() {
    for (;;) {
        const qsizetype end = unread.indexOf("\r\n\r\n");
        if (end < 0) {
            // Checked only while the blank line is missing: a large body that arrives together
            // with its head does not count.
            if (unread.size() > kLongestHead)
                Fail(ProtocolFailure, "The answer's head is too long");
            return false;
        }
        const QList<QByteArray> lines = HeadLines(unread.left(end));
        // The 4 bytes are the blank line's. What remains starts with the body or, after an interim
        // answer, with the next head.
        unread.remove(0, end + 4);

        const QList<QByteArray> statusLine = lines.first().split(' ');
        bool isNumber = false;
        // "HTTP/1.1 404 Not Found" gives 404. With no second word, value(1) is empty and the
        // conversion fails.
        const int status = statusLine.value(1).toInt(&isNumber);
        if (!statusLine.first().startsWith("HTTP/1.") || !isNumber) {
            Fail(ProtocolFailure, "The answer is not HTTP");
            return false;
        }
        // An interim answer such as "100 Continue" comes before the real one.
        if (status >= 100 && status < 200)
            continue;

        QList<std::pair<QByteArray, QByteArray>> headers;
        for (const QByteArray& line : lines.mid(1)) {
            const qsizetype colon = line.indexOf(':');
            // Skips a line with no colon or with no name before it.
            if (colon <= 0)
                continue;
            const QByteArray name = line.left(colon).trimmed();
            const QByteArray value = line.mid(colon + 1).trimmed();
            // setRawHeader keeps one value for a name, so repeated headers are joined first:
            // "Vary: A" and "vary: B" become "Vary" with "A, B".
            auto same = std::ranges::find_if(headers, [&](const auto& header) {
                return header.first.compare(name, Qt::CaseInsensitive) == 0;
            });
            if (same == headers.end())
                headers.emplace_back(name, value);
            else
                same->second += ", " + value;
        }
        // A missing header reads as empty, which the uses below treat like one without a value.
        const auto find = [&](const char* name) {
            for (const auto& [key, value] : headers)
                if (key.compare(name, Qt::CaseInsensitive) == 0)
                    return value;
            return QByteArray();
        };

        // A redirect without a Location cannot be followed and is handed on as an ordinary answer.
        if (IsRedirect(status) && !find("Location").isEmpty()) {
            const QUrl next = target.resolved(QUrl::fromEncoded(find("Location")));
            const auto policy = QNetworkRequest::RedirectPolicy(
                request()
                    .attribute(QNetworkRequest::RedirectPolicyAttribute,
                               int(network.redirectPolicy()))
                    .toInt());
            // Under these two policies the caller gets the redirect itself, with its status and
            // headers.
            if (policy != QNetworkRequest::ManualRedirectPolicy &&
                policy != QNetworkRequest::UserVerifiedRedirectPolicy) {
                const bool sameOrigin = next.scheme() == target.scheme() &&
                                        next.host() == target.host() &&
                                        next.port(80) == target.port(80);
                // Checked before `target` changes. With `redirectsLeft` at 1, the first redirect
                // leaves 0 and is followed; the second makes it -1 and fails.
                if (next.scheme() != "http" && next.scheme() != "https")
                    Fail(ProtocolUnknownError, "A redirect to an unknown protocol");
                else if (policy == QNetworkRequest::SameOriginRedirectPolicy && !sameOrigin)
                    Fail(InsecureRedirectError, "Insecure redirect");
                else if (--redirectsLeft < 0)
                    Fail(TooManyRedirectsError, "Too many redirects");
                else {
                    // 303 turns any verb but HEAD into GET, while 301 and 302 do so only for POST.
                    // 307 and 308 repeat the verb and the body.
                    if (status == 303 || ((status == 301 || status == 302) && verb == "POST")) {
                        verb = verb == "HEAD" ? "HEAD" : "GET";
                        body.clear();
                    }
                    target = next;
                    emit redirected(next);
                    // PassOn goes to Qt directly, and Relay makes that reply's results this one's.
                    // The turn stays held until Finish, though the http connection ends here.
                    if (next.scheme() == "https") {
                        DropSocket();
                        QNetworkRequest onward = request();
                        onward.setUrl(next);
                        onward.setAttribute(QNetworkRequest::CustomVerbAttribute, verb);
                        // Qt reads the body while it sends, so the buffer belongs to this reply
                        // and outlives the call.
                        auto* buffer = new QBuffer(this);
                        buffer->setData(body);
                        buffer->open(QIODevice::ReadOnly);
                        Relay(
                            network.PassOn(QNetworkAccessManager::CustomOperation, onward, buffer));
                    } else {
                        Connect();
                    }
                }
                return false;
            }
        }

        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
        setAttribute(QNetworkRequest::HttpReasonPhraseAttribute,
                     QString::fromLatin1(lines.first().split(' ').mid(2).join(' ')));
        for (const auto& [name, value] : headers)
            setRawHeader(name, value);

        if (find("Transfer-Encoding").toLower().contains("chunked")) {
            framing = Framing::Chunked;
        } else if (verb == "HEAD" || status == 204 || status == 304) {
            framing = Framing::Length;
            // With nothing left to read, ReadBody finishes at once, whatever length the head
            // announces.
            left = 0;
        } else {
            // A length that is missing, negative or no number leaves the close of the connection
            // as the body's end.
            bool known = false;
            left = find("Content-Length").toLongLong(&known);
            framing = known && left >= 0 ? Framing::Length : Framing::Close;
        }
        phase = Phase::Body;
        // A slot may delete or abort the reply. `self` is tested first, as `phase` may be gone
        // with it.
        const QPointer self(this);
        emit metaDataChanged();
        return self && phase == Phase::Body;
    }
}

void OwnServerReply::ReadBody() {
    QByteArray piece;
    bool whole = false;
    switch (framing) {
    case Framing::Length:
        // Takes no more than is there: with 10 left and 4 bytes come, 6 are left for later calls.
        // Bytes beyond the length stay in `unread` and are not handed on.
        piece = unread.left(left);
        unread.remove(0, piece.size());
        left -= piece.size();
        whole = left == 0;
        break;
    case Framing::Chunked:
        whole = ReadChunks(piece);
        break;
    case Framing::Close:
        // `whole` stays false, since only OnClosed can tell that this body has ended.
        piece = std::exchange(unread, {});
        break;
    }
    // ReadChunks may have failed the reply; what it decoded in this call is then dropped.
    if (phase != Phase::Body)
        return;
    const QPointer self(this);
    if (!piece.isEmpty()) {
        readable += piece;
        emit readyRead();
    }
    // Finishes after readyRead, so the last piece is announced before finished(), and only if no
    // slot has deleted or ended the reply.
    if (self && whole && phase == Phase::Body)
        Finish();
}

// An empty line comes back as an empty array, unlike the nullopt for a line still incomplete; the
// trailer's end depends on that difference.
std::optional<QByteArray> OwnServerReply::TakeLine(qsizetype longest, const char* tooLong) {
    const qsizetype end = unread.indexOf("\r\n");
    if (end < 0) {
        if (unread.size() > longest)
            Fail(ProtocolFailure, tooLong);
        return std::nullopt;
    }
    QByteArray line = unread.left(end);
    unread.remove(0, end + 2);
    return line;
}

// `chunkPart` and `left` keep the place between calls, so the bytes may be split anywhere.
// "5\r\nhello\r\n0\r\n\r\n" goes through Size (5), Data ("hello"), DataEnd, Size (0) and Trailer,
// whose empty line returns true.
bool OwnServerReply::ReadChunks(QByteArray& into) {
    for (;;) {
        switch (chunkPart) {
        case ChunkPart::Size: {
            const std::optional<QByteArray> line =
                TakeLine(kLongestChunkLine, "A chunk's size line is too long");
            if (!line)
                return false;
            bool isNumber = false;
            // The size is hexadecimal and may have extensions after a ';', which are dropped:
            // "1A;x=1" gives 26.
            left = line->split(';').first().trimmed().toLongLong(&isNumber, 16);
            if (!isNumber || left < 0) {
                Fail(ProtocolFailure, "A chunk's size is not a number");
                return false;
            }
            // A size of 0 marks the last chunk, which has no data.
            chunkPart = left == 0 ? ChunkPart::Trailer : ChunkPart::Data;
            break;
        }
        case ChunkPart::Data: {
            const QByteArray piece = unread.left(left);
            into += piece;
            unread.remove(0, piece.size());
            left -= piece.size();
            if (left > 0)
                return false;
            chunkPart = ChunkPart::DataEnd;
            break;
        }
        case ChunkPart::DataEnd:
            // The two bytes of the line end may arrive apart.
            if (unread.size() < 2)
                return false;
            if (!unread.startsWith("\r\n")) {
                Fail(ProtocolFailure, "A chunk does not end where its size says");
                return false;
            }
            unread.remove(0, 2);
            chunkPart = ChunkPart::Size;
            break;
        case ChunkPart::Trailer: {
            const std::optional<QByteArray> line =
                TakeLine(kLongestHead, "The answer's trailer is too long");
            if (!line)
                return false;
            // Trailer headers are read and dropped; the empty line ends the body.
            if (line->isEmpty())
                return true;
            break;
        }
        }
    }
}

// May run twice for one close, from the socket's error and from its disconnection. The second call
// finds Done and does nothing.
void OwnServerReply::OnClosed() {
    if (phase == Phase::Connecting)
        return Fail(RemoteHostClosedError, "Connection closed");
    if (phase != Phase::Head && phase != Phase::Body)
        return;
    // The last bytes may still be in the socket, and may complete the answer.
    OnReadable();
    // The close is the regular end only of a body without a known length. One with a length or
    // chunks that still waits here was cut short.
    if (phase == Phase::Body && framing == Framing::Close)
        Finish();
    else if (phase == Phase::Head || phase == Phase::Body)
        Fail(RemoteHostClosedError, "Connection closed");
}

void OwnServerReply::OnSocketError(QAbstractSocket::SocketError error) {
    // A close by the server may be the regular end of a body, so OnClosed decides whether it is an
    // error.
    if (error == QAbstractSocket::RemoteHostClosedError)
        return OnClosed();
    if (phase == Phase::Done)
        return;
    const NetworkError code = error == QAbstractSocket::ConnectionRefusedError
                                  ? ConnectionRefusedError
                              : error == QAbstractSocket::HostNotFoundError  ? HostNotFoundError
                              : error == QAbstractSocket::SocketTimeoutError ? TimeoutError
                                                                             : UnknownNetworkError;
    Fail(code, socket->errorString());
}

void OwnServerReply::Relay(QNetworkReply* onward) {
    inner = onward;
    inner->setParent(this);
    // While `inner` runs, Body makes readData answer 0 for no data yet, where Done would tell the
    // reader that the body has ended.
    phase = Phase::Body;
    connect(inner, &QNetworkReply::metaDataChanged, this, [this] {
        for (const auto attribute :
             {QNetworkRequest::HttpStatusCodeAttribute, QNetworkRequest::HttpReasonPhraseAttribute})
            setAttribute(attribute, inner->attribute(attribute));
        for (const auto& [name, value] : inner->rawHeaderPairs())
            setRawHeader(name, value);
        emit metaDataChanged();
    });
    connect(inner, &QNetworkReply::readyRead, this, [this] {
        readable += inner->readAll();
        emit readyRead();
    });
    connect(inner, &QNetworkReply::finished, this, [this] {
        // Takes what no readyRead has announced, so that it can still be read once finished()
        // comes.
        readable += inner->readAll();
        if (inner->error() != NoError)
            Fail(inner->error(), inner->errorString());
        else
            Finish();
    });
}

void OwnServerReply::Fail(NetworkError code, const QString& text) {
    // The first failure wins: later ones, and an abort after the end, change nothing.
    if (phase == Phase::Done)
        return;
    // Set before the socket is aborted, since its disconnected signal leads to OnClosed, which
    // must find the reply done.
    phase = Phase::Done;
    if (socket)
        socket->abort();
    setError(code, text);
    const QPointer self(this);
    emit errorOccurred(code);
    if (self)
        Finish();
}

void OwnServerReply::Finish() {
    phase = Phase::Done;
    if (socket)
        socket->abort();
    // The turn goes back before finished() is emitted, as a slot may delete the reply and nothing
    // may follow the signal.
    EndTurn();
    if (isFinished())
        return;
    setFinished(true);
    emit finished();
}

void OwnServerReply::abort() {
    // Silenced first, so that its later signals no longer reach this reply.
    if (inner)
        inner->disconnect(this);
    Fail(OperationCanceledError, "Operation canceled");
}

qint64 OwnServerReply::bytesAvailable() const {
    return readable.size() + QNetworkReply::bytesAvailable();
}

// Returns -1 only when the reply is done and `readable` is empty; before that, 0 means that more
// may come. With 10 bytes held and `most` at 4, it hands over 4 and keeps 6.
qint64 OwnServerReply::readData(char* data, qint64 most) {
    const qint64 size = std::min<qint64>(most, readable.size());
    if (size == 0 && phase == Phase::Done)
        return -1;
    std::memcpy(data, readable.constData(), size);
    readable.remove(0, size);
    return size;
}

} // namespace zemko
