#include "platform/engine/scene/covers.h"

#include "platform/engine/scene/panel.h"
#include "platform/engine/scene/stage.h"

namespace zemko {
namespace {

/// The item and its ancestors, from the root down.
QList<const QQuickItem*> Lineage(const QQuickItem* item) {
    QList<const QQuickItem*> line;
    for (; item; item = item->parentItem())
        line.prepend(item);
    return line;
}

QRectF SceneRect(const QQuickItem* item) {
    return item->mapRectToScene(item->boundingRect());
}

/// Whether `item` or anything in it draws on `place`, or will once it has faded in. A screen over
/// the whole stage may draw only a small part of it, such as a floating button.
bool DrawsOn(const QQuickItem* item, const QRectF& place) {
    if (!item->isVisible())
        return false;
    if (item->flags().testFlag(QQuickItem::ItemHasContents) && SceneRect(item).intersects(place))
        return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::ranges::any_of(children,
                               [&](const QQuickItem* child) { return DrawsOn(child, place); });
}

} // namespace

bool Covers::DrawnAfter(const QQuickItem* a, const QQuickItem* b) {
    const QList<const QQuickItem*> lineA = Lineage(a);
    const QList<const QQuickItem*> lineB = Lineage(b);
    qsizetype depth = 0;
    while (depth < lineA.size() && depth < lineB.size() && lineA[depth] == lineB[depth])
        ++depth;
    // One holds the other, or they are in different trees.
    if (depth == 0 || depth == lineA.size() || depth == lineB.size())
        return false;
    const QQuickItem* branchA = lineA[depth];
    const QQuickItem* branchB = lineB[depth];
    if (branchA->z() != branchB->z())
        return branchA->z() > branchB->z();
    const QList<QQuickItem*> siblings = lineA[depth - 1]->childItems();
    return siblings.indexOf(branchA) > siblings.indexOf(branchB);
}

std::vector<Panel*> Covers::OpenScreens() {
    std::vector<Panel*> open;
    const QQuickItem* root = Stage::Ins().Root();
    if (!root)
        return open;
    std::ranges::copy_if(Panel::All(), std::back_inserter(open), [root](const Panel* panel) {
        return panel->IsOpen() && panel->isVisible() && root->isAncestorOf(panel);
    });
    // The order of drawing is a total one: whatever order they were made in, this sorts them alike.
    std::ranges::stable_sort(open, [](const Panel* a, const Panel* b) {
        return a != b && (a->isAncestorOf(b) || DrawnAfter(b, a));
    });
    return open;
}

bool Covers::IsBehindPage(const QQuickItem* item) {
    return Covering(item, false, [](const Panel* screen) { return screen->modal; }) != nullptr;
}

Panel* Covers::Covering(const QQuickItem* item, bool anywhere,
                        const std::function<bool(const Panel*)>& counts) {
    if (!item || !item->isVisible())
        return nullptr;
    const QRectF place = anywhere ? SceneRect(Stage::Ins().Root()) : SceneRect(item);
    const std::vector<Panel*> open = OpenScreens();
    const auto covering = std::ranges::find_if(open.rbegin(), open.rend(), [&](const Panel* panel) {
        return counts(panel) && DrawnAfter(panel, item) &&
               DrawsOn(panel, place.isEmpty() ? QRectF(place.topLeft(), QSizeF(1, 1)) : place);
    });
    return covering == open.rend() ? nullptr : *covering;
}

Sight::Sight(QObject* attachee) : QObject(attachee), item(qobject_cast<QQuickItem*>(attachee)) {
    if (!item)
        return;
    connect(item, &QQuickItem::visibleChanged, this, &Sight::Update);
    Covers::Ins().changed.Add(this, [this] { Update(); });
    Update();
}

void Sight::Update() {
    const bool now = item->isVisible() && !Covers::IsCovered(item);
    if (std::exchange(seen, now) != now)
        emit seenChanged();
}

} // namespace zemko
