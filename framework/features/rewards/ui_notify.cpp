/*
 * Ties small interface items to the user's records. A red dot picks an observer by its kind when
 * it is created; the observer subscribes to one record and sets the dot's visibility from a test
 * whenever it is notified. The feature, profile and attribute items subscribe in OnEnable and read
 * what they show from UserData in the callback. UIUnlockInfo builds its text when it is given an
 * id, and UILocation reports entering and leaving a place.
 */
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
    // What the call carries is ignored: the test reads the record afresh, so one notification too
    // many does no harm.
    void OnNotify(IObservable&, const QStringList&) override { Show(test(Record::Ins())); }

private:
    std::optional<int> id;
    Test test;
};

/// The observer of the dot's kind.
std::unique_ptr<NotifyObserver> MakeObserver(UINotify& notify, UINotify::NotifyType type) {
    using Type = UINotify::NotifyType;
    // Ids are copied into the tests, so a later change of the dot's ids does not reach its
    // observer. A kind without a case ends in the null below.
    switch (type) {
    case Type::Achievement: {
        const int group = notify.achievementGroupId;
        return std::make_unique<ScopeObserver<UserAchievement>>(
            notify, group, [group](UserAchievement& record) {
                return record.FindGroup(group) && record.HaveAchievementReward(group);
            });
    }
    case Type::QuestGroup: {
        const int group = notify.questGroupId;
        return std::make_unique<ScopeObserver<UserQuest>>(
            notify, group, [group](UserQuest& record) {
                // FindGroup has to come first, since HaveReward throws for a group that the user
                // does not have. The dot listens to the group's own id, not to "Refresh" with it;
                // DirtyAndNotifyRefreshGroup names both, so a renewal reaches the dot.
                return record.FindGroup(group) &&
                       (record.HaveReward(group) || record.HavePointReward(group));
            });
    }
    case Type::Quest: {
        const int quest = notify.questId;
        return std::make_unique<ScopeObserver<UserQuest>>(notify, quest,
                                                          [quest](UserQuest& record) {
                                                              const auto found = record.Find(quest);
                                                              return found && found->CanClaimNow();
                                                          });
    }
    case Type::IAP: {
        const int group = notify.iapGroupId;
        return std::make_unique<ScopeObserver<UserStore>>(
            notify, group, [group](UserStore& record) {
                return record.FindGroup(group) && record.HaveFreePackage(group);
            });
    }
    case Type::BattlePass:
        return std::make_unique<ScopeObserver<UserArena>>(
            notify, std::nullopt, [](UserArena& record) { return record.HaveRewardCanClaim(); });
    case Type::Shop: {
        const int shopId = notify.shopId;
        return std::make_unique<ScopeObserver<UserShop>>(
            notify, shopId, [shopId](UserShop& record) {
                const ShopPtr shop = record.Find(shopId);
                return shop && shop->HaveFreeItem();
            });
    }
    }
    return nullptr;
}

} // namespace

void NotifyObserver::Show(bool waiting) const {
    notify.setVisible(waiting);
}

void UINotify::OnCreate() {
    // A second call keeps the present observer, so the dot does not subscribe twice.
    if (observer)
        return;
    observer = MakeObserver(*this, notify);
    if (!observer) {
        Log::Warning(QString("No red dot watches features of kind %1").arg(int(notify)));
        setVisible(false);
        return;
    }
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
    // The callback holds a bare this, so the subscription must end before the item does.
    watching.ReleaseOwned();
}

void UIFeatureInfo::OnFeatureUpdated() {
    // Looked up on each call, so that no pointer is kept between calls. Config() is read below
    // without a test, as OnEnable subscribes only after finding one.
    const Feature* feature = UserData::FindFeature(featureId);
    if (!feature)
        return;
    locked = feature->Locked();
    // A locked feature disappears only with hideOnLocked; otherwise it stays visible, with its
    // lock shown and its buttons disabled.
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
    // With -1 no attribute is chosen, and nothing is watched.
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
    // The condition is looked up only when the id changes, and an unknown one leaves the name
    // empty. Prefix and suffix are read on each call, so a change of them shows even with the same
    // id.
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
    // location must still be what it was at OnEnable, or the place that was entered is not the one
    // left.
    CoreHandler::ExitLocation(LocationId(location));
}

} // namespace zemko
