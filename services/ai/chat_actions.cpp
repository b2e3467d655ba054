/*
 * Answers the chat routes: talks with the assistant, a catalogue bot or a companion, plus the
 * lists, the log and speech. The three kinds of talk differ only in how the Persona is found;
 * Converse() then checks the message and hands Answer() to a streamed response, and Answer() runs
 * Reply(), which charges, asks the generator and stores the exchange. Refusals made before the
 * stream begins are thrown as HttpError, while lack of credit and generator errors are written
 * into the text. Messages lie in ai_messages under the user and a partner key, and companions made
 * by users in ai_companions as JSON.
 */
#include "platform/base/crypto.h"
#include "services/ai/backend.h"
#include "services/generators/speech.h"

namespace zemko::services {
namespace {

constexpr auto kPlainText = "text/plain; charset=utf-8";
constexpr int kRememberedMessages = 20;
constexpr int kLongestLog = 500;
constexpr int kLongestSpeech = 5000;

// One object serves all users, so it holds no state of a single talk; what must last is in the
// store.
class ChatActions {
public:
    ChatActions(Host& host, Backend& backend)
        : host(host), backend(backend), catalogue(backend.catalogue) {
        host.store.Execute("CREATE TABLE IF NOT EXISTS ai_messages (user TEXT, partner TEXT, role "
                           "TEXT, content TEXT)");
        host.store.Execute("CREATE INDEX IF NOT EXISTS ai_messages_by_user ON ai_messages (user)");
        host.store.Execute("CREATE TABLE IF NOT EXISTS ai_companions (id TEXT PRIMARY KEY, user "
                           "TEXT, record TEXT)");
    }

    Response WithAssistant(const Call& call) { return Converse(call, catalogue.assistant); }
    Response WithBot(const Call& call) { return Converse(call, BotOf(call)); }
    Response WithCompanion(const Call& call) { return Converse(call, CompanionOf(call)); }

    Response Log(const Call& call) {
        // The null partner mixes all talks, in the order they were stored, up to the latest 500
        // messages.
        return Data(Json::Write(History(call.user.userId, nullptr, kLongestLog)));
    }

    Response Bots(const Call&) {
        std::vector<QJsonObject> bots;
        for (const Persona& bot : catalogue.bots)
            bots.push_back(BotRecord(bot));
        // Most used first; bots with equal counts keep the catalogue's order.
        std::ranges::stable_sort(bots, std::greater(),
                                 [](const QJsonObject& bot) { return bot["selectCount"].toInt(); });
        return Data(Json::Write(bots));
    }

    Response SelectBot(const Call& call) {
        // A request with botIndex gets the bare greeting as text, and is not counted as a
        // selection.
        if (call.form.Has("botIndex")) {
            const auto index =
                call.form.Number<std::size_t>("botIndex", 0, catalogue.bots.size() - 1);
            return Response::Bytes(kPlainText, catalogue.bots[index].greeting.toUtf8());
        }
        const Persona& bot = BotOf(call);
        backend.CountSelection(bot.name);
        return Data(BotRecord(bot));
    }

    Response CompanionChoices(const Call&) {
        return Success({{"personality", Json::Write(catalogue.personalities)},
                        {"hobby", Json::Write(catalogue.hobbies)}});
    }

    Response Companions(const Call& call) {
        QJsonArray records;
        host.store.Transact([&](Database& database) {
            database.ForEach("SELECT record FROM ai_companions WHERE user = ? ORDER BY rowid",
                             {call.user.userId},
                             [&](const SqlRow& row) { records.append(Json::Parse(row.Blob(0))); });
        });
        return Data(records);
    }

    Response CreateCompanion(const Call& call) {
        const Form& form = call.form;
        const QString name = form.Text("botName").trimmed();
        if (name.isEmpty())
            throw HttpError(400, "The companion needs a name");
        const int gender = form.Number("gender", 0, 1);
        const QString id = Crypto::SecureRandom(12).toHex();
        // The arguments go into one arg() call, which fills all places in a single pass: a user
        // name such as "%4" stays as typed. Chained calls would replace it with a later argument.
        const QString prompt =
            QString("an adult %1 and the %2 of %3. Your personality: %4. Your hobbies: %5")
                .arg(gender == 0 ? "man" : "woman", form.Text("role"), form.Text("userName"),
                     form.Text("personality"), form.Text("hobby"));
        const QJsonObject record{{"_id", id},
                                 {"userID", call.user.userId},
                                 {"name", name},
                                 {"gender", gender},
                                 {"prompt", prompt},
                                 {"avatar", form.Text("avatar")},
                                 {"createAt", Json::Write(host.clock.Now())},
                                 {"__v", "0"}};
        host.store.Execute("INSERT INTO ai_companions VALUES (?, ?, ?)",
                           {id, call.user.userId, QString::fromUtf8(Json::Print(record))});
        return Data(record);
    }

    Response DeleteCompanion(const Call& call) {
        const QString id = call.form.Text("botId");
        host.store.Transact([&](Database& database) {
            // Matching the user as well as the id means that somebody else's companion gives the
            // same 404 as an unknown id.
            if (database.Execute("DELETE FROM ai_companions WHERE id = ? AND user = ?",
                                 {id, call.user.userId}) == 0)
                throw HttpError(404, "There is no such companion");
            // The companion's id was the partner key of its messages, see Reply().
            database.Execute("DELETE FROM ai_messages WHERE user = ? AND partner = ?",
                             {call.user.userId, id});
        });
        return Success();
    }

    Response Voice(const Call& call) {
        // Longer text is cut to 5000 characters, not refused.
        const QString text = call.form.Text("text").trimmed().left(kLongestSpeech);
        if (text.isEmpty())
            throw HttpError(400, "There is no text to speak");
        // Takes the JSON form that Node.js gives a Buffer, an array of numbers. The cast keeps
        // them between 0 and 255; where char is signed, the byte 0xFF would otherwise become -1.
        QJsonArray bytes;
        for (const char byte :
             Speak(text, call.form.Optional("languageCode"), call.form.Optional("voiceName")))
            bytes.append(static_cast<uchar>(byte));
        return Data(QJsonObject{{"type", "Buffer"}, {"data", bytes}});
    }

private:
    const Persona& BotOf(const Call& call) const {
        const Persona* bot = FindBy(catalogue.bots, &Persona::name, call.form.Text("personality"));
        if (!bot)
            throw HttpError(404, "There is no such bot");
        return *bot;
    }

    // The catalogue's companions come first and are open to every user; a stored one is found only
    // for its owner. Returns a copy, because a stored companion has no Persona that outlives the
    // call.
    Persona CompanionOf(const Call& call) {
        Persona companion{.id = call.form.Text("botId")};
        if (const Persona* shared = FindBy(catalogue.companions, &Persona::id, companion.id)) {
            companion = *shared;
        } else if (const auto text =
                       host.store.Text("SELECT record FROM ai_companions WHERE id = ? AND user = ?",
                                       {companion.id, call.user.userId})) {
            const QJsonValue record = Json::Parse(text->toUtf8());
            companion.name = record["name"].toString();
            companion.character = record["prompt"].toString();
        } else {
            throw HttpError(404, "There is no such companion");
        }
        companion.sayings = catalogue.companionSayings;
        return companion;
    }

    QJsonObject BotRecord(const Persona& bot) {
        // The count shown is the catalogue's own number plus the selections stored here: 500 and 3
        // give 503.
        return {{"category", bot.category},
                {"personality", bot.name},
                {"greeting", bot.greeting},
                {"avatar", host.Url("/art/avatars/" + bot.Slug() + ".png")},
                {"selectCount", bot.selectCount + backend.Selections(bot.name)}};
    }

    /// The latest messages, oldest first. A null partner stands for all of them.
    std::vector<ChatMessage> History(const QString& userId, const SqlValue& partner, int limit) {
        std::vector<ChatMessage> messages;
        // For a null partner, coalesce() gives the row's own partner, and the comparison holds.
        // The newest rows are read first so that LIMIT drops the oldest: of 50 messages with a
        // limit of 20, numbers 50 to 31 arrive, and the reversal gives 31 to 50.
        host.store.Transact([&](Database& database) {
            database.ForEach("SELECT role, content FROM ai_messages WHERE user = ? AND partner = "
                             "coalesce(?, partner) ORDER BY rowid DESC LIMIT ?",
                             {userId, partner, limit}, [&](const SqlRow& row) {
                                 messages.push_back({row.Text(0), row.Text(1)});
                             });
        });
        std::ranges::reverse(messages);
        return messages;
    }

    Response Converse(const Call& call, const Persona& persona) {
        const QString message = call.form.Text("chat");
        if (message.trimmed().isEmpty())
            throw HttpError(400, "The message is empty");
        // bind_front copies the id, the persona and the message. The answer may be written after
        // this method has returned, when a companion made by CompanionOf() is gone.
        return Response::Streamed(kPlainText, std::bind_front(&ChatActions::Answer, this,
                                                              call.user.userId, persona, message));
    }

    /// The app shows whatever text arrives, so refusals are sentences too.
    bool Answer(const QString& userId, const Persona& persona, const QString& message,
                Stream& stream) {
        // Filled by Reply() piece by piece and kept out here, so that the handler can tell whether
        // any text of the answer came before the error.
        QString answer;
        try {
            return Reply(userId, persona, message, stream, answer);
        } catch (const DatabaseError& error) {
            // Said within the answer, whose status has gone out already; a cut would be taken for
            // a lost connection.
            const auto fault = StorageFault(error);
            if (!fault)
                throw;
            return stream.Write(answer.isEmpty() ? fault->toUtf8() + ". No credit was used."
                                                 : "\n\n" + fault->toUtf8());
        }
    }

    bool Reply(const QString& userId, const Persona& persona, const QString& message,
               Stream& stream, QString& answer) {
        // Charged first, so that a talk without credit never reaches the generator.
        if (!backend.TryCharge(userId, kChatPrice))
            return stream.Write("Not enough credit. Watch an ad or subscribe to keep chatting.");
        // The key under which the talk is stored. A persona without an id goes by its name, so
        // renaming it would start an empty history.
        const QString partner = persona.id.isEmpty() ? persona.name : persona.id;
        std::vector<ChatMessage> history = History(userId, partner, kRememberedMessages);
        // Added by hand, as the new message is stored only after the answer.
        history.push_back({"user", message});
        try {
            backend.generator->Chat(persona, history, [&](const QString& piece) {
                answer += piece;
                return stream.Write(piece.toUtf8());
            });
        } catch (const GeneratorError& error) {
            // Gives back the credit that TryCharge() took. Nothing is stored, so the failed
            // exchange does not enter later prompts.
            backend.Grant(userId, kChatPrice);
            return stream.Write((answer.isEmpty() ? "" : "\n\n") + error.Message().toUtf8() +
                                " No credit was used.");
        }
        // One statement stores question and answer together, so the table never gains one without
        // the other. The question comes first and gets the lower rowid, on which the order in
        // History() relies.
        host.store.Execute(
            "INSERT INTO ai_messages VALUES (?1, ?2, 'user', ?3), (?1, ?2, 'assistant', ?4)",
            {userId, partner, message, answer});
        return true;
    }

    Host& host;
    Backend& backend;
    const Catalogue& catalogue;
};

} // namespace

void AddChatActions(Backend& backend) {
    // The handlers keep this plain pointer, so the object must live as long as the routes.
    ChatActions* chat = &backend.host.Make<ChatActions>(backend);
    backend.Post("chatWithAI", std::bind_front(&ChatActions::WithAssistant, chat));
    backend.Post("chatWithBot", std::bind_front(&ChatActions::WithBot, chat));
    backend.Post("chatWithLover", std::bind_front(&ChatActions::WithCompanion, chat));
    backend.Get("getUserChatLog", std::bind_front(&ChatActions::Log, chat));
    backend.Get("getBotList", std::bind_front(&ChatActions::Bots, chat));
    backend.Post("selectBot", std::bind_front(&ChatActions::SelectBot, chat));
    backend.Get("getLoverConfig", std::bind_front(&ChatActions::CompanionChoices, chat));
    backend.Get("getUserLoverList", std::bind_front(&ChatActions::Companions, chat));
    backend.Post("createLover", std::bind_front(&ChatActions::CreateCompanion, chat));
    backend.Post("deleteLover", std::bind_front(&ChatActions::DeleteCompanion, chat));
    backend.Post("textToVoice", std::bind_front(&ChatActions::Voice, chat));
}

} // namespace zemko::services
