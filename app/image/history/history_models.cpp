/*
 * Holds the rows of two list models for QML views, a grid of history pictures and a list of chat
 * bubbles, and formats bubble times. Grid rows are added first without their pictures; results
 * arrive later and reach their row by entry id through `Change`. Chat rows are replaced as a whole
 * or appended through `Append`, and the chat changes that go ahead also ask the view to scroll.
 * Changes to the row count are wrapped in begin and end calls, which the views need to stay in
 * step with the vectors.
 */
#include "app/image/history/history_models.h"

#include "app/backend/records/chat_rows.h"
#include "platform/engine/clock.h"

namespace vela {

void UIHistoryOSA::AddItem(const OSAHistoryData& entry) {
    const int row = rowCount();
    beginInsertRows({}, row, row);
    historyData.push_back(entry.Clone());
    endInsertRows();
}

void UIHistoryOSA::ResetItems() {
    beginResetModel();
    historyData.clear();
    endResetModel();
}

void UIHistoryOSA::SetImageAIAt(int id, const QUrl& picture) {
    Change(id, [&](OSAHistoryData& entry) { entry.Image = picture; });
}

void UIHistoryOSA::SetImageRootAt(int id, const QUrl& picture) {
    Change(id, [&](OSAHistoryData& entry) { entry.ImageRoot = picture; });
}

void UIHistoryOSA::SetErrorImg(int id, bool isSource) {
    Change(id, [&](OSAHistoryData& entry) {
        (isSource ? entry.ImgRootError : entry.ImgAIError) = true;
    });
}

// With 12 rows, 2 of them failed, `maxContent` 30 and `pageSize` 12, 10 rows stay and the result
// is true, since 2 + 10 < 30 and 10 < 12. With `maxContent` 12 it is false, as the history has no
// more to list. When nothing failed, the model is left untouched.
bool UIHistoryOSA::RemoveItemsInvalid(int maxContent, int pageSize) {
    std::vector<OSAHistoryData> kept;
    std::ranges::copy_if(historyData, std::back_inserter(kept),
                         [](const OSAHistoryData& entry) { return !entry.ImgAIError; });
    const int removed = static_cast<int>(historyData.size() - kept.size());
    if (removed == 0)
        return false;
    // Failed rows can be scattered over the grid, so one reset replaces a removal signal for each
    // run of them.
    beginResetModel();
    historyData = std::move(kept);
    endResetModel();
    return removed + rowCount() < maxContent && rowCount() < pageSize;
}

const OSAHistoryData* UIHistoryOSA::Find(int id) const {
    const auto found = std::ranges::find(historyData, id, &OSAHistoryData::id);
    return found == historyData.end() ? nullptr : &*found;
}

// Searches by id because ids and rows drift apart: once entry 3 is dropped, id 4 sits at row 3. An
// id that is gone is ignored, so a late result does no harm. `change` must leave the id alone, as
// later lookups depend on it.
void UIHistoryOSA::Change(int id, const std::function<void(OSAHistoryData&)>& change) {
    const auto found = std::ranges::find(historyData, id, &OSAHistoryData::id);
    if (found == historyData.end())
        return;
    change(*found);
    const QModelIndex place = index(static_cast<int>(found - historyData.begin()));
    // No roles are named, so views read them all again; one new picture or error alters `Picture`,
    // `Loading` and `Failed` together.
    emit dataChanged(place, place);
}

int UIHistoryOSA::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(historyData.size());
}

QVariant UIHistoryOSA::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const OSAHistoryData& entry = historyData[index.row()];
    switch (role) {
    case EntryId:
        return entry.id;
    case Prompt:
        return entry.Prompt;
    case Picture:
        return entry.Image;
    case Loading:
        // Derived, not stored: an entry loads until it has either a picture or an error. A failed
        // source picture does not count here.
        return entry.Image.isEmpty() && !entry.ImgAIError;
    case Failed:
        return entry.ImgAIError;
    default:
        return {};
    }
}

QHash<int, QByteArray> UIHistoryOSA::roleNames() const {
    return {{EntryId, "entryId"},
            {Prompt, "prompt"},
            {Picture, "picture"},
            {Loading, "loading"},
            {Failed, "failed"}};
}

void UICollectionChatOSA::AddData(std::vector<ChatData> newRows) {
    beginResetModel();
    rows = std::move(newRows);
    endResetModel();
    emit scrollRequested();
}

// `forceResize` becomes the row's `HasPendingVisualSizeChange`; `AddImage` sets that to true for
// its rows.
void UICollectionChatOSA::AddNewtext(const QString& text, int side, bool forceResize) {
    Append({text, side, {}, forceResize, Clock::Ins().Now()});
}

void UICollectionChatOSA::AddImage(const QString& text, int side, const QUrl& picture) {
    Append({text, side, picture, true, Clock::Ins().Now()});
}

// Rewrites the newest bubble in place, whichever side it is on, and keeps its time. An empty chat
// stays empty and no scroll is requested.
void UICollectionChatOSA::UpdateLastText(const QString& text) {
    if (rows.empty())
        return;
    rows.back().text = text;
    rows.back().HasPendingVisualSizeChange = true;
    const QModelIndex last = index(rowCount() - 1);
    emit dataChanged(last, last, {Text});
    emit scrollRequested();
}

void UICollectionChatOSA::Append(ChatData row) {
    const int place = rowCount();
    beginInsertRows({}, place, place);
    rows.push_back(std::move(row));
    endInsertRows();
    emit scrollRequested();
}

int UICollectionChatOSA::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows.size());
}

QVariant UICollectionChatOSA::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const ChatData& row = rows[index.row()];
    switch (role) {
    case Text:
        return row.text;
    case FromUser:
        return row.side == 0;
    case Picture:
        return row.generateSprite;
    case Time:
        // A row without a time shows an empty string here, whereas `DataChatBox::TimeText` falls
        // back to the current time.
        return row.time.isValid() ? GetTime(row.time) : QString();
    default:
        return {};
    }
}

QHash<int, QByteArray> UICollectionChatOSA::roleNames() const {
    return {{Text, "message"}, {FromUser, "fromUser"}, {Picture, "picture"}, {Time, "timeText"}};
}

QString DataChatBox::TimeText() const {
    return GetTime(Time.isValid() ? Time : Clock::Ins().Now());
}

QString GetTime(const QDateTime& time) {
    return ChatTimeText(time);
}

} // namespace vela
