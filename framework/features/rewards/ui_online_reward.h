#pragma once

#include "framework/core/observer.h"
#include "framework/core/scene/base_ui_data.h"
#include "framework/core/scene/list_container.h"
#include "framework/features/rewards/user_online_reward.h"
#include "framework/ui/rewards/ui_reward.h"
#include "framework/ui/widgets/ui_count_down_time.h"

namespace zemko {

/// The next online reward of the day, with the time left until it opens. It hides itself once
/// every slot is claimed. The first tap on an open slot each day only greets; later ones claim.
class UIOnlineRewardButton : public Component, public IObserver {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zemko::UICountDownTime* countDownTime MEMBER countDownTime)
    Q_PROPERTY(zemko::UIReward* reward MEMBER reward)
    /// The slot shown is open.
    Q_PROPERTY(bool highlighted MEMBER highlighted NOTIFY changed)
    Q_PROPERTY(int minutes MEMBER minutes NOTIFY changed)

public:
    void OnNotify(IObservable& record, const QStringList& scopes) override;
    Q_INVOKABLE void OnClick();

    int MaxSeconds = 0;

signals:
    void changed();
    /// A tap that did not claim.
    void clicked();

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void HandleOnClick() { emit clicked(); }

private:
    void SetHighlighted(bool value);
    void OnCountdownEnded();

    UICountDownTime* countDownTime = nullptr;
    UIReward* reward = nullptr;
    bool highlighted = false;
    int minutes = 0;
    OnlineRewardPtr shown;
    Trackable countdownWatch;
};

/// One slot of the day's list.
class UIOnlineReward : public Component, public BaseUIData<OnlineRewardPtr> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zemko::UICountDownTime* countDownTime MEMBER countDownTime)
    Q_PROPERTY(zemko::UIReward* reward MEMBER reward)
    Q_PROPERTY(int slotId READ SlotId NOTIFY changed)
    Q_PROPERTY(QString minuteText MEMBER minuteText NOTIFY changed)
    Q_PROPERTY(bool received MEMBER received NOTIFY changed)
    Q_PROPERTY(bool highlighted MEMBER highlighted NOTIFY changed)
    /// It takes a tap.
    Q_PROPERTY(bool canClaim MEMBER canClaim NOTIFY changed)
    /// It counts down the time left of the current slot.
    Q_PROPERTY(bool counting MEMBER counting NOTIFY changed)

public:
    void SetData(const OnlineRewardPtr& data) override;
    const OnlineRewardPtr& OnlineReward() const { return slot; }
    int SlotId() const { return slot ? slot->Id() : -1; }
    void SetHighlight(bool value);
    void SetCanClaim(bool value);
    void SetRemainingTime(float seconds);

    Q_INVOKABLE void Click() { OnClick(*this); }

    Event<UIOnlineReward&> OnClick;

signals:
    void changed();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCountdownEnded();

    UICountDownTime* countDownTime = nullptr;
    UIReward* reward = nullptr;
    QString minuteText;
    bool received = false;
    bool highlighted = false;
    bool canClaim = false;
    bool counting = false;
    OnlineRewardPtr slot;
    Trackable countdownWatch;
};

/// Every slot of the day, with the time until the slots are drawn again.
class UIOnlineRewardController : public Component, public IObserver {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zemko::UICountDownTime* refreshTime MEMBER refreshTime)
    Q_PROPERTY(QQuickItem* container MEMBER container)
    /// A tap on the open slot claims it.
    Q_PROPERTY(bool claimOnClick MEMBER claimOnClick)
    /// How many slots are claimed, and how many there are.
    Q_PROPERTY(int claimedCount MEMBER claimedCount NOTIFY changed)
    Q_PROPERTY(int slotCount MEMBER slotCount NOTIFY changed)

public:
    void OnNotify(IObservable& record, const QStringList& scopes) override;
    std::vector<UIOnlineReward*> Items() const;

    Event<UIOnlineReward&> OnOnlineRewardClicked;

signals:
    void changed();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    UICountDownTime* refreshTime = nullptr;
    QQuickItem* container = this;
    bool claimOnClick = false;
    int claimedCount = 0;
    int slotCount = 0;
    UIListContainer<OnlineRewardPtr, UIOnlineReward> listContainer;
    /// Owns the forwarding of the items' clicks.
    Trackable forwarding;
};

} // namespace zemko
