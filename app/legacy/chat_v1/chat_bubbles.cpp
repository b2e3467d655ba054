/*
 * Holds the chat bubbles as a list model, oldest first, and the state of the typing indicator. Add
 * appends a bubble, and SetLastText then rewrites it in place while an answer grows.
 */
#include "app/legacy/chat_v1/chat_bubbles.h"

namespace vela {

int ChatBubbles::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(bubbles.size());
}

QVariant ChatBubbles::data(const QModelIndex& index, int role) const {
    // The row is checked against the current size because a view may still hold an index from
    // before ResetText.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Bubble& bubble = bubbles[index.row()];
    switch (role) {
    case SideRole:
        return bubble.side;
    case TextRole:
        return bubble.text;
    case PictureRole:
        return bubble.picture;
    case HasPictureRole:
        return !bubble.picture.isNull();
    default:
        return {};
    }
}

QHash<int, QByteArray> ChatBubbles::roleNames() const {
    return {{SideRole, "side"},
            {TextRole, "text"},
            {PictureRole, "picture"},
            {HasPictureRole, "hasPicture"}};
}

void ChatBubbles::Add(int side, const QString& text, const QImage& picture) {
    // Taken before the insertion, so it is the index that the new last row will have.
    const int row = rowCount();
    beginInsertRows({}, row, row);
    bubbles.push_back({side, text, picture});
    endInsertRows();
}

void ChatBubbles::SetLastText(const QString& text) {
    if (bubbles.empty())
        return;
    bubbles.back().text = text;
    // Only the text role is announced, so the picture of the bubble need not be read again.
    const QModelIndex last = index(rowCount() - 1);
    emit dataChanged(last, last, {TextRole});
}

void ChatBubbles::ResetText() {
    beginResetModel();
    bubbles.clear();
    endResetModel();
}

void LoadingChat::OnShow(const QString& text) {
    // 89 characters pass unchanged, while 120 become the first 90 plus three dots.
    textChat = text.size() >= kMaxLength ? text.left(kMaxLength) + "..." : text;
    shown = true;
    emit changed();
}

// Hiding twice is harmless and emits only once; the text stays as it was.
void LoadingChat::OnHide() {
    if (!shown)
        return;
    shown = false;
    emit changed();
}

} // namespace vela
