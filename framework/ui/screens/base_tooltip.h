#pragma once

#include "framework/ui/screens/transient_popup.h"

namespace zemko {

/// A popup whose `container` is placed beside a target: below one in the upper third of the screen
/// and above any other, leaning towards the middle. It does not follow the target. One shows at a
/// time.
class BaseTooltip : public TransientPopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QPointF offset MEMBER offset)

public:
    /// The tooltip that is shown, or none.
    static BaseTooltip* Ins() { return Frontmost<BaseTooltip>(); }

    /// Throws for an unknown name.
    static void Show(const QString& name, QQuickItem* target) {
        ShowTooltip(name, target, nullptr);
    }
    static void ShowWithParams(const QString& name, QQuickItem* target,
                               const ScreenParams& params) {
        ShowTooltip(name, target, &params);
    }

    QQuickItem* Target() const { return target; }
    /// The target's centre in the scene when the tooltip was asked for.
    QPointF TargetPosition() const { return targetPosition; }

    /// The distance from the target's centre, towards the middle of the screen and away vertically.
    QPointF offset;

protected:
    void OnShow() override;

private:
    static void ShowTooltip(const QString& name, QQuickItem* target, const ScreenParams* params);
    void Place();

    QPointer<QQuickItem> target;
    QPointF targetPosition;
};

} // namespace zemko
