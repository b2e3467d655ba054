#pragma once

#include "framework/core/scene/base_ui_data.h"
#include "framework/core/scene/list_container.h"
#include "framework/data/definitions/reward_detail.h"

namespace zemko {

/// What the views of a promised and of a granted reward share: a name, an amount, and an icon or
/// the content's own view, which goes in `templateHolder`.
class RewardLineView : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString nameText MEMBER nameText NOTIFY changed)
    Q_PROPERTY(QString amountText MEMBER amountText NOTIFY changed)
    /// Empty while the content's own view is shown.
    Q_PROPERTY(QUrl icon MEMBER icon NOTIFY changed)
    Q_PROPERTY(QQuickItem* templateHolder MEMBER templateHolder)

signals:
    void changed();

protected:
    /// `name` is plain, or the id of a text.
    void ShowLine(const QString& name, const QString& amount, const Sprite& picture,
                  const ContentView& view = {});

private:
    QString nameText;
    QString amountText;
    QUrl icon;
    QQuickItem* templateHolder = nullptr;
    QPointer<QQuickItem> templateCopy;
};

/// One line of a reward bundle.
class UIReward : public RewardLineView, public BaseUIData<RewardObject> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool prefixX MEMBER prefixX)
    Q_PROPERTY(bool nameTextForStatOnly MEMBER nameTextForStatOnly)
    /// A tooltip handler is installed for its kind.
    Q_PROPERTY(bool hasInfo MEMBER hasInfo NOTIFY hasInfoChanged)

public:
    void SetData(const RewardObject& line) override;
    void SetData(const CurrencyReward& currency);
    /// A reward that may fail shows as "0 ~ 5".
    void SetData(const ItemReward& item);
    const RewardObject& Reward() const { return reward; }

    Q_INVOKABLE void ShowInfo(QQuickItem* infoButton);

signals:
    void hasInfoChanged();

private:
    QString Prefixed(const QString& amount) const { return prefixX ? 'x' + amount : amount; }

    RewardObject reward;
    bool prefixX = false;
    bool nameTextForStatOnly = false;
    bool hasInfo = false;
};

/// A whole reward bundle, one UIReward for each line.
class UIRewardDetail : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* container MEMBER container)

public:
    void SetData(const zemko::RewardDetail& bundle);
    void SetData(std::vector<RewardObject> lines) {
        SetData(zemko::RewardDetail(std::move(lines)));
    }

    const zemko::RewardDetail& RewardDetail() const { return detail; }
    /// Also the hidden ones.
    std::vector<UIReward*> UIRewards() { return FindInTree<UIReward>(this); }

private:
    QQuickItem* container = this;
    zemko::RewardDetail detail;
    UIListContainer<RewardObject, UIReward> views;
};

/// A bundle on a track: locked, ready to claim, or claimed.
class UIBaseRewardNode : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zemko::UIRewardDetail* reward MEMBER reward)
    Q_PROPERTY(bool unlocked MEMBER unlocked NOTIFY markersChanged)
    Q_PROPERTY(bool canClaim MEMBER canClaim NOTIFY markersChanged)
    Q_PROPERTY(bool claimed MEMBER claimed NOTIFY markersChanged)

public:
    void SetReward(const RewardDetail& bundle) { reward->SetData(bundle); }
    void SetUnlocked(bool value);
    void SetCanClaim(bool value);
    void SetClaimed(bool value);

    Q_INVOKABLE void Claim();

    std::function<void()> onClaimClicked;

signals:
    void markersChanged();

protected:
    virtual void OnClaimClicked();

    UIRewardDetail* reward = nullptr;

private:
    bool unlocked = true;
    bool canClaim = false;
    bool claimed = false;
};

} // namespace zemko
