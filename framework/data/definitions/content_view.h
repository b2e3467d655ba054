#pragma once

#include "framework/core/definitions/asset_names.h"
#include "platform/engine/scene/component.h"

namespace zemko {

struct ItemDetail;

/// Base of a view that shows one item entry: the root of an item definition's `uiTemplate`.
class UIItemDetail : public Component {
    Q_OBJECT

public:
    virtual void SetItemDetail(const ItemDetail& item) = 0;
};

/// A view to show instead of an icon. Items cannot be copied, so this is the recipe for one: each
/// screen makes its own.
struct ContentView {
    explicit operator bool() const { return static_cast<bool>(source); }

    /// Makes the view below `parent`, which owns it. None when there is no template.
    QQuickItem* Instantiate(QQuickItem* parent) const;

    Template source;
    /// The entry that the view is handed, when it shows one.
    const ItemDetail* item = nullptr;
};

} // namespace zemko
