/*
 * Holds the plain records for chat, companion and speech answers. The describe lines expose the
 * members by name for reflection, so a new field must be added there as well. Most types are the
 * payload of a Result alias at the end, while LoverConfigResult is a whole answer by itself.
 */
#pragma once

// What the backend answers about role bots, companions and speech.

#include "app/backend/client/response_code.h"

#include <QDateTime>

#include <vector>

namespace vela {

struct PersonalityBotData {
    QString category;
    /// The bot's key, also for its conversation and its cached avatar.
    QString personality;
    QString greeting;
    /// The address of its picture.
    QString avatar;
    int selectCount = 0;
};
BOOST_DESCRIBE_STRUCT(PersonalityBotData, (),
                      (category, personality, greeting, avatar, selectCount))

/// The choices for a new companion.
struct LoverConfigResult {
    // The code sits beside the lists, so this type is used without the Result wrapper.
    ResponseCode code = ResponseCode::SUCCESS;
    QStringList personality;
    QStringList hobby;
};
BOOST_DESCRIBE_STRUCT(LoverConfigResult, (), (code, personality, hobby))

struct AiLoverData {
    QString _id;
    QString name;
    int gender = 0;
    // Text here, although GameService::CreateLover() sends a number under the same field name.
    QString avatar;
};
BOOST_DESCRIBE_STRUCT(AiLoverData, (), (_id, name, gender, avatar))

struct AiLoverNewData {
    // The answer to creating one companion. It has the owner, prompt and creation time, which the
    // list entries of AiLoverData lack.
    QString _id;
    QString userID;
    QString name;
    int gender = 0;
    QString prompt;
    QString avatar;
    QDateTime createAt;
    QString __v;
};
BOOST_DESCRIBE_STRUCT(AiLoverNewData, (),
                      (_id, userID, name, gender, prompt, avatar, createAt, __v))

struct StatusLoverData {
    QStringList personality;
    QStringList hobby;
};
BOOST_DESCRIBE_STRUCT(StatusLoverData, (), (personality, hobby))

struct TextToSpeechBuffer {
    QString type;
    /// MP3.
    std::vector<quint8> data;
};
BOOST_DESCRIBE_STRUCT(TextToSpeechBuffer, (), (type, data))

struct UserChatLog {
    // Both getters return references into the entry, so copy the text to keep it longer.
    const QString& Role() const { return role; }
    const QString& Content() const { return content; }

    QString role;
    QString content;
};
BOOST_DESCRIBE_STRUCT(UserChatLog, (), (role, content))

using PersonalityBotListResult = Result<std::vector<PersonalityBotData>>;
using SelectPersonalityBotResult = Result<PersonalityBotData>;
using AiLoverResult = Result<std::vector<AiLoverData>>;
using AiLoverNewResult = Result<AiLoverNewData>;
using StatusLoverResult = Result<std::vector<StatusLoverData>>;
using UserChatLogResult = Result<std::vector<UserChatLog>>;

namespace game_service {
using TextToSpeechData = Result<TextToSpeechBuffer>;
}

} // namespace vela
