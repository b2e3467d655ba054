/*
 * Lays out equal cells during polish, which is requested whenever a setting, the grid's size, its
 * children or their visibility change. A pass first sizes the visible children, then works out how
 * many go on a line, reports the wanted room as the implicit size and places the cells. Lines run
 * along `startAxis`, so the counting is done as (along, across) and turned into (columns, rows)
 * where a real size is needed.
 */
#include "framework/ui/layout/grid_layout_group_ext.h"

namespace zemko {
namespace {

// Division rounded up, for a count of at least 1: 7 cells at 3 per line give 6 / 3 + 1 = 3 lines.
int LinesFor(int count, int perLine) {
    return (count - 1) / perLine + 1;
}

int CellsThatFit(qreal room, qreal cell, qreal gap) {
    if (cell + gap <= 0)
        return std::numeric_limits<int>::max();
    // n cells need only n - 1 gaps, so one gap is added to the room: 320 with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3. The 0.001 keeps a rounding error from losing a cell, and the
    // result is at least 1 because it can become a divisor.
    return std::max(1, static_cast<int>(std::floor((room + gap + 0.001) / (cell + gap))));
}

qreal Share(Qt::Alignment alignment, Qt::Alignment middle, Qt::Alignment end) {
    return alignment & middle ? 0.5 : alignment & end ? 1 : 0;
}

} // namespace

GridLayoutGroupExt::GridLayoutGroupExt() {
    connect(this, &GridLayoutGroupExt::settingsChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::polish);
}

void GridLayoutGroupExt::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemChildAddedChange)
        connect(data.item, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
    else if (change == ItemChildRemovedChange)
        data.item->disconnect(this);
    else
        return;
    polish();
}

void GridLayoutGroupExt::updatePolish() {
    SetLayoutHorizontal();
    SetLayoutVertical();
}

QList<QQuickItem*> GridLayoutGroupExt::Cells() const {
    QList<QQuickItem*> cells = childItems();
    // A Repeater is itself a child item and would otherwise take up a cell.
    cells.removeIf(
        [](QQuickItem* item) { return !item->isVisible() || item->inherits("QQuickRepeater"); });
    return cells;
}

QSize GridLayoutGroupExt::Capacity(int count) const {
    const int fixed = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount)
        return {fixed, LinesFor(count, fixed)};
    if (constraint == Constraint::FixedRowCount)
        return {LinesFor(count, fixed), fixed};
    return {CellsThatFit(width() - 2 * padding, cellSize.width(), spacing.width()),
            CellsThatFit(height() - 2 * padding, cellSize.height(), spacing.height())};
}

QSizeF GridLayoutGroupExt::Extent(QSize cells) const {
    const QSizeF pitch = cellSize + spacing;
    return QSizeF(cells.width() * pitch.width(), cells.height() * pitch.height()) - spacing +
           QSizeF(2, 2) * padding;
}

void GridLayoutGroupExt::SetLayoutHorizontal() {
    for (QQuickItem* cell : Cells())
        cell->setSize(cellSize);
}

void GridLayoutGroupExt::SetLayoutVertical() {
    const QList<QQuickItem*> cells = Cells();
    const int count = cells.size();
    if (count == 0)
        return setImplicitSize(0, 0);

    // Turns (along a line, across the lines) into (columns, rows), and back.
    const auto turn = [this](QSize size) {
        return startAxis == Qt::Horizontal ? size : size.transposed();
    };
    const int perLine = turn(Capacity(count)).width();
    const int lines = LinesFor(count, perLine);
    const QSizeF wanted = Extent(turn({std::min(perLine, count), lines}));
    setImplicitSize(wanted.width(), wanted.height());

    // Capacity is asked again because the new implicit size may have resized an item that has no
    // explicit size. Lines beyond those that fit are left out of the alignment and run past the
    // block.
    const int usedLines = std::min(turn(Capacity(count)).height(), lines);
    const bool fromRight =
        startCorner == Qt::TopRightCorner || startCorner == Qt::BottomRightCorner;
    const bool fromBottom =
        startCorner == Qt::BottomLeftCorner || startCorner == Qt::BottomRightCorner;
    const QSizeF pitch = cellSize + spacing;
    for (int index = 0; index < count; ++index) {
        const int line = index / perLine;
        // Each line is aligned as a block of its own length. With horizontal lines of 3, the
        // seventh cell is alone: at width 320, cells of 100, gaps of 10 and no padding, centring
        // halves the spare 220 and puts it at 110, under the middle column.
        const QSize block = turn({std::min(perLine, count - line * perLine), usedLines});
        const QSize at = turn({index % perLine, line});
        const int column = fromRight ? block.width() - 1 - at.width() : at.width();
        const int row = fromBottom ? block.height() - 1 - at.height() : at.height();
        const QSizeF spare = size() - Extent(block);
        cells[index]->setPosition(
            {padding + spare.width() * Share(childAlignment, Qt::AlignHCenter, Qt::AlignRight) +
                 column * pitch.width(),
             padding + spare.height() * Share(childAlignment, Qt::AlignVCenter, Qt::AlignBottom) +
                 row * pitch.height()});
    }
}

} // namespace zemko
