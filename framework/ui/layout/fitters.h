#pragma once

#include "platform/engine/scene/component.h"

namespace zemko {

/// Takes the minimum or preferred size of the layout inside it, which it keeps as large as itself.
class FixContentSizeFitter : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FitMode horizontalFit MEMBER horizontalFit NOTIFY fitChanged)
    Q_PROPERTY(FitMode verticalFit MEMBER verticalFit NOTIFY fitChanged)

public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    Q_ENUM(FitMode)

    void SetLayoutHorizontal();
    void SetLayoutVertical();

signals:
    void fitChanged();

protected:
    void OnCreate() override;
    void OnEnable() override { SetDirty(); }
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void updatePolish() override;

private:
    void SetDirty();
    qreal LayoutSize(FitMode mode, const char* minimum, qreal preferred) const;

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    QPointer<QQuickItem> content;
    bool rebuilding = false;
};

/// Takes the canvas's height as its width, or in landscape the canvas's width as its height, and
/// centres itself in its parent. Stretched along the other side, it is a square that covers the
/// canvas.
class KeepSquareRatio : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isHorizontalScreen MEMBER isHorizontalScreen)
    /// The stage, unless it is set.
    Q_PROPERTY(QQuickItem* canvas MEMBER canvas)

public:
    QQuickItem* UICanvas() const;

    bool isHorizontalScreen = false;

protected:
    void OnCreate() override;
    void OnEnable() override { Apply(); }

private:
    void Apply();

    QQuickItem* canvas = nullptr;
    bool selfApply = false;
};

} // namespace zemko
