/*
 * Gets answers, quizzes and pictures from a model server over HTTP. Quiz asks through Chat, and
 * Chat and Pictures both go through Post, which picks a client by the address's scheme, runs the
 * exchange on a second thread and turns its failures into a GeneratorError. A plain-http client
 * looks at who holds the port before it writes, and Post reports its refusal once the thread has
 * ended. Each exchange has its own client, so calls share only the settings and the waits.
 */
#include "platform/base/log.h"
#include "platform/base/own_peer.h"
#include "services/generators/generator.h"
#include "services/host/id_tokens.h"
#include "services/settings.h"

#include <httplib.h>
#include <pwd.h>

#include <future>
#include <mutex>
#include <thread>

namespace zemko::services {
namespace {

using namespace std::chrono_literals;

/// Within the app's own limit for a request.
constexpr auto kTimeLimit = 170s;
constexpr qsizetype kLargestAnswer = 64 * 1024 * 1024;

struct Body {
    QByteArray type;
    QByteArray bytes;
};

Body JsonBody(const QJsonObject& json) {
    return {"application/json", Json::Print(json)};
}

Body MultipartBody(const QJsonObject& fields, const QByteArray& png) {
    // The server splits the body at this text, so it must not occur within the picture. A random
    // one makes that very unlikely.
    const QByteArray boundary = RandomId().toLatin1();
    const QByteArray opening = "--" + boundary + "\r\nContent-Disposition: form-data; name=\"";
    QByteArray bytes;
    for (const QString& name : fields.keys())
        bytes += opening + name.toUtf8() + "\"\r\n\r\n" +
                 Json::Read<QString>(fields[name]).toUtf8() + "\r\n";
    bytes += opening + "image\"; filename=\"image.png\"\r\nContent-Type: image/png\r\n\r\n" + png +
             "\r\n--" + boundary + "--\r\n";
    return {"multipart/form-data; boundary=" + boundary, bytes};
}

/// A client of a plain-http server that writes nothing to a server of this machine held by another
/// user than the one who runs the services, or `alsoTrusted`: a loopback port answers whoever took
/// it first, and the request holds the model key and the conversation.
class OwnServerClient final : public httplib::ClientImpl {
public:
    OwnServerClient(const std::string& host, int port, std::optional<uid_t> alsoTrusted)
        : ClientImpl(host, port), alsoTrusted(alsoTrusted) {}

    /// What the last connection met, when it was closed unwritten.
    std::optional<Peer> Refused() const {
        const std::scoped_lock lock(mutex);
        return refused;
    }

protected:
    // Runs before the client writes its request, so returning false here makes send() fail with
    // nothing sent. A connection that fails in the base class leaves `refused` empty, and Post
    // then reports the server as not reached.
    bool create_and_connect_socket(Socket& socket, httplib::Error& error) override {
        if (!ClientImpl::create_and_connect_socket(socket, error))
            return false;
        // A server has not taken a connection from its backlog until it accepts it, and the
        // kernel names no owner before that.
        const auto until = std::chrono::steady_clock::now() + kOwnerWait;
        Peer peer = PeerOf(socket.sock, alsoTrusted);
        // The pauses double from 1 ms up to 64 ms and then stay at 100 ms. Only Unknown is asked
        // about again, and one that lasts beyond kOwnerWait is refused like another user's server.
        for (auto pause = 1ms; peer == Peer::Unknown && std::chrono::steady_clock::now() < until;
             pause = std::min(2 * pause, std::chrono::milliseconds(100))) {
            std::this_thread::sleep_for(pause);
            peer = PeerOf(socket.sock, alsoTrusted);
        }
        if (peer == Peer::Own)
            return true;
        {
            const std::scoped_lock lock(mutex);
            refused = peer;
        }
        ::close(socket.sock);
        // The descriptor is closed by now, and its number may soon belong to another connection,
        // so it must not stay behind in `socket`.
        socket.sock = INVALID_SOCKET;
        error = httplib::Error::Connection;
        return false;
    }

private:
    static constexpr auto kOwnerWait = 5s;

    const std::optional<uid_t> alsoTrusted;
    mutable std::mutex mutex;
    std::optional<Peer> refused;
};

/// The user that `modelUser` names, who may hold the model server's port besides the user who runs
/// the services.
std::optional<uid_t> TrustedUser(const QString& name) {
    // No name means no further user. An unknown name throws instead, so a misspelt setting gets
    // its own message before a connection is tried.
    if (name.isEmpty())
        return std::nullopt;
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(16 * 1024);
    // For an unknown name the call can return 0 and leave `found` null, so both are tested.
    if (getpwnam_r(name.toUtf8().constData(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        !found)
        throw GeneratorError(
            QString("The model server's user \"%1\" is not a user of this machine.").arg(name));
    return found->pw_uid;
}

class ModelGenerator final : public Generator {
public:
    ModelGenerator(Waits& waits, Settings settings) : waits(waits), settings(std::move(settings)) {}

    void Chat(const Persona& persona, const std::vector<ChatMessage>& history,
              const Sink& sink) override {
        QJsonArray messages = Json::Write(history).toArray();
        messages.prepend(Json::Write(ChatMessage{
            "system", QString("You are %1, %2. Answer in plain text that suits a general audience.")
                          .arg(persona.name, persona.character)}));

        // Bytes arrive cut at arbitrary places, so whatever follows the last line break waits here
        // for the next call. From "data: {}\nda" one line is handled and "da" is kept.
        QByteArray unread;
        bool answered = false;
        Post("/chat/completions",
             JsonBody({{"model", settings.chatModel}, {"messages", messages}, {"stream", true}}),
             [&](const QByteArray& bytes) {
                 QByteArrayList lines = (unread + bytes).split('\n');
                 unread = lines.takeLast();
                 return std::ranges::all_of(lines, [&](const QByteArray& line) {
                     // Blank lines and the closing "data: [DONE]" do not parse as JSON. They give
                     // an empty piece, which is passed over without ending the answer.
                     const QJsonDocument event =
                         QJsonDocument::fromJson(line.mid(qstrlen("data:")));
                     // This runs on Post's exchange thread. Post catches the exception there and
                     // throws it again on the caller's thread.
                     if (event["error"].isObject())
                         throw GeneratorError("The model server could not finish its answer.");
                     const QString piece = event["choices"][0]["delta"]["content"].toString();
                     answered |= !piece.isEmpty();
                     return piece.isEmpty() || sink(piece);
                 });
             });
        // An exchange can succeed without any text. A listener who leaves early does not end up
        // here, because the sink is only called with a piece that has already set `answered`.
        if (!answered)
            throw GeneratorError("The model server sent no answer.");
    }

    std::vector<QuizQuestion> Quiz(const QString& topic, int count,
                                   const QString& language) override {
        // All three values go in with one arg() call, so a "%3" within the topic stays as it is.
        // Chained calls would replace it with the language.
        const QString request =
            QString(
                R"(Write %1 quiz questions about "%2" in the language "%3". Answer only with a JSON array of {"question": text, "options": [four texts], "answer": the number of the right option, from 1}.)")
                .arg(QString::number(count), topic, language);
        QString text;
        Chat({.name = "Vela", .character = "a quiz master"}, {{"user", request}},
             [&](const QString& piece) {
                 text += piece;
                 return true;
             });
        // Models like to wrap the array in a code block or a sentence.
        text = text.left(text.lastIndexOf(']') + 1).mid(text.indexOf('['));
        // Text that is not a JSON array gives an empty list here, and so ends in the error below.
        auto questions =
            Json::Read<std::vector<QuizQuestion>>(QJsonDocument::fromJson(text.toUtf8()).array());
        // With three options the answers 1 to 3 pass, while 0 and 4 are dropped. An entry without
        // options goes too, as no answer is both at least 1 and at most 0.
        std::erase_if(questions, [](const QuizQuestion& entry) {
            return entry.question.isEmpty() || entry.options.size() > 4 || entry.answer < 1 ||
                   entry.answer > entry.options.size();
        });
        if (questions.empty())
            throw GeneratorError("The model server sent no usable questions.");
        questions.resize(std::min<std::size_t>(questions.size(), count));
        return questions;
    }

    std::vector<QImage> Pictures(const PictureOrder& order) override {
        const QJsonObject fields{
            {"model", settings.imageModel},
            {"prompt", (order.recipe.prompt + ' ' + order.recipe.style).trimmed()},
            {"n", order.count},
            {"response_format", "b64_json"}};
        QByteArray answer;
        const auto collect = [&](const QByteArray& bytes) {
            answer += bytes;
            return true;
        };
        if (order.source.isNull())
            Post("/images/generations", JsonBody(fields), collect);
        else
            Post("/images/edits", MultipartBody(fields, Encode(order.source, "png")), collect);

        std::vector<QImage> pictures;
        for (const QJsonValue entry : QJsonDocument::fromJson(answer)["data"].toArray())
            pictures.push_back(
                Decode(QByteArray::fromBase64(entry["b64_json"].toString().toLatin1())));
        // Null pictures drop out one by one, so the order fails only when none is left.
        std::erase_if(pictures, std::mem_fn(&QImage::isNull));
        if (pictures.empty())
            throw GeneratorError("The model server sent no picture.");
        return pictures;
    }

private:
    /// Hands the answer to `receive` as it arrives, for as long as that returns true.
    void Post(const QString& path, const Body& body,
              const std::function<bool(const QByteArray&)>& receive) {
        const QUrl url(settings.modelUrl);
        if (url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https"))
            throw GeneratorError("The model server's address is not an http(s) address.");
        const std::string host = url.host().toStdString();
        // https is left to its certificate, which tells who the server is.
        std::unique_ptr<httplib::ClientImpl> made;
        // A second pointer to the client that `made` owns, for asking about a refusal later. It
        // stays null for https.
        OwnServerClient* plain = nullptr;
        if (url.scheme() == "https") {
            made = std::make_unique<httplib::SSLClient>(host, url.port(443));
        } else {
            made = std::make_unique<OwnServerClient>(host, url.port(80),
                                                     TrustedUser(settings.modelUser));
            plain = static_cast<OwnServerClient*>(made.get());
        }
        httplib::ClientImpl& client = *made;
        client.set_connection_timeout(10s);
        client.set_read_timeout(kTimeLimit);
        if (!settings.modelKey.isEmpty())
            client.set_bearer_token_auth(settings.modelKey.toStdString());

        httplib::Request request;
        request.method = "POST";
        // The address may end in /v1, in a slash, in both or in neither: /api, /api/ and /api/v1/
        // all lead to /api/v1/chat/completions.
        request.path =
            (url.path().remove(QRegularExpression("(/v1)?/?$")) + "/v1" + path).toStdString();
        request.set_header("Content-Type", body.type.toStdString());
        request.body = body.bytes.toStdString();
        // Stays 0 until a response arrives, which the last message below tells as a server that
        // could not be reached.
        int status = 0;
        qsizetype received = 0;
        // send() returns false for a failure and also when the receiver stops it. This turns false
        // only when `receive` asked to stop, which Post counts as success.
        bool wanted = true;
        // Any status but 200 ends the exchange before its body reaches `receive`, so an error page
        // is never taken for an answer.
        request.response_handler = [&](const httplib::Response& response) {
            return (status = response.status) == 200;
        };
        std::exception_ptr thrown;
        request.content_receiver = [&](const char* data, size_t size, uint64_t, uint64_t) {
            try {
                // The size is tested first, so the bytes that cross the limit are not handed on.
                // `wanted` is then still true, and the exchange is reported as broken off.
                return (received += size) <= kLargestAnswer &&
                       (wanted = receive(QByteArray(data, size)));
            } catch (...) {
                thrown = std::current_exception();
                return false;
            }
        };

        // On a thread of its own, so that stopping the services does not wait for the model.
        std::atomic<bool> done = false;
        // `receive` runs on this thread too. What the lambda uses by reference is declared before
        // `exchange`, whose destructor waits for the thread, so those locals outlive it.
        auto exchange = std::async(std::launch::async, [&] {
            const bool whole = client.send(request);
            // Set before the waits are woken, or the waiting thread could check it too early and
            // sleep on.
            done = true;
            waits.WakeAll();
            return whole;
        });
        waits.Until(kTimeLimit, [&] { return done.load(); });
        // Reached with the exchange still running when the wait above ended early or ran out of
        // time. One stop() may come before there is a connection to close, so it is repeated every
        // 10 ms until the thread is finished.
        while (!done && exchange.wait_for(10ms) != std::future_status::ready)
            client.stop();

        // After get() the other thread is finished, so `wanted`, `thrown` and `status` can be read
        // without a lock.
        if (exchange.get() || !wanted)
            return;
        // Comes before the status is looked at: an exception from `receive` also leaves a 200
        // behind and would otherwise be told as an answer that broke off.
        if (thrown)
            std::rethrow_exception(thrown);
        if (const auto refused = plain ? plain->Refused() : std::nullopt) {
            const QString address = QString("%1:%2").arg(url.host()).arg(url.port(80));
            const QString error =
                *refused == Peer::AnotherUsers
                    ? QString("The model server's address %1 is held by another user of this "
                              "machine, so nothing was sent to it. If that user runs your model "
                              "server, name them in the setting modelUser.")
                          .arg(address)
                    : QString("The model server at %1 did not take the connection, so who "
                              "holds it cannot be told and nothing was sent to it.")
                          .arg(address);
            Log::Error(error);
            throw GeneratorError(error);
        }
        // The server's own error text is left out: it may quote the key.
        throw GeneratorError(
            status == 0 ? "The model server could not be reached."
            : status == 200
                ? "The model server's answer broke off."
                : QString("The model server refused the request (HTTP %1).").arg(status));
    }

    Waits& waits;
    // A copy of its own, so the generator does not depend on how long the caller's settings live.
    const Settings settings;
};

} // namespace

std::unique_ptr<Generator> MakeModelGenerator(Waits& waits, const Settings& settings) {
    return std::make_unique<ModelGenerator>(waits, settings);
}

} // namespace zemko::services
