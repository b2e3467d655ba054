/*
 * Answers chats, quizzes and picture orders without a model. A chat reply joins an opening that
 * suits the message to one of the persona's sayings and goes out word by word, quizzes are drawn
 * from a bundled bank, and pictures are painted from a recipe. The generator keeps no record of a
 * conversation: what it said last is read from the history passed in.
 */
#include "platform/base/files.h"
#include "services/generators/generator.h"
#include "services/generators/words.h"
#include "services/host/server_clock.h"

#include <random>

namespace zemko::services {
namespace {

constexpr int kPictureSide = 768;

struct BankQuestion {
    QString topics;
    QString question;
    QString right;
    QStringList wrong;
};
BOOST_DESCRIBE_STRUCT(BankQuestion, (), (topics, question, right, wrong))

QString Opening(const Persona& persona, const QString& message) {
    // The tests run in order, so a message that both greets and thanks gets the greeting.
    const QStringList words = Words(message);
    if (Mentions(words, "hi hello hey"))
        return QString("Hello, I'm %1!").arg(persona.name);
    if (Mentions(words, "thank"))
        return "You're very welcome.";
    return message.contains('?') ? "Good question." : QString("%1 here.").arg(persona.name);
}

class BuiltInGenerator final : public Generator {
public:
    BuiltInGenerator(Waits& waits, std::chrono::milliseconds pause) : waits(waits), pause(pause) {}

    // Needs at least one message in the history and one saying in the persona, for back() and for
    // the remainder below.
    void Chat(const Persona& persona, const std::vector<ChatMessage>& history,
              const Sink& sink) override {
        const QString& message = history.back().content;
        // The saying after the one that it used last.
        const QString previous = history.size() > 1 ? history[history.size() - 2].content : "";
        const auto used = std::ranges::find_if(
            persona.sayings, [&](const QString& saying) { return previous.contains(saying); });
        // With three sayings, a previous answer that held the last one (index 2) gives 3, which
        // the remainder turns into 0 again.
        const qsizetype next =
            used == persona.sayings.end() ? 0 : used - persona.sayings.begin() + 1;
        const QString answer = Opening(persona, message) + ' ' +
                               persona.sayings[next % persona.sayings.size()] +
                               "\n\n(This is a built-in reply: no AI model is connected.)";
        for (qsizetype start = 0, end = 0; start < answer.size(); start = end) {
            // Searching from start + 1 passes over the space that a piece begins with: "Hi there"
            // goes out as "Hi" and " there", so the joined pieces give the exact answer.
            end = answer.indexOf(' ', start + 1);
            end = end < 0 ? answer.size() : end;
            if (!sink(answer.mid(start, end - start)) || !waits.Sleep(pause))
                return;
        }
    }

    std::vector<QuizQuestion> Quiz(const QString& topic, int count, const QString&) override {
        auto bank = Json::Read<std::vector<BankQuestion>>(
            Json::Parse(Files::Read(":/services/quiz.json"))["questions"]);
        std::mt19937 random(std::random_device{}());
        std::ranges::shuffle(bank, random);
        const QStringList words = Words(topic);
        // Moves the questions on the topic to the front and keeps the shuffled order within both
        // groups. The cut to `count` then drops the others first.
        std::stable_partition(bank.begin(), bank.end(), [&](const BankQuestion& entry) {
            return Mentions(words, entry.topics);
        });
        bank.resize(std::min<std::size_t>(bank.size(), count));

        std::vector<QuizQuestion> questions;
        for (const BankQuestion& entry : bank) {
            QStringList options = entry.wrong + QStringList{entry.right};
            std::shuffle(options.begin(), options.end(), random);
            questions.push_back(
                {entry.question, options, static_cast<int>(options.indexOf(entry.right)) + 1});
        }
        return questions;
    }

    std::vector<QImage> Pictures(const PictureOrder& order) override {
        std::vector<QImage> pictures;
        // Each picture gets a variant of its own: an order for three that starts at variant 5 uses
        // 5, 6 and 7.
        for (PictureRecipe recipe = order.recipe; std::ssize(pictures) < order.count;
             ++recipe.variant) {
            pictures.push_back(order.source.isNull() ? PaintPicture(recipe, kPictureSide)
                                                     : RepaintPicture(order.source, order.strength,
                                                                      recipe, kPictureSide));
        }
        return pictures;
    }

private:
    // Held by reference, so it must outlive the generator.
    Waits& waits;
    const std::chrono::milliseconds pause;
};

} // namespace

std::unique_ptr<Generator> MakeBuiltInGenerator(Waits& waits, std::chrono::milliseconds pause) {
    return std::make_unique<BuiltInGenerator>(waits, pause);
}

} // namespace zemko::services
