/*
 * Shows and hides the typing indicator, notifying on every show but only on a hide that changes
 * something.
 */
#include "app/legacy/chat_v1/loading_chat.h"

#include "framework/core/util/string_ext.h"

namespace vela {

void LoadingChat::OnShow(const QString& text) {
    // A text of exactly 90 characters already gets the dots.
    textChat = text.size() >= kMaxLength ? StringExt::Left(text, kMaxLength) + "..." : text;
    shown = true;
    emit changed();
}

void LoadingChat::OnHide() {
    if (!shown)
        return;
    shown = false;
    emit changed();
}

} // namespace vela
