#include "app/legacy/chat_v1/loading_chat.h"

namespace vela {

void LoadingChat::OnShow(const QString& text) {
    textChat = text.size() >= kMaxLength ? text.left(kMaxLength) + "..." : text;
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
