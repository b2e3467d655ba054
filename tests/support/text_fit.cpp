#include "tests/support/text_fit.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <limits>

namespace zemko::test {
namespace {

// Rounding of laid out text and of scaled items leaves up to a pixel either way.
constexpr qreal kSlack = 1;

bool IsText(const QQuickItem* item) {
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput") ||
           item->inherits("QQuickTextEdit");
}

QString Name(const QQuickItem* item) {
    if (!item->objectName().isEmpty())
        return item->objectName();
    QString type = item->metaObject()->className();
    return type.left(type.indexOf("_QML"));
}

QString PathOf(const QQuickItem* item) {
    QStringList names;
    for (; item; item = item->parentItem()) {
        if (!item->objectName().isEmpty())
            names.prepend(item->objectName());
    }
    return names.join('/');
}

bool Contains(const QRectF& outer, const QRectF& inner) {
    return inner.left() >= outer.left() - kSlack && inner.right() <= outer.right() + kSlack &&
           inner.top() >= outer.top() - kSlack && inner.bottom() <= outer.bottom() + kSlack;
}

bool Scrolls(const QQuickItem* view, Qt::Orientation way) {
    if (!view->inherits("QQuickFlickable"))
        return false;
    return way == Qt::Horizontal
               ? view->property("contentWidth").toReal() > view->width() + kSlack
               : view->property("contentHeight").toReal() > view->height() + kSlack;
}

/// A view that scrolls up and down shows that it does: its scroll bar is there to see.
bool ShowsItScrolls(const QQuickItem* view) {
    const QList<QQuickItem*> children = view->childItems();
    return std::ranges::any_of(children, [](const QQuickItem* child) {
        if (!child->inherits("QQuickScrollBar") || !child->isVisible() ||
            child->property("orientation").toInt() != Qt::Vertical)
            return false;
        const auto* bar = child->property("contentItem").value<QQuickItem*>();
        return bar && bar->isVisible() && bar->opacity() > 0;
    });
}

/// Why the text of `item` cannot be read whole, or nothing.
QString Cut(const QQuickItem* item) {
    const bool editable = !item->inherits("QQuickText");
    if (!editable) {
        // A text held to a number of lines on purpose is a preview of one shown whole elsewhere.
        const bool preview =
            item->property("maximumLineCount").toInt() < std::numeric_limits<int>::max();
        if (item->property("truncated").toBool() && !preview)
            return "elided";
        const qreal width = item->width() - item->property("leftPadding").toReal() -
                            item->property("rightPadding").toReal();
        const qreal height = item->height() - item->property("topPadding").toReal() -
                             item->property("bottomPadding").toReal();
        if (const qreal over = item->property("contentWidth").toReal() - width; over > kSlack)
            return QString("runs %1 px out of its box sideways").arg(over, 0, 'f', 0);
        if (const qreal over = item->property("contentHeight").toReal() - height; over > kSlack)
            return QString("runs %1 px out of its box below").arg(over, 0, 'f', 0);
    }
    // Typed text scrolls inside its field, so a field counts by its own box.
    const QRectF text = item->mapRectToScene(editable ? QRectF(0, 0, item->width(), item->height())
                                                      : item->boundingRect());
    if (text.isEmpty())
        return {};
    // A cut along the way that a view between the text and the cut scrolls shows only where the
    // view stands.
    const auto scrolledBetween = [&](const QQuickItem* cutter, const QRectF& shown) {
        const bool sideways =
            text.left() < shown.left() - kSlack || text.right() > shown.right() + kSlack;
        const bool upright =
            text.top() < shown.top() - kSlack || text.bottom() > shown.bottom() + kSlack;
        bool scrolledSideways = false;
        bool scrolledUpright = false;
        for (const QQuickItem* parent = item->parentItem(); parent; parent = parent->parentItem()) {
            scrolledSideways = scrolledSideways || Scrolls(parent, Qt::Horizontal);
            scrolledUpright = scrolledUpright || Scrolls(parent, Qt::Vertical);
            if (parent == cutter)
                break;
        }
        return (!sideways || scrolledSideways) && (!upright || scrolledUpright);
    };
    for (const QQuickItem* parent = item->parentItem(); parent; parent = parent->parentItem()) {
        const QRectF box = parent->mapRectToScene(parent->clipRect());
        if (!parent->clip() || Contains(box, text))
            continue;
        // Past the fold of a view that gives no sign of it, a text might as well not be there.
        if (!box.intersects(text) && Scrolls(parent, Qt::Vertical) && !ShowsItScrolls(parent) &&
            (text.top() >= box.bottom() || text.bottom() <= box.top()))
            return "hidden past the fold of " + Name(parent) + ", which shows no sign of more";
        if (!box.intersects(text) || scrolledBetween(parent, box))
            return {};
        return "cut by " + Name(parent);
    }
    const QQuickWindow* window = item->window();
    const QRectF shown = window ? QRectF(0, 0, window->width(), window->height()) : text;
    if (Contains(shown, text) || !shown.intersects(text) || scrolledBetween(nullptr, shown))
        return {};
    return "cut by the window";
}

qreal Opacity(const QQuickItem* item) {
    qreal opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}

void Visit(QQuickItem* item, QStringList& cut) {
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    if (IsText(item) && !item->property("text").toString().trimmed().isEmpty() &&
        Opacity(item) > 0.05) {
        if (const QString why = Cut(item); !why.isEmpty()) {
            cut << QString("\"%1\": %2 (%3)")
                       .arg(item->property("text").toString().left(60), why, PathOf(item));
        }
    }
    for (QQuickItem* child : item->childItems())
        Visit(child, cut);
}

} // namespace

QStringList CutTexts(QQuickItem* root) {
    QStringList cut;
    Visit(root, cut);
    return cut;
}

} // namespace zemko::test
