#include "platform/engine/scene/page_field.h"

#include "platform/engine/scene/popups.h"

namespace zemko {

PageField::PageField(QObject* attachee)
    : QObject(attachee), item(qobject_cast<QQuickItem*>(attachee)) {
    if (!item)
        return;
    connect(item, &QQuickItem::visibleChanged, this, &PageField::Update);
    // A field made before its page is put in the window is offered again once it is there, and
    // takes the keyboard when that window becomes active.
    connect(item, &QQuickItem::windowChanged, this, &PageField::Update);
}

void PageField::SetMain(bool on) {
    if (std::exchange(main, on) == on)
        return;
    emit mainChanged();
    Update();
}

void PageField::Update() {
    if (item && main && item->isVisible())
        Popups::Ins().OfferField(item);
    else if (item)
        Popups::Ins().WithdrawField(item);
}

} // namespace zemko
