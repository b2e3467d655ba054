#include "services/generators/generator.h"
#include "services/host/id_tokens.h"
#include "services/settings.h"

#include <httplib.h>

#include <future>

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

class ModelGenerator final : public Generator {
public:
    ModelGenerator(Waits& waits, Settings settings) : waits(waits), settings(std::move(settings)) {}

    void Chat(const Persona& persona, const std::vector<ChatMessage>& history,
              const Sink& sink) override {
        QJsonArray messages = Json::Write(history).toArray();
        messages.prepend(Json::Write(ChatMessage{
            "system", QString("You are %1, %2. Answer in plain text that suits a general audience.")
                          .arg(persona.name, persona.character)}));

        QByteArray unread;
        bool answered = false;
        Post("/chat/completions",
             JsonBody({{"model", settings.chatModel}, {"messages", messages}, {"stream", true}}),
             [&](const QByteArray& bytes) {
                 QByteArrayList lines = (unread + bytes).split('\n');
                 unread = lines.takeLast();
                 return std::ranges::all_of(lines, [&](const QByteArray& line) {
                     const QJsonDocument event =
                         QJsonDocument::fromJson(line.mid(qstrlen("data:")));
                     if (event["error"].isObject())
                         throw GeneratorError("The model server could not finish its answer.");
                     const QString piece = event["choices"][0]["delta"]["content"].toString();
                     answered |= !piece.isEmpty();
                     return piece.isEmpty() || sink(piece);
                 });
             });
        if (!answered)
            throw GeneratorError("The model server sent no answer.");
    }

    std::vector<QuizQuestion> Quiz(const QString& topic, int count,
                                   const QString& language) override {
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
        auto questions =
            Json::Read<std::vector<QuizQuestion>>(QJsonDocument::fromJson(text.toUtf8()).array());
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
        httplib::Client client(
            url.toString(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveUserInfo)
                .toStdString());
        client.set_connection_timeout(10s);
        client.set_read_timeout(kTimeLimit);
        if (!settings.modelKey.isEmpty())
            client.set_bearer_token_auth(settings.modelKey.toStdString());

        httplib::Request request;
        request.method = "POST";
        request.path =
            (url.path().remove(QRegularExpression("(/v1)?/?$")) + "/v1" + path).toStdString();
        request.set_header("Content-Type", body.type.toStdString());
        request.body = body.bytes.toStdString();
        int status = 0;
        qsizetype received = 0;
        bool wanted = true;
        request.response_handler = [&](const httplib::Response& response) {
            return (status = response.status) == 200;
        };
        std::exception_ptr thrown;
        request.content_receiver = [&](const char* data, size_t size, uint64_t, uint64_t) {
            try {
                return (received += size) <= kLargestAnswer &&
                       (wanted = receive(QByteArray(data, size)));
            } catch (...) {
                thrown = std::current_exception();
                return false;
            }
        };

        // On a thread of its own, so that stopping the services does not wait for the model.
        std::atomic<bool> done = false;
        auto exchange = std::async(std::launch::async, [&] {
            const bool whole = client.send(request);
            done = true;
            waits.WakeAll();
            return whole;
        });
        waits.Until(kTimeLimit, [&] { return done.load(); });
        while (!done && exchange.wait_for(10ms) != std::future_status::ready)
            client.stop();

        if (exchange.get() || !wanted)
            return;
        if (thrown)
            std::rethrow_exception(thrown);
        // The server's own error text is left out: it may quote the key.
        throw GeneratorError(
            status == 0 ? "The model server could not be reached."
            : status == 200
                ? "The model server's answer broke off."
                : QString("The model server refused the request (HTTP %1).").arg(status));
    }

    Waits& waits;
    const Settings settings;
};

} // namespace

std::unique_ptr<Generator> MakeModelGenerator(Waits& waits, const Settings& settings) {
    return std::make_unique<ModelGenerator>(waits, settings);
}

} // namespace zemko::services
