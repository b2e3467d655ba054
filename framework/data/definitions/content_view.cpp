/*
 * Creates a view from its template and hands it the item entry, if any.
 */
#include "framework/data/definitions/content_view.h"

#include "framework/data/definitions/item_detail.h"
#include "platform/engine/scene/stage.h"

namespace zemko {

QQuickItem* ContentView::Instantiate(QQuickItem* parent) const {
    if (!source)
        return nullptr;
    QQuickItem* view = Stage::Ins().Instantiate(source.layout, parent);
    if (item) {
        view->setObjectName(item->name);
        // A root of another type gets the object name but no entry.
        if (auto* itemView = qobject_cast<UIItemDetail*>(view))
            itemView->SetItemDetail(*item);
    }
    return view;
}

} // namespace zemko
