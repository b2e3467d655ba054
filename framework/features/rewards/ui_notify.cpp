#include "framework/features/rewards/ui_notify.h"

#include "framework/core/util/string_ext.h"
#include "framework/data/definitions/unlock_content_asset.h"
#include "framework/data/hub/core_handler.h"
#include "framework/data/records/user_data.h"
#include "framework/features/quests/user_achievement.h"
#include "framework/features/quests/user_quest.h"
#include "framework/features/shops/user_shop.h"
#include "framework/features/tracks/user_arena.h"
#include "framework/monetization/offers/user_store.h"
#include "platform/engine/scene/property.h"

namespace zemko {
namespace {

/// Watches one scope of a record, or all that it notifies without one, and shows the dot by a
/// test of the record. A group or shop that the record does not hold has nothing to collect.
template <class Record>
class ScopeObserver : public NotifyObserver {
public:
    using Test = std::function<bool(Record&)>;

    ScopeObserver(UINotify& notify, std::optional<int> id, Test test)
        : NotifyObserver(notify), id(id), test(std::move(test)) {}

    void Register() override {
        Record::Ins().Subscribe(this, id ? QStringList{QString::number(*id)} : QStringList{});
    }
    void OnNotify(IObservable&, const QStringList&) override { Show(test(Record::Ins())); }

private:
    std::optional<int> id;
    Test test;
};

using Factories = std::map<UINotify::NotifyType, UINotify::Factory>;

Factories BuiltInFactories() {
    using Type = UINotify::NotifyType;
    Factories factories;
    factories[Type::Achievement] = [](UINotify& notify) {
        const int group = notify.achievementGroupId;
        return std::make_unique<ScopeObserver<UserAchievement>>(
            notify, group, [group](UserAchievement& record) {
                return record.FindGroup(group) && record.HaveAchievementReward(group);
            });
    };
    factories[Type::QuestGroup] = [](UINotify& notify) {
        const int group = notify.questGroupId;
        return std::make_unique<ScopeObserver<UserQuest>>(
            notify, group, [group](UserQuest& record) {
                return record.FindGroup(group) &&
                       (record.HaveReward(group) || record.HavePointReward(group));
            });
    };
    factories[Type::Quest] = [](UINotify& notify) {
        const int quest = notify.questId;
        return std::make_unique<ScopeObserver<UserQuest>>(notify, quest,
                                                          [quest](UserQuest& record) {
                                                              const auto found = record.Find(quest);
                                                              return found && found->CanClaimNow();
                                                          });
    };
    factories[Type::IAP] = [](UINotify& notify) {
        const int group = notify.iapGroupId;
        return std::make_unique<ScopeObserver<UserStore>>(
            notify, group, [group](UserStore& record) {
                return record.FindGroup(group) && record.HaveFreePackage(group);
            });
    };
    factories[Type::BattlePass] = [](UINotify& notify) {
        return std::make_unique<ScopeObserver<UserArena>>(
            notify, std::nullopt, [](UserArena& record) { return record.HaveRewardCanClaim(); });
    };
    factories[Type::Shop] = [](UINotify& notify) {
        const int shopId = notify.shopId;
        return std::make_unique<ScopeObserver<UserShop>>(
            notify, shopId, [shopId](UserShop& record) {
                const ShopPtr shop = record.Find(shopId);
                return shop && shop->HaveFreeItem();
            });
    };
    return factories;
}

struct State : Service<State> {
    Factories factories = BuiltInFactories();
};

} // namespace

void NotifyObserver::Show(bool waiting) const {
    notify.setVisible(waiting);
}

void UINotify::SetObserverFactory(NotifyType type, Factory factory) {
    State::Ins().factories[type] = std::move(factory);
}

void UINotify::OnCreate() {
    if (observer)
        return;
    const Factories& factories = State::Ins().factories;
    const auto found = factories.find(notify);
    if (found == factories.end()) {
        Log::Warning(QString("No red dot watches features of kind %1").arg(int(notify)));
        setVisible(false);
        return;
    }
    observer = found->second(*this);
    observer->Register();
}

void UIFeatureInfo::OnEnable() {
    const Feature* feature = UserData::FindFeature(featureId);
    if (!feature || !feature->Config())
        return;
    UserData::Ins().Subscribe(
        feature->Config()->name, Owner(&watching), [this](BaseUserData&) { OnFeatureUpdated(); },
        true);
}

void UIFeatureInfo::OnDisable() {
    watching.ReleaseOwned();
}

void UIFeatureInfo::OnFeatureUpdated() {
    const Feature* feature = UserData::FindFeature(featureId);
    if (!feature)
        return;
    locked = feature->Locked();
    if (uiNode)
        uiNode->setVisible(!(locked && hideOnLocked));
    if (lockNode)
        lockNode->setVisible(locked);
    for (QQuickItem* button : buttons) {
        if (button)
            button->setEnabled(!locked);
    }
    lockDescriptionText = StringExt::ToLocalized(feature->Config()->description);
    emit changed();
}

void UIProfileID::OnEnable() {
    UserData::Ins().Subscribe(
        UserData::kProfile, Owner(&watching),
        [this](BaseUserData&) {
            SetProperty(this, profileId, UserData::ProfileId(), &UIProfileID::changed);
        },
        true);
}

void UIUserAttribute::OnEnable() {
    if (attribute != -1)
        UserData::Ins().Subscribe(this, {QString::number(attribute)});
}

void UIUserAttribute::OnDisable() {
    if (UserData* record = UserData::Existing())
        record->Unsubscribe(this);
}

void UIUserAttribute::OnNotify(IObservable&, const QStringList&) {
    SetProperty(this, target, UserData::Attr(attribute).AsString(), &UIUserAttribute::changed);
}

void UIUnlockInfo::SetUnlockId(int conditionId) {
    if (shownId != conditionId) {
        const UnlockConditionDetail* condition =
            UnlockContentAsset::Ins().FindCondition(conditionId);
        shownId = conditionId;
        conditionName = condition ? StringExt::ToLocalized(condition->name) : QString();
    }
    const QString before = prefix.isEmpty() ? QString() : StringExt::ToLocalized(prefix);
    const QString after = suffix.isEmpty() ? QString() : StringExt::ToLocalized(suffix);
    SetProperty(this, target, before + conditionName + after, &UIUnlockInfo::changed);
}

void UILocation::OnEnable() {
    CoreHandler::EnterLocation(LocationId(location));
}

void UILocation::OnDisable() {
    CoreHandler::ExitLocation(LocationId(location));
}

} // namespace zemko
