#pragma once

#include "platform/engine/scene/component.h"

namespace zemko {

/// A value between two bounds, shown by its targets: the items inside it, which bind to `progress`.
class Progressor : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float minValue MEMBER minValue NOTIFY changed)
    Q_PROPERTY(float maxValue MEMBER maxValue NOTIFY changed)
    Q_PROPERTY(float value READ Value WRITE SetValue NOTIFY changed)
    Q_PROPERTY(float progress READ Progress NOTIFY changed)

public:
    float Value() const { return std::max(minValue, std::min(value, maxValue)); }
    void SetValue(float newValue);

    /// From 0 to 1.
    float Progress() const;
    float InverseProgress() const { return 1 - Progress(); }
    void SetProgress(float progress) { SetValue(std::lerp(minValue, maxValue, progress)); }

    QList<QQuickItem*> ProgressTargets() const { return childItems(); }

signals:
    void changed();

private:
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
};

/// A target of the nearest Progressor above it. It sizes a bar that, when it is shorter than
/// `minLength`, also gets thinner, which keeps its ends round.
class OptimizedProgressTargetImage : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* slideImage MEMBER slideImage NOTIFY shapeChanged)
    Q_PROPERTY(float thickness MEMBER thickness NOTIFY shapeChanged)
    Q_PROPERTY(float maxLength MEMBER maxLength NOTIFY shapeChanged)
    Q_PROPERTY(float minLength MEMBER minLength NOTIFY shapeChanged)
    Q_PROPERTY(TargetProgress targetProgress MEMBER targetProgress NOTIFY shapeChanged)

public:
    enum class TargetProgress { Progress, InverseProgress };
    Q_ENUM(TargetProgress)

    void UpdateTarget(const Progressor& progressor);

signals:
    void shapeChanged();

protected:
    void OnCreate() override;

private:
    QQuickItem* slideImage = nullptr;
    float thickness = 0;
    float maxLength = 0;
    float minLength = 0;
    TargetProgress targetProgress = TargetProgress::Progress;
};

} // namespace zemko
