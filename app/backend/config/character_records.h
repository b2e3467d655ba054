#pragma once

// The avatars, companions, role bots and voices that GameConfig holds.

#include "app/backend/namespace.h"
#include "framework/core/definitions/asset_names.h"
#include "framework/core/definitions/base_data.h"

#include <QImage>

namespace vela {

/// A preset avatar for the user.
struct AvatarConfig : BaseData {
    int avatarID = 0;
    Sprite avatarSprite;
    /// Only for VIP users.
    bool avatarVip = false;
};
BOOST_DESCRIBE_STRUCT(AvatarConfig, (BaseData), (avatarID, avatarSprite, avatarVip))

struct PersonalityLoverData : BaseData {
    explicit PersonalityLoverData(int recordId = 0) { id = recordId; }

    QString personality;
    bool isSelected = false;
};
BOOST_DESCRIBE_STRUCT(PersonalityLoverData, (BaseData), (personality, isSelected))

struct HobbyLoverData : BaseData {
    explicit HobbyLoverData(int recordId = 0) { id = recordId; }

    QString hobby;
    bool isSelected = false;
};
BOOST_DESCRIBE_STRUCT(HobbyLoverData, (BaseData), (hobby, isSelected))

/// A companion's picture.
struct AvatarLoverData : BaseData {
    explicit AvatarLoverData(int recordId = 0) { id = recordId; }

    Sprite avatar;
    bool isFamale = false;
};
BOOST_DESCRIBE_STRUCT(AvatarLoverData, (BaseData), (avatar, isFamale))

/// A companion.
struct AILoverDataConfig : BaseData {
    explicit AILoverDataConfig(int recordId = 0) { id = recordId; }

    /// Its id on the backend.
    QString botId;
    QString botName;
    int gender = 0;
    QString role;
    /// The decimal text of an AvatarLoverData's id.
    QString avatarId;
    /// Every user has it.
    bool isDefault = false;
    QStringList Personalitys;
    QStringList Hobbys;
};
BOOST_DESCRIBE_STRUCT(AILoverDataConfig, (BaseData),
                      (botId, botName, gender, role, avatarId, isDefault, Personalitys, Hobbys))

struct RoleBotData : BaseData {
    /// Null until it has been loaded.
    QImage Avatar;
    QString LinkImageAvatar;
    QString Catergory;
    QString Greeting;
    /// Its name, and the key of its conversation and of its cached avatar.
    QString Personality;
    int SelectCount = 0;
};
BOOST_DESCRIBE_STRUCT(RoleBotData, (BaseData),
                      (LinkImageAvatar, Catergory, Greeting, Personality, SelectCount))

struct CategoryRoleBotData : BaseData {
    std::vector<std::shared_ptr<RoleBotData>> RoleBots;
};
BOOST_DESCRIBE_STRUCT(CategoryRoleBotData, (BaseData), (RoleBots))

/// A voice.
struct TextToSpeechData {
    TextToSpeechData Clone() const { return *this; }
    bool operator==(const TextToSpeechData&) const = default;

    /// The name to show.
    QString Language = "Vietnamese (Vietnam)";
    QString VoiceType = "Neural2";
    QString LanguageCode = "vi-VN";
    QString VoiceName = "vi-VN-Neural2-A";
    QString SSMLGender = "FEMALE";
    /// The address of a recording, when there is one.
    QString SampleVoice;
};
BOOST_DESCRIBE_STRUCT(TextToSpeechData, (),
                      (Language, VoiceType, LanguageCode, VoiceName, SSMLGender, SampleVoice))

struct TextToSpeechModelData {
    std::vector<TextToSpeechData> ivra;
};
BOOST_DESCRIBE_STRUCT(TextToSpeechModelData, (), (ivra))

} // namespace vela
