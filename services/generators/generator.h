#pragma once

#include "services/generators/catalogue.h"
#include "services/host/http.h"
#include "services/pictures/picture.h"

namespace zemko::services {

class Waits;
struct Settings;

struct ChatMessage {
    /// "user", "assistant" or "system".
    QString role;
    QString content;
};
BOOST_DESCRIBE_STRUCT(ChatMessage, (), (role, content))

struct QuizQuestion {
    QString question;
    QStringList options;
    /// Counts from 1.
    int answer = 0;
};
BOOST_DESCRIBE_STRUCT(QuizQuestion, (), (question, options, answer))

struct PictureOrder {
    PictureRecipe recipe;
    /// Null for a picture from text alone.
    QImage source;
    double strength = 0;
    int count = 1;
};

/// A failure whose message is fit to show to the user.
class GeneratorError : public Error {
public:
    using Error::Error;
};

/// Where words and pictures come from. For any thread. Failures throw a GeneratorError.
class Generator {
public:
    /// Takes the next piece of an answer; false when nobody is listening any more.
    using Sink = std::function<bool(const QString&)>;

    virtual ~Generator() = default;

    /// Answers the last message of `history`.
    virtual void Chat(const Persona& persona, const std::vector<ChatMessage>& history,
                      const Sink& sink) = 0;
    /// At least one question and at most `count`.
    virtual std::vector<QuizQuestion> Quiz(const QString& topic, int count,
                                           const QString& language) = 0;
    /// At least one picture.
    virtual std::vector<QImage> Pictures(const PictureOrder& order) = 0;
};

/// Needs no model. It pauses between the words of an answer, as a model would.
std::unique_ptr<Generator> MakeBuiltInGenerator(Waits& waits, std::chrono::milliseconds pause);

/// Asks the settings' model server, over /v1/chat/completions and /v1/images/.
std::unique_ptr<Generator> MakeModelGenerator(Waits& waits, const Settings& settings);

} // namespace zemko::services
