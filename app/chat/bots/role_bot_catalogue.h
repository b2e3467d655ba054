#pragma once

#include "app/backend/client/chat_answers.h"
#include "app/backend/config/character_records.h"

#include <QtQml/qqmlregistration.h>

namespace vela {

/// What a role bot is told to be.
struct PersonalityBot {
    QString category;
    QString personality;
    QString disclaimer;
    QString prompt;
};
BOOST_DESCRIBE_STRUCT(PersonalityBot, (), (category, personality, disclaimer, prompt))

using RoleBotCategories = std::vector<std::shared_ptr<CategoryRoleBotData>>;

/// Makes `categories` hold exactly the listed bots. Categories and bots that were there keep their
/// places and pictures; new ones follow in order of first appearance.
void MergeRoleBots(RoleBotCategories& categories, const std::vector<PersonalityBotData>& listed);

/// What the cards of one bot show, wherever in the catalogue they are.
class RoleBotCard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The catalogue makes them")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(QString help READ Help CONSTANT)
    Q_PROPERTY(QImage avatar READ Avatar NOTIFY avatarChanged)

public:
    RoleBotCard(std::shared_ptr<RoleBotData> botData, QObject* parent)
        : QObject(parent), botData(std::move(botData)) {}

    QString Title() const { return botData->Personality; }
    /// The start of its greeting.
    QString Help() const;
    QImage Avatar() const { return botData->Avatar; }
    void SetAvatar(const QImage& avatar);

    const std::shared_ptr<RoleBotData> botData;

signals:
    void avatarChanged();
};

/// For QML: each category's `id`, `name` and `bots`, a list of new cards that `parent` owns.
QVariantList MakeCards(const RoleBotCategories& categories, QObject* parent);

} // namespace vela
