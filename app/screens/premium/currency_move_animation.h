#pragma once

// Currency icons that burst out and fly to a counter, or burst out of it and vanish.

#include "app/backend/namespace.h"
#include "framework/core/singleton.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/tween.h"

namespace vela {

class UICurrencyAnimationItem;

/// What flies.
class UIAnimationTargetType : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(UIAnimationTarget)
    QML_UNCREATABLE("An enumeration")

public:
    enum Value { Exp = 0, Money = 1 };
    Q_ENUM(Value)
};
using UIAnimationTarget = UIAnimationTargetType::Value;

/// A point that icons of its type fly to or burst from. The first of each type to start is the
/// one used.
class UICurrencyAnimationTarget : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int type MEMBER type)

public:
    UIAnimationTarget Type() const { return static_cast<UIAnimationTarget>(type); }
    /// The middle of the item, in scene coordinates.
    QPointF WorldPosition() const;

private:
    void OnFirstFrame() override;

    int type = UIAnimationTarget::Money;
};

/// The flying icons, drawn from a pool that only grows.
class UICurrencyMoveAnimation : public zemko::Component,
                                public SingletonMono<UICurrencyMoveAnimation> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* poolParent MEMBER poolParent)
    Q_PROPERTY(QQmlComponent* poolObjTemplate MEMBER poolObjTemplate)

public:
    /// Scene pixels per unit of the burst's spread.
    static constexpr qreal kUnit = 40;

    bool TargetSetuped(UIAnimationTarget targetType) const;
    void SetupTarget(UICurrencyAnimationTarget* target);
    UICurrencyAnimationItem* FindPoolCanUse();

    /// `amount` icons burst out around the middle of the scene, then reach the target one by one.
    Q_INVOKABLE void DoCurrencyExplodeAnimtion(int type, int amount);
    /// `amount` icons burst out of the target and vanish.
    Q_INVOKABLE void UsedCurrencyAnimation(int type, int amount);

    const QList<UICurrencyAnimationItem*>& Pool() const { return poolList; }
    QQuickItem* PoolParent() const { return poolParent ? poolParent.get() : (QQuickItem*)this; }

private:
    UICurrencyAnimationTarget* FindTarget(int type) const;

    QPointer<QQuickItem> poolParent;
    QQmlComponent* poolObjTemplate = nullptr;
    QList<UICurrencyAnimationItem*> poolList;
    QList<QPointer<UICurrencyAnimationTarget>> targets;
};

/// One flying icon.
class UICurrencyAnimationItem : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl moneySprite MEMBER moneySprite)
    Q_PROPERTY(QUrl expSprite MEMBER expSprite)
    Q_PROPERTY(QUrl objImg MEMBER objImg NOTIFY changed)

public:
    void DoExploreAndMoveAnimation(UICurrencyAnimationTarget* target, double delay);
    void DoExploreAndDisappearAnimation(UICurrencyAnimationTarget* target);
    void PrepareItemImage(UIAnimationTarget type);
    void ResetItem();

    /// The middle of the icon, in scene coordinates.
    QPointF WorldPosition() const;
    void SetWorldPosition(QPointF position);

signals:
    void changed();

private:
    zemko::Tween MoveTo(QPointF to, double duration, double delay, QEasingCurve::Type ease,
                        std::function<void()> onComplete);

    QUrl moneySprite;
    QUrl expSprite;
    QUrl objImg;
    zemko::Tween motion;
};

} // namespace vela
