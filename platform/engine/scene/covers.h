#pragma once

#include "platform/base/event.h"
#include "platform/engine/runtime.h"

#include <QQuickItem>

namespace zemko {

class Panel;

/// What the user sees on top. A screen (an open popup, view or drawer) covers an item when it is
/// drawn after the item, overlaps it and does not hold it. Whatever belongs to a covered item, such
/// as an ad drawn over it or a tip about it, goes while it is covered.
class Covers : public QObject, public Service<Covers> {
    Q_OBJECT

public:
    /// The open screens, from the back to the front, in the order they are drawn.
    static std::vector<Panel*> OpenScreens();
    /// The frontmost open screen that covers `item`, or none. With `anywhere`, one that is drawn
    /// after it counts wherever it draws, as for what lies over the item, such as a tip about it.
    static Panel* CoveringScreen(const QQuickItem* item, bool anywhere = false) {
        return Covering(item, anywhere, [](const Panel*) { return true; });
    }
    static bool IsCovered(const QQuickItem* item, bool anywhere = false) {
        return CoveringScreen(item, anywhere) != nullptr;
    }
    /// Whether a page is in front of `item`: a covering screen that takes the user's input, which
    /// one that is not modal, such as a notice passing over it, does not.
    static bool IsBehindPage(const QQuickItem* item);
    /// Whether `a` is drawn after `b`, which holds neither: later in the tree, or higher by z.
    static bool DrawnAfter(const QQuickItem* a, const QQuickItem* b);

    /// Raised when a screen begins to show, and after one has hidden or gone.
    Event<> changed;

private:
    static Panel* Covering(const QQuickItem* item, bool anywhere,
                           const std::function<bool(const Panel*)>& counts);
};

/// `Sight.seen`, for QML: the item is visible and no screen covers it. An animation that runs only
/// while it is seen costs nothing hidden, covered or on another page.
class Sight : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Sight is an attached property")
    QML_ATTACHED(Sight)
    Q_PROPERTY(bool seen READ Seen NOTIFY seenChanged)

public:
    explicit Sight(QObject* attachee);
    static Sight* qmlAttachedProperties(QObject* object) { return new Sight(object); }

    bool Seen() const { return seen; }

signals:
    void seenChanged();

private:
    void Update();

    QQuickItem* item = nullptr;
    bool seen = false;
};

} // namespace zemko
