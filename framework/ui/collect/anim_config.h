#pragma once

#include "framework/core/definitions/asset_names.h"
#include "framework/core/util/range.h"
#include "framework/data/definitions/content_view.h"
#include "platform/engine/tween.h"

namespace zemko {

/// A burst of pooled units that spread from this item's position and then fly to `target`. Nothing
/// cancels a burst; units of an earlier one count into the next. Lengths are in units of the design
/// canvas.
class AnimConfig : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem* target MEMBER target)
    Q_PROPERTY(int maxUnit MEMBER maxUnit)
    Q_PROPERTY(bool cachePoint MEMBER cachePoint)
    Q_PROPERTY(bool bumpTarget MEMBER bumpTarget)
    Q_PROPERTY(float bumpDuration MEMBER bumpDuration)
    Q_PROPERTY(qreal bumpValue MEMBER bumpValue)

public:
    /// Sends out one unit for each of `amount`, up to `maxUnit`.
    void Collect(qint64 amount);

    QQuickItem* target = nullptr;
    int maxUnit = 10;
    /// Every burst spreads to the same points.
    bool cachePoint = false;
    bool bumpTarget = false;
    float bumpDuration = 0.2f;
    qreal bumpValue = 0.2;
    QEasingCurve::Type bumpEase = QEasingCurve::OutBounce;

    /// What the next burst's units look like.
    Sprite Icon;
    ContentView Prefab;
    /// Called at each landing with the landings so far, and their share of the burst, which can
    /// pass 1.
    std::function<void(int, float)> onAnimDone;

protected:
    void OnCreate() override;
    void OnDestroy() override;

    virtual void GeneratePoints() = 0;
    /// Moves the unit with that index outwards, and then calls FlyToTarget().
    virtual void Spread(QQuickItem* unit, int index) = 0;

    /// `path` gives the unit's centre for a progress from 0 to 1.
    void Move(QQuickItem* unit, TweenOptions options, std::function<QPointF(double)> path);
    void FlyToTarget(QQuickItem* unit, float duration);

    std::vector<QPointF> Points;

private:
    QQuickItem* CreateUnit();
    QQuickItem* CreateImageUnit();
    void Land(QQuickItem* unit);

    int count = 0;
    int MaxUnit = 0;
    qreal targetScale = 1;
    Tween bump;
};

/// The units fall and bounce to either side.
class AnimDropConfig : public AnimConfig {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float dropY MEMBER dropY)
    Q_PROPERTY(float paddingX MEMBER paddingX)
    Q_PROPERTY(float expandX MEMBER expandX)

public:
    float dropY = 100;
    float paddingX = 50;
    float expandX = 200;
    Range unitScale{0.7f, 1};
    Range dropDuration{0.5f, 1};
    Range flyDuration{0.5f, 1};

private:
    void GeneratePoints() override {}
    void Spread(QQuickItem* unit, int index) override;
};

/// The units burst out into a ring.
class AnimExploseConfig : public AnimConfig {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float radius MEMBER radius)

public:
    float radius = 100;
    Range unitScale{0.5f, 0.7f};
    Range exploseDuration{0.5f, 1};
    Range flyDuration{0.3f, 0.6f};
    QEasingCurve::Type exploseEase = QEasingCurve::OutCubic;

private:
    void GeneratePoints() override;
    void Spread(QQuickItem* unit, int index) override;
};

} // namespace zemko
