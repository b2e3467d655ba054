/*
 * Adds a line to the toast that is open, or else creates one, whose first line then comes from
 * OnShow(). A line with an animation is dropped when that ends, and the toast hides once `count`
 * is back at zero.
 */
#include "framework/ui/screens/base_toast.h"

#include "framework/ui/screens/base_popup.h"
#include "platform/engine/scene/stage.h"

namespace zemko {

void BaseToast::ShowToast(const QString& name, const ScreenParams* params) {
    if (BaseToast* shown = Ins()) {
        shown->AddContent();
        return;
    }
    const auto prepare = [params](UIPopup& toast) {
        if (params)
            dynamic_cast<BaseToast&>(toast).SetParams(*params);
    };
    Popups::Ins().Show(CreatePopup("Toast", name, prepare), false);
}

void BaseToast::AddContent() {
    if (count >= maxContent)
        return;
    if (!toastContent || !container)
        throw Error("The toast " + name + " needs a toastContent and a container");
    auto* content =
        qobject_cast<UIToastContent*>(Stage::Ins().Instantiate(*toastContent, container));
    // Content without an animation is counted too and never taken off again, so beside it `count`
    // cannot fall to zero and the timed hide ends the toast.
    ++count;
    if (!content || !content->completeAnimation) {
        HideAfterShown(hideContentAfter);
        return;
    }

    // By name, since the class of QML's animations is private.
    connect(content->completeAnimation, SIGNAL(finished()), content, SIGNAL(completed()));
    connect(content, &UIToastContent::completed, this, [this, content] {
        Destroy(content);
        if (--count == 0)
            Hide();
    });
    // Started last, so that even an animation that ends at once finds its handlers connected.
    content->completeAnimation->setProperty("running", true);
}

} // namespace zemko
