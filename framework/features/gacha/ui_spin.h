#pragma once

#include "framework/core/audio/sound_players.h"
#include "framework/core/observer.h"
#include "framework/features/gacha/user_gatcha.h"
#include "framework/features/shops/ui_price.h"
#include "framework/ui/rewards/ui_reward.h"
#include "framework/ui/widgets/ui_count_down_time.h"
#include "platform/engine/tween.h"

#include <QUrl>

namespace zemko {

class UISpin;

/// One slot of the wheel. The layout gives it its angle on the wheel as its rotation.
class UISpinItem : public Component, public BaseUIData<SpinItemConfig> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zemko::UIRewardDetail* reward MEMBER reward)
    Q_PROPERTY(QUrl icon READ Icon NOTIFY changed)
    Q_PROPERTY(bool isBigReward READ IsBigReward NOTIFY changed)
    Q_PROPERTY(bool configured READ Configured NOTIFY changed)

public:
    void SetData(const SpinItemConfig& config) override;
    const SpinItemConfig& Config() const { return config; }
    QUrl Icon() const { return config.icon.Url(); }
    bool IsBigReward() const { return config.isBigReward; }
    bool Configured() const { return configured; }

signals:
    void changed();

private:
    UIRewardDetail* reward = nullptr;
    SpinItemConfig config;
    bool configured = false;
};

/// A mark on the point track: locked, ready to claim, or claimed.
class UISpinPointReward : public Component, public BaseUIData<PointReward> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zemko::UIRewardDetail* reward MEMBER reward)
    Q_PROPERTY(QString pointText READ PointText NOTIFY changed)
    /// Along the track, from 0 to 1.
    Q_PROPERTY(qreal position MEMBER position NOTIFY changed)
    Q_PROPERTY(bool unlocked MEMBER unlocked NOTIFY changed)
    Q_PROPERTY(bool canClaimed MEMBER canClaimed NOTIFY changed)

public:
    void SetData(const PointReward& pointReward) override;
    const PointReward& Reward() const { return data; }
    void SetPosition(qreal value);
    void SetUnlocked(bool value);
    void SetCanClaim(bool value);
    Q_INVOKABLE void Claim();

    std::function<void(UISpinPointReward&)> onClaimed;

signals:
    void changed();

private:
    QString PointText() const { return QString::number(data.point); }

    UIRewardDetail* reward = nullptr;
    PointReward data;
    qreal position = 0;
    bool unlocked = false;
    bool canClaimed = false;
};

/// The wheel's point track, with a mark for each point reward.
class UISpinPointProgress : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* rewardContainer MEMBER rewardContainer)
    Q_PROPERTY(int value MEMBER value NOTIFY changed)
    Q_PROPERTY(int maxRequired MEMBER MaxRequired NOTIFY changed)

public:
    void SetSpin(const SpinPtr& wheel);
    void SetValue(int point);
    virtual void OnRewardClicked(UISpinPointReward& mark);
    void DoClaimReward(UISpinPointReward& mark, int multiply);

    int MaxRequired = 0;

signals:
    void changed();
    void rewardClaimed(zemko::UISpinPointReward* mark);

private:
    QQuickItem* rewardContainer = nullptr;
    UIListContainer<PointReward, UISpinPointReward> listContainer;
    SpinPtr spin;
    int value = 0;
};

/// The spin wheel: one spin, free once a day where the wheel allows it, or several at once for a
/// discount. Each spin is paid before the wheel turns and granted when it stops; a page that is
/// closed, or an app that goes to the background or quits, meanwhile grants at once what was paid
/// for.
class UISpin : public Component, public IObserver {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* rotator MEMBER rotator)
    Q_PROPERTY(zemko::UISpinPointProgress* progress MEMBER progress)
    Q_PROPERTY(zemko::UICountDownTime* countDownTime MEMBER countDownTime)
    Q_PROPERTY(zemko::UIPrice* price MEMBER price)
    Q_PROPERTY(zemko::UIPrice* multiSpinPrice MEMBER multiSpinPrice)
    Q_PROPERTY(float delayPerSpin MEMBER delayPerSpin)
    Q_PROPERTY(float round MEMBER round)
    Q_PROPERTY(float rotateDuration MEMBER rotateDuration)
    Q_PROPERTY(float anglePadding MEMBER anglePadding)
    Q_PROPERTY(zemko::SoundPlayerBase* spinSfx MEMBER spinSfx)
    Q_PROPERTY(zemko::SoundPlayerBase* bigWinSfx MEMBER bigWinSfx)

    Q_PROPERTY(bool hasWheel READ HasWheel NOTIFY changed)
    Q_PROPERTY(bool spining MEMBER spining NOTIFY changed)
    Q_PROPERTY(bool buttonsShown MEMBER buttonsShown NOTIFY changed)
    Q_PROPERTY(bool spinInteractable MEMBER spinInteractable NOTIFY changed)
    Q_PROPERTY(bool multiSpinInteractable MEMBER multiSpinInteractable NOTIFY changed)
    Q_PROPERTY(bool multiSpinShown MEMBER multiSpinShown NOTIFY changed)
    Q_PROPERTY(bool freeSpin READ FreeSpin NOTIFY changed)
    Q_PROPERTY(QString multiSpinText MEMBER multiSpinText NOTIFY changed)
    Q_PROPERTY(int multiSpinCount MEMBER multiSpinCount NOTIFY changed)

public:
    Q_INVOKABLE void Spin();
    Q_INVOKABLE void MultiSpin();
    void DoSpin(std::function<void(UISpinItem&)> onDone);
    UISpinItem* CalculateSelectedItem();
    void HandleSpinDone(UISpinItem& slot);
    void HandleMultiSpinDone(UISpinItem& slot);
    void UpdateSpinDetail();
    void UpdateUI();
    void OnNotify(IObservable& data, const QStringList& scopes) override;

    std::vector<UISpinItem*> SpinItems() { return FindInTree<UISpinItem>(this); }
    bool HasWheel() const { return spin != nullptr; }
    bool FreeSpin() const { return spin && spin->FreeSpin(); }

    Event<> onSpinStart;
    Event<UISpinItem&> onSpinStop;
    Event<> onMultiSpinStart;
    Event<> onMultiSpinStop;

signals:
    void changed();
    /// After the slot's reward has been granted.
    void spinStopped(zemko::UISpinItem* slot);

private:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void FollowBalance();
    bool HasSlots();
    void Grant(UISpinItem& slot);
    void SetButtonsShown(bool shown);
    /// Pays out at once whatever has been paid for and not granted yet.
    void FinishNow();
    /// The same, and writes the records, for an app that may not come back.
    void FinishAndSave();

    QQuickItem* rotator = nullptr;
    UISpinPointProgress* progress = nullptr;
    UICountDownTime* countDownTime = nullptr;
    UIPrice* price = nullptr;
    UIPrice* multiSpinPrice = nullptr;
    float delayPerSpin = 3;
    float round = 10;
    float rotateDuration = 5;
    QEasingCurve::Type rotationEase = QEasingCurve::InOutQuint;
    float anglePadding = 15;
    SoundPlayerBase* spinSfx = nullptr;
    SoundPlayerBase* bigWinSfx = nullptr;

    QPointer<UISpinItem> selectedItem;
    SpinPtr spin;
    const SpinDetail* spinDetail = nullptr;
    Tween dt;
    Timer nextSpin;
    std::function<void(UISpinItem&)> onTurnDone;
    bool spining = false;
    bool initialized = false;
    int multiSpinCount = 0;

    bool buttonsShown = true;
    bool spinInteractable = false;
    bool multiSpinInteractable = false;
    bool multiSpinShown = false;
    QString multiSpinText;
};

} // namespace zemko
