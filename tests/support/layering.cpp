#include "tests/support/layering.h"

#include "platform/engine/scene/panel.h"
#include "platform/engine/scene/popups.h"
#include "platform/engine/scene/stage.h"

namespace zemko::test {
namespace {

/// One item that puts pixels on screen.
struct Drawn {
    const QQuickItem* item;
    QRectF place;
    double opacity;
    /// The innermost screen that holds it; none for a tip, an ad or a boot screen of no
    /// screen.
    const Panel* screen;
    /// Its place in the order of drawing.
    int order = 0;
};

QColor ColorOf(const QObject* object, const char* name) {
    return object->property(name).value<QColor>();
}

/// Whether an item with contents puts anything on screen: not an empty text, nor a rectangle
/// with no colour, border or gradient.
bool PutsPixels(const QQuickItem* item) {
    if (!item->flags().testFlag(QQuickItem::ItemHasContents))
        return false;
    if (item->inherits("QQuickText"))
        return !item->property("text").toString().isEmpty() && ColorOf(item, "color").alpha() > 0;
    if (item->inherits("QQuickRectangle")) {
        const auto* border = item->property("border").value<QObject*>();
        return ColorOf(item, "color").alpha() > 0 || !item->property("gradient").isNull() ||
               (border && border->property("width").toReal() > 0 &&
                ColorOf(border, "color").alpha() > 0);
    }
    return true;
}

/// Whether an item is drawn solid enough to hide what is under it.
bool Hides(const Drawn& drawn) {
    if (drawn.opacity < 0.7 || drawn.item->inherits("QQuickImage"))
        return false;
    return !drawn.item->inherits("QQuickRectangle") || ColorOf(drawn.item, "color").alphaF() >= 0.7;
}

bool IsControl(const QQuickItem* item) {
    return item->isEnabled() &&
           (item->inherits("QQuickAbstractButton") || item->inherits("QQuickTextInput") ||
            item->inherits("QQuickTextEdit"));
}

class PaintOrder {
public:
    explicit PaintOrder(QRectF window) : window(window) {}

    void Visit(const QQuickItem* item, double opacity, QRectF clip, const Panel* screen) {
        if (!item->isVisible())
            return;
        opacity *= item->opacity();
        if (opacity < 0.01)
            return;
        const QRectF box = item->mapRectToScene(QRectF(QPointF(), item->size()));
        if (item->clip())
            clip &= box;
        // Also one that is on its way in or out.
        if (const auto* panel = qobject_cast<const Panel*>(item)) {
            screen = panel;
            screens.push_back(panel);
        }
        if (IsControl(item))
            controls.push_back({item, box & clip & window, opacity, screen, next++});
        // As Qt draws them: by z, and in the order of the tree where z is the same; those below
        // zero under their parent.
        QList<QQuickItem*> children = item->childItems();
        std::ranges::stable_sort(children, {}, &QQuickItem::z);
        const auto above = std::ranges::find_if(children, [](auto* c) { return c->z() >= 0; });
        for (auto child = children.begin(); child != above; ++child)
            Visit(*child, opacity, clip, screen);
        if (PutsPixels(item)) {
            const QRectF place = item->mapRectToScene(item->boundingRect()) & clip & window;
            if (place.width() >= 1 && place.height() >= 1)
                drawn.push_back({item, place, opacity, screen, next++});
        }
        for (auto child = above; child != children.end(); ++child)
            Visit(*child, opacity, clip, screen);
    }

    const QRectF window;
    int next = 0;
    std::vector<Drawn> drawn;
    std::vector<Drawn> controls;
    /// In the order they are drawn.
    std::vector<const Panel*> screens;
};

QString Describe(const QQuickItem* item) {
    QStringList path;
    for (const QQuickItem* at = item; at && path.size() < 3; at = at->parentItem()) {
        if (!at->objectName().isEmpty())
            path.prepend(at->objectName());
    }
    const QString text = item->property("text").toString().left(30);
    return QString("%1 (%2%3)")
        .arg(path.join('/'), item->metaObject()->className(),
             text.isEmpty() ? QString() : ", \"" + text + '"');
}

QString Describe(const Panel* screen) {
    return screen->name.isEmpty() ? Describe(static_cast<const QQuickItem*>(screen))
                                  : "the screen " + screen->name;
}

/// Where one screen's solid surface lets what is behind it show through.
void SeeThrough(const PaintOrder& order, const Panel* popup, QStringList& found) {
    const Drawn* surface = nullptr;
    for (const Drawn& drawn : order.drawn) {
        const bool solid =
            drawn.item->inherits("QQuickRectangle") && ColorOf(drawn.item, "color").alpha() == 255;
        const double area = drawn.place.width() * drawn.place.height();
        if (drawn.screen == popup && solid &&
            (!surface || area > surface->place.width() * surface->place.height()))
            surface = &drawn;
    }
    if (surface && surface->opacity < 0.99)
        found << QString("%1 lets its page show through, at an opacity of %2")
                     .arg(Describe(popup))
                     .arg(surface->opacity, 0, 'f', 2);
}

/// Where an item stands, whatever its own scale or rotation, which an animation may be turning.
QRectF Untransformed(const QQuickItem* item) {
    const QRectF box(item->position(), item->size());
    return item->parentItem() ? item->parentItem()->mapRectToScene(box) : box;
}

/// The stage as it is drawn now, with each screen's place in the order and the screen at the
/// bottom.
struct Layers {
    Layers() : order(Window()) {
        order.Visit(Stage::Ins().Root(), 1, order.window, nullptr);
        for (const Panel* screen : order.screens)
            rank.insert(screen, rank.size());
        for (const Drawn& drawn : order.drawn) {
            if (drawn.screen && (!bottom || rank[drawn.screen] < rank[bottom]))
                bottom = drawn.screen;
        }
    }

    static QRectF Window() {
        const Stage& stage = Stage::Ins();
        const QQuickWindow* window = stage.Window();
        return QRectF(QPointF(), window ? window->size() : stage.Root()->size());
    }

    /// The innermost screen that holds `item`.
    const Panel* ScreenOf(const QQuickItem* item) const {
        for (; item; item = item->parentItem()) {
            if (const auto* panel = qobject_cast<const Panel*>(item))
                return panel;
        }
        return nullptr;
    }

    /// Whether a screen in front of the one that holds `item` draws over it.
    bool Covered(const QQuickItem* item) const {
        const Panel* own = ScreenOf(item);
        const QRectF place = Untransformed(item);
        return std::ranges::any_of(order.drawn, [&](const Drawn& drawn) {
            return drawn.screen && drawn.screen != own && drawn.place.intersects(place) &&
                   (own ? rank[drawn.screen] > rank[own] : drawn.screen != bottom);
        });
    }

    PaintOrder order;
    QHash<const Panel*, qsizetype> rank;
    const Panel* bottom = nullptr;
};

} // namespace

std::vector<const QObject*> RunningAnimations(const QObject* root) {
    std::vector<const QObject*> running;
    for (const QObject* animation : root->findChildren<QObject*>()) {
        if (animation->inherits("QQuickAbstractAnimation") &&
            animation->property("running").toBool())
            running.push_back(animation);
    }
    return running;
}

QStringList UnseenAnimations() {
    const Layers layers;
    QStringList found;
    for (const QObject* animation : RunningAnimations(Stage::Ins().Root())) {
        if (animation->property("loops") != -1)
            continue;
        const QObject* host = animation->parent();
        while (host && !qobject_cast<const QQuickItem*>(host))
            host = host->parent();
        const auto* item = qobject_cast<const QQuickItem*>(host);
        if (!item)
            continue;
        const QRectF place = Untransformed(item);
        if (!item->isVisible() || !place.intersects(layers.order.window) || layers.Covered(item))
            found << "An animation of " + Describe(item) + " runs out of sight";
    }
    return found;
}

QStringList Misplaced() {
    const Layers layers;
    const PaintOrder& order = layers.order;
    const auto& rank = layers.rank;
    const Panel* bottom = layers.bottom;

    QStringList found;
    const auto tell = [&](const QString& fault) {
        if (!found.contains(fault))
            found << fault;
    };
    for (std::size_t later = 0; later < order.drawn.size(); ++later) {
        const Drawn& over = order.drawn[later];
        for (std::size_t earlier = 0; earlier < later; ++earlier) {
            const Drawn& under = order.drawn[earlier];
            if (!under.screen || under.screen == over.screen || !under.place.intersects(over.place))
                continue;
            if (!over.screen && under.screen != bottom)
                tell(QString("%1, of no screen, is drawn over %2")
                         .arg(Describe(over.item), Describe(under.screen)));
            else if (over.screen && rank[over.screen] < rank[under.screen])
                tell(QString("%1, of %2, is drawn over %3, which is in front of it")
                         .arg(Describe(over.item), Describe(over.screen), Describe(under.screen)));
        }
        if (!over.screen && Hides(over)) {
            for (const Drawn& control : order.controls) {
                const QRectF hidden = control.place & over.place;
                if (control.screen && control.order < over.order && hidden.isValid() &&
                    hidden.width() * hidden.height() >=
                        0.25 * control.place.width() * control.place.height())
                    tell(QString("%1, of no screen, hides %2")
                             .arg(Describe(over.item), Describe(control.item)));
            }
        }
    }
    for (const Panel* screen : order.screens) {
        if (qobject_cast<const UIPopup*>(screen) && screen->Openness() >= 0.5)
            SeeThrough(order, screen, found);
    }
    return found;
}

} // namespace zemko::test
