/*
 * Finds the name and picture to show for a conversation, and holds the companion lookups that this
 * rests on. Role bots come from the app's configuration; companions come from a merged copy of the
 * configured and the saved ones, built anew for each lookup.
 */
#include "app/chat/messages/bot_identity.h"

#include "app/backend/config/game_config.h"
#include "app/backend/records/user_save_data.h"
#include "framework/core/util/string_ext.h"

namespace vela {
namespace {

// Shortened leaves a name of 17 units whole; one of 20 units becomes its first 18 and the dots, 21
// in all.
constexpr int kLongestName = 18;

const RoleBotData* FindRoleBot(const QString& personality) {
    for (const auto& category : GameConfig::Ins().categoryRoleBotDatas) {
        for (const auto& bot : category->RoleBots) {
            if (bot->Personality == personality)
                return bot.get();
        }
    }
    return nullptr;
}

} // namespace

BotIdentity BotIdentity::Of(StyleChat style, const QString& key) {
    if (style == StyleChat::BotAssistant) {
        if (const RoleBotData* bot = FindRoleBot(key))
            return {.name = Shortened(bot->Personality, kLongestName), .image = bot->Avatar};
    } else if (style == StyleChat::BotAILover) {
        if (const auto companion = FindCompanion(key))
            return {.name = Shortened(companion->botName, kLongestName),
                    .icon = CompanionAvatar(companion->avatarId)};
    }
    return {};
}

QString Shortened(const QString& text, int length) {
    return text.size() < length ? text : StringExt::Left(text, length) + "...";
}

std::vector<AILoverDataConfig> AllCompanions() {
    std::vector<AILoverDataConfig> all = GameConfig::Ins().AILoverDatas;
    std::ranges::copy(UserSaveData::Ins().AILoverDatas, std::back_inserter(all));
    return all;
}

std::optional<AILoverDataConfig> FindCompanion(const QString& botId) {
    const auto all = AllCompanions();
    // The app's companions come first, so they win over a saved one with the same id. The result
    // is a copy, as `all` ends with this call.
    const auto found = std::ranges::find(all, botId, &AILoverDataConfig::botId);
    return found == all.end() ? std::nullopt : std::optional(*found);
}

QUrl CompanionAvatar(const QString& avatarId) {
    bool isNumber = false;
    const int id = avatarId.toInt(&isNumber);
    const auto& avatars = GameConfig::Ins().AvatarLoverDatas;
    const auto found = std::ranges::find(avatars, id, &AvatarLoverData::id);
    // toInt gives 0 for text that is no number, so without isNumber such an id could match an
    // avatar with id 0.
    return isNumber && found != avatars.end() ? found->avatar.Url() : QUrl();
}

} // namespace vela
