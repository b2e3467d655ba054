#pragma once

#include "framework/core/scene/rect_transform.h"
#include "platform/base/event.h"
#include "platform/engine/scene/component.h"

namespace zemko {

/// Fits itself to the part of its parent that notches and system bars leave free. The parent is
/// taken to fill the screen, and the layout gives the item no geometry of its own.
class SafeArea : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool conformX MEMBER conformX)
    Q_PROPERTY(bool conformY MEMBER conformY)
    /// `applyTop` also governs the right inset, and `applyBottom` the left.
    Q_PROPERTY(bool applyTop READ ApplyTop WRITE SetApplyTop NOTIFY applied)
    Q_PROPERTY(bool applyBottom READ ApplyBottom WRITE SetApplyBottom NOTIFY applied)
    Q_PROPERTY(bool applyingSafeArea READ ApplyingSafeArea NOTIFY applied)

public:
    RectTransform Panel() const { return RectTransform::Of(this); }
    /// True when the safe area is less than the screen's full height.
    bool ApplyingSafeArea() const { return applyingSafeArea; }

    bool ApplyTop() const { return applyTop; }
    void SetApplyTop(bool apply);
    bool ApplyBottom() const { return applyBottom; }
    void SetApplyBottom(bool apply);

    /// Applies the device's safe area when it, or the screen's size, has changed.
    void Refresh();
    void ForceRefresh();

    /// Rectangles are in device pixels, from the bottom-left corner.
    static QRectF GetSafeArea();
    void ApplySafeArea(QRectF area);
    QRectF UpdateConform(QRectF area) const;

    Event<> onApplied;

signals:
    /// For QML; after `onApplied`.
    void applied();

protected:
    void OnCreate() override;

private:
    bool conformX = true;
    bool conformY = true;
    bool applyTop = true;
    bool applyBottom = true;
    bool applyingSafeArea = false;
    QRectF lastSafeArea;
    QSize lastScreenSize;
};

/// Stretches itself from inside a SafeArea back out to the whole screen, as a backdrop does.
class InvertSafeArea : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// On: it covers the screen. Off: it keeps its RectTransform's anchors, and grows wider by its
    /// own height.
    Q_PROPERTY(bool useNormal MEMBER useNormal)
    /// The nearest one above it, unless it is set.
    Q_PROPERTY(zemko::SafeArea* parentSafeArea MEMBER parentSafeArea)

public:
    void Apply();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    bool useNormal = false;
    SafeArea* parentSafeArea = nullptr;
    RectTransform authored;
};

} // namespace zemko
