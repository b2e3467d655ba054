#pragma once

#include "framework/ui/layout/drag_handler.h"
#include "framework/ui/tabs/ui_tab.h"

namespace zemko {

/// Tabs whose pages lie side by side: a swipe drags them, and a selection slides the new page in.
/// While a slide runs, selections and swipes are ignored. `contentContainer` clips the pages.
class UIPages : public UITab, public IDragHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float dragThreshold MEMBER dragThreshold)
    Q_PROPERTY(float dragDamp MEMBER dragDamp)
    Q_PROPERTY(bool dragEnabled MEMBER dragEnabled NOTIFY optionsChanged)
    Q_PROPERTY(bool playAnimation MEMBER playAnimation NOTIFY optionsChanged)

public:
    using UITab::FocusTab;

    /// How many pages can be reached.
    int VisiblePage() const { return visiblePage; }
    bool SmoothMoving() const { return smoothMoving; }

    void AddTab(UITabItem* item, UITabContent* content) override;
    /// Leaves VisiblePage() as it was.
    void UpdateListTab() override;

    void OnInitializePotentialDrag(const DragEvent& event) override;
    void OnBeginDrag(const DragEvent& event) override;
    void OnDrag(const DragEvent& event) override;
    void OnEndDrag(const DragEvent& event) override;
    bool ClaimsDrag() const override;

    /// At the start of a slide, after `onTabSelected`.
    Event<UITabItem*> onPageWillChange;
    /// At the end of a slide, or at once for a change without one.
    Event<UITabItem*> onPageChanged;

    /// The share of a page's width that the finger must travel to turn it.
    float dragThreshold = 0.2f;
    /// The share of the finger's movement that the pages do not follow.
    float dragDamp = 0.5f;
    bool dragEnabled = true;
    bool playAnimation = true;

signals:
    void optionsChanged();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void FocusTab(UITabItem* item) override;
    void SetFocusTab(UITabItem* item) override;
    /// Kept between 0 and the number of items.
    void SetVisiblePage(int count);

    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override {
        return gestures.Filter(item, event);
    }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent*) override { gestures.End(); }
    void mouseUngrabEvent() override { gestures.End(); }

private:
    /// Pages that are not on screen change at once: a slide would show, and so enable, the page
    /// left behind as the pages come on screen.
    bool Slides() const { return playAnimation && CurrTabContent() && isVisible(); }
    bool CanReach(int index) {
        return index >= 0 && index < std::min<int>(visiblePage, TabItems().size());
    }
    qreal Offset() const { return CurrTabContent()->x(); }

    void ShowCurrentPage();
    void UpdateVisibility(int count);
    bool IsDragOutBound(qreal distance) const;
    void UpdatePosition(qreal distance);
    void SmoothChangePage(int delta, qreal move);
    void SmoothMove(qreal move, std::function<void()> arrived = {});
    void Settle();

    DragRecognizer gestures{*this, *this};
    ForwardParentDrag forwardParentDrag{this};
    qreal lastPosition = 0;
    /// The pages follow the running gesture.
    bool dragging = false;
    bool smoothMoving = false;
    /// The current page and the neighbours that have been revealed, which move together.
    QList<QPointer<UITabContent>> visibleTabContents;
    int visiblePage = 0;
};

} // namespace zemko
