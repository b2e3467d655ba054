#pragma once

#include "framework/core/observer.h"
#include "framework/features/gacha/user_gatcha.h"
#include "framework/features/shops/ui_price.h"
#include "framework/ui/rewards/ui_reward.h"
#include "framework/ui/widgets/ui_count_down_time.h"

namespace zemko {

/// One box of the board: closed, or open on the prize that it revealed.
class UILuckyBox : public Component, public BaseUIData<LuckyBoxPtr> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zemko::UIRewardDetail* reward MEMBER reward)
    Q_PROPERTY(bool opened MEMBER opened NOTIFY changed)
    Q_PROPERTY(bool isBigReward MEMBER isBigReward NOTIFY changed)

public:
    void SetData(const LuckyBoxPtr& box) override;
    void UpdateBoxOpened() { SetData(luckyBox); }
    const LuckyBoxPtr& LuckyBox() const { return luckyBox; }
    Q_INVOKABLE void Open();

    std::function<void(UILuckyBox&)> onBoxClicked;

signals:
    void changed();

private:
    UIRewardDetail* reward = nullptr;
    LuckyBoxPtr luckyBox;
    bool opened = false;
    bool isBigReward = false;
};

/// The board of lucky boxes. Each box costs the board's price, reveals a prize drawn by weight and
/// grants it. Nothing is paid once every prize has been drawn.
class UILuckyBoxesController : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* boxContainer MEMBER boxContainer)
    Q_PROPERTY(zemko::UIPrice* price MEMBER price)
    Q_PROPERTY(zemko::UICountDownTime* countDownTime MEMBER countDownTime)
    Q_PROPERTY(bool hasBoard READ HasBoard NOTIFY changed)
    Q_PROPERTY(bool canOpen MEMBER canOpen NOTIFY changed)

public:
    void UpdateBoxDetails();
    virtual void OnBoxClicked(UILuckyBox& view);
    bool HasBoard() const { return luckyBoxes != nullptr; }

signals:
    void changed();
    /// After its prize has been granted.
    void boxOpened(zemko::UILuckyBox* box);

private:
    void OnFirstFrame() override;
    void OnEnable() override;
    void RefreshPrice();
    void FollowBalance();

    QQuickItem* boxContainer = this;
    UIPrice* price = nullptr;
    UICountDownTime* countDownTime = nullptr;
    LuckyBoxesPtr luckyBoxes;
    const LuckyBoxesDetail* luckyBoxesDetail = nullptr;
    bool initialized = false;
    bool canOpen = false;
    UIListContainer<LuckyBoxPtr, UILuckyBox> listContainer;
};

/// The way into the gacha: it shows which game the period has, and how long it lasts.
class UIGatchaButton : public Component, public IObserver {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zemko::UICountDownTime* countDownTime MEMBER countDownTime)
    Q_PROPERTY(bool hasSpin MEMBER hasSpin NOTIFY changed)
    Q_PROPERTY(bool hasLuckyBoxes MEMBER hasLuckyBoxes NOTIFY changed)

public:
    Q_INVOKABLE void HandleClick();
    void OnNotify(IObservable& data, const QStringList& scopes) override;

signals:
    void changed();
    void spinClicked();
    void luckyBoxClicked();

private:
    void OnFirstFrame() override;

    UICountDownTime* countDownTime = nullptr;
    bool hasSpin = false;
    bool hasLuckyBoxes = false;
};

} // namespace zemko
