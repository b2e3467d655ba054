/*
 * Moves pages by their x position, with the current one at rest at zero. A selection passes
 * through FocusTab() and SmoothChangePage() to SmoothMove(), and a swipe that has moved the pages
 * itself ends in SmoothMove() too. `visibleTabContents` holds the pages that move together, and
 * Settle() empties it and puts them back to rest. `smoothMoving` turns away selections and swipes
 * until the slide has settled.
 */
#include "framework/ui/tabs/ui_pages.h"

#include <QMouseEvent>

namespace zemko {

void UIPages::OnCreate() {
    UITab::OnCreate();
    if (contentContainer)
        contentContainer->setClip(true);
    SetVisiblePage(TabItems().size());
}

void UIPages::OnFirstFrame() {
    UITab::OnFirstFrame();
    ShowCurrentPage();
    SetVisiblePage(TabItems().size());
}

void UIPages::AddTab(UITabItem* item, UITabContent* content) {
    UITab::AddTab(item, content);
    SetVisiblePage(TabItems().size());
}

void UIPages::UpdateListTab() {
    UITab::UpdateListTab();
    ShowCurrentPage();
    forwardParentDrag.FindAndStoreNestedParent();
}

void UIPages::SetVisiblePage(int count) {
    visiblePage = std::clamp<int>(count, 0, TabItems().size());
}

void UIPages::ShowCurrentPage() {
    if (!CurrTabContent() || smoothMoving)
        return;
    // Settle() touches only listed pages, so the current one must be in the list to be shown.
    visibleTabContents.append(CurrTabContent());
    Settle();
    PlayCursorAnim(CurrTabItem());
}

void UIPages::FocusTab(UITabItem* item) {
    if (smoothMoving || (item && item == CurrTabItem()))
        return;
    // Ends a drag that is under way, so that the slide starts with the current page at zero.
    Settle();
    if (!Slides()) {
        SetFocusTab(item);
        onPageChanged(item);
        return;
    }
    const int index = TabItems().indexOf(item);
    if (!CanReach(index))
        return;
    const int delta = index - CurrTabIndex();
    const qreal pageSize = CurrTabContent()->width();
    visibleTabContents = {CurrTabContent()};
    // The new page is put right beside the current one however far apart their tabs are. From tab
    // 0 to tab 2 with a width of 400, `delta` is 2, page 2 starts at 400 and both move by -400;
    // page 1 is not shown.
    UpdateVisibility(-delta);
    SmoothChangePage(delta, delta < 0 ? pageSize : -pageSize);
}

void UIPages::SetFocusTab(UITabItem* item) {
    if (!Slides() || !item)
        return UITab::SetFocusTab(item);
    // For a slide the item is only selected and announced here. Its page has been revealed
    // already, and the old one must stay visible until Settle().
    Select(item);
    onTabSelected(item);
}

/// Reveals the page that is `count` places before the current one, right beside that.
void UIPages::UpdateVisibility(int count) {
    const int target = CurrTabIndex() - count;
    UITabContent* page = CanReach(target) ? TabItem(target)->TabContent() : nullptr;
    if (!page || visibleTabContents.contains(page))
        return;
    const qreal pageSize = CurrTabContent()->width();
    // Counting from Offset() keeps the pages flush in the middle of a drag: with the current page
    // at 30 and a width of 400, the previous page goes to -370.
    page->setX(Offset() + (count > 0 ? -pageSize : pageSize));
    page->Show(true);
    visibleTabContents.append(page);
}

void UIPages::SmoothChangePage(int delta, qreal move) {
    // Set before the handlers run, so a selection made by one of them is ignored instead of
    // starting a second slide.
    smoothMoving = true;
    // A handler that throws must not leave the pages between two places.
    Guarded([&] { SetFocusTab(TabItem(CurrTabIndex() + delta)); });
    Guarded([&] { onPageWillChange(CurrTabItem()); });
    PlayCursorAnim(CurrTabItem());
    SmoothMove(move, [this] { onPageChanged(CurrTabItem()); });
}

void UIPages::SmoothMove(qreal move, std::function<void()> arrived) {
    smoothMoving = true;
    // Each frame is computed from these starting positions, so rounding does not add up. The
    // guarded pointers let a page be destroyed during the slide.
    std::vector<std::pair<QPointer<UITabContent>, qreal>> starts;
    for (const auto& page : std::as_const(visibleTabContents))
        starts.emplace_back(page, page ? page->x() : 0);

    const auto finish = [this, arrived] {
        Settle();
        // Cleared before `arrived` runs, so that a handler of onPageChanged can select another
        // page.
        smoothMoving = false;
        if (arrived)
            arrived();
    };
    Tween::Start(this, {.duration = scrollDuration, .base = TimeBase::Real, .onComplete = finish},
                 [starts, move](double progress) {
                     for (const auto& [page, start] : starts) {
                         if (page)
                             page->setX(start + move * progress);
                     }
                 });
}

/// Leaves only the current page showing, and every page in its place.
void UIPages::Settle() {
    dragging = false;
    // The current page is by now the newly selected one, so this hides the page that was left.
    for (const auto& page : std::exchange(visibleTabContents, {})) {
        if (page) {
            page->setPosition({});
            page->Show(page == CurrTabContent());
        }
    }
}

void UIPages::mousePressEvent(QMouseEvent* event) {
    gestures.Filter(this, event);
}

void UIPages::mouseMoveEvent(QMouseEvent* event) {
    gestures.Filter(this, event);
}

void UIPages::OnInitializePotentialDrag(const DragEvent& event) {
    forwardParentDrag.OnInitializePotentialDrag(event);
}

void UIPages::OnBeginDrag(const DragEvent& event) {
    forwardParentDrag.OnBeginDrag(event);
    dragging = dragEnabled && !forwardParentDrag.RouteToParent && !smoothMoving && CurrTabContent();
    if (!dragging)
        return;
    visibleTabContents = {CurrTabContent()};
    lastPosition = event.pressPosition.x();
}

bool UIPages::ClaimsDrag() const {
    return forwardParentDrag.RouteToParent ? forwardParentDrag.ClaimsDrag() : dragEnabled;
}

void UIPages::OnDrag(const DragEvent& event) {
    if (forwardParentDrag.RouteToParent)
        return forwardParentDrag.OnDrag(event);
    if (!dragging || !dragEnabled || !CurrTabContent())
        return;
    const qreal distance = event.position.x() - std::exchange(lastPosition, event.position.x());
    // At the first or last page a swipe further outwards goes to the parent, after the pages are
    // back in place.
    if (IsDragOutBound(distance)) {
        Settle();
        forwardParentDrag.HandOver(event);
        return;
    }
    // A finger moving right uncovers the previous page, and one moving left the next.
    UpdateVisibility(distance >= 0 ? 1 : -1);
    UpdatePosition(distance);
}

bool UIPages::IsDragOutBound(qreal distance) const {
    // The offset counts too: a first page that was dragged to -50 is first brought back by a
    // movement to the right, and only then is the drag out of bounds.
    return (distance > 0 && Offset() >= 0 && CurrTabIndex() == 0) ||
           (distance < 0 && Offset() <= 0 && CurrTabIndex() == visiblePage - 1);
}

void UIPages::UpdatePosition(qreal distance) {
    qreal step = (1 - dragDamp) * distance;
    // No step jumps over the resting place, where the bounds are checked.
    if (const qreal reach = std::abs(Offset()); reach > 0)
        step = std::clamp(step, -reach, reach);
    for (const auto& page : std::as_const(visibleTabContents)) {
        if (page)
            page->setX(page->x() + step);
    }
}

void UIPages::OnEndDrag(const DragEvent& event) {
    if (forwardParentDrag.RouteToParent)
        return forwardParentDrag.OnEndDrag(event);
    if (!std::exchange(dragging, false) || !CurrTabContent())
        return;
    const qreal pageSize = CurrTabContent()->width();
    // This is the finger's own path, not the damped one of the pages: with a width of 400 and a
    // threshold of 0.2, 80 is enough, though the pages have moved only 40.
    const qreal travelled = std::abs(event.position.x() - event.pressPosition.x());
    const int back = Offset() >= 0 ? 1 : -1;
    // Compared as floats, so that a ratio of exactly 0.2 meets a threshold of 0.2f.
    if (dragEnabled && float(travelled / pageSize) >= dragThreshold &&
        CanReach(CurrTabIndex() - back)) {
        UpdateVisibility(back);
        // Only the rest of the way is left: at an offset of 40 and a width of 400, the pages move
        // by 360, which brings the previous one from -360 to zero.
        SmoothChangePage(-back, back * pageSize - Offset());
    } else {
        // Slides back without a callback, since the page has not changed.
        SmoothMove(-Offset());
    }
}

} // namespace zemko
