/*
 * Brings the bot catalogue in step with a newly received list and wraps it as cards for QML.
 * MergeRoleBots groups the list by category, updates or appends each category and its bots, then
 * erases what is no longer listed. Records that match again stay the same shared objects, and the
 * merge does not write Avatar, so a picture set earlier survives.
 */
#include "app/chat/bots/role_bot_catalogue.h"

#include "app/chat/messages/bot_identity.h"
#include "framework/core/util/list_ext.h"

namespace vela {
namespace {

constexpr int kContentSize = 55;

template <class Record, class Field>
Record& FindOrAppend(std::vector<std::shared_ptr<Record>>& records, Field field,
                     const QString& key) {
    // The member pointer works as a projection on shared pointers because std::invoke dereferences
    // them.
    const auto found = std::ranges::find(records, key, field);
    Record& record =
        found != records.end() ? **found : *records.emplace_back(std::make_shared<Record>());
    // Gives a new record its key, so that the next search finds it; on a found one it changes
    // nothing.
    record.*field = key;
    return record;
}

void MergeGroup(CategoryRoleBotData& category, const std::vector<PersonalityBotData>& group) {
    for (int position = 0; const PersonalityBotData& listed : group) {
        RoleBotData& bot =
            FindOrAppend(category.RoleBots, &RoleBotData::Personality, listed.personality);
        // Ids follow the new list, but records keep their places: with A, B held and B, A listed,
        // B gets 0 and A gets 1, while A still comes first. A personality listed twice keeps the
        // later entry's values.
        bot.id = position++;
        bot.Catergory = listed.category;
        bot.Greeting = listed.greeting;
        bot.LinkImageAvatar = listed.avatar;
        bot.SelectCount = listed.selectCount;
    }
    std::erase_if(category.RoleBots, [&](const auto& bot) {
        return std::ranges::count(group, bot->Personality, &PersonalityBotData::personality) == 0;
    });
}

} // namespace

void MergeRoleBots(RoleBotCategories& categories, const std::vector<PersonalityBotData>& listed) {
    auto groups = ListExt::ToListMap(listed, &PersonalityBotData::category);
    for (int position = 0; const auto& [name, group] : groups) {
        // Bots are searched for within one category only, so a bot that changes category gets a
        // new record there, without its old picture.
        CategoryRoleBotData& category = FindOrAppend(categories, &CategoryRoleBotData::name, name);
        category.id = position++;
        MergeGroup(category, group);
    }
    std::erase_if(categories, [&](const auto& category) {
        return std::ranges::count(listed, category->name, &PersonalityBotData::category) == 0;
    });
}

QVariantList MakeCards(const RoleBotCategories& categories, QObject* parent) {
    QVariantList shown;
    for (const auto& category : categories) {
        QVariantList bots;
        for (const auto& bot : category->RoleBots)
            bots.append(QVariant::fromValue(new RoleBotCard(bot, parent)));
        shown.append(QVariantMap{{"id", category->id}, {"name", category->name}, {"bots", bots}});
    }
    return shown;
}

QString RoleBotCard::Help() const {
    return Shortened(botData->Greeting, kContentSize);
}

void RoleBotCard::SetAvatar(const QImage& avatar) {
    botData->Avatar = avatar;
    emit avatarChanged();
}

} // namespace vela
