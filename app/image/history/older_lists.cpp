/*
 * Backs three QML lists with plain vectors: bare pictures, numbered slots with prompts, and prompt
 * records that carry only a picture address. Callers push data in through the Add methods, views
 * read it back by role through data, and a tap comes back as Open with a row number, which shows a
 * popup. Each change to a vector is wrapped in the matching model notification, because attached
 * views track the row count through those calls.
 */
#include "app/image/history/older_lists.h"

#include "app/image/prompts/brower_tab.h"
#include "app/image/viewer/image_ai_drawer_popup.h"

namespace vela {

void UIHistoryImageOSA::AddData(std::vector<QImage> pictures) {
    beginResetModel();
    imagePrompts = std::move(pictures);
    endResetModel();
    emit scrollRequested();
}

void UIHistoryImageOSA::Open(int row) const {
    // The row comes from the view, so it is checked before it indexes the vector; a row outside
    // the list does nothing.
    if (row >= 0 && row < rowCount())
        Guarded([&] { ImageAIDrawerPopup::Show({.sprites = {imagePrompts[row]}}); });
}

int UIHistoryImageOSA::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(imagePrompts.size());
}

QVariant UIHistoryImageOSA::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Picture)
        return {};
    return imagePrompts[index.row()];
}

void HistoryImageHander::AddItem(const ImageData& data) {
    if (data.number < 0)
        return;
    if (data.number >= rowCount()) {
        // The last row given to beginInsertRows is inclusive. With 2 cells and number 5, rows 2 to
        // 5 are added; 3 and 4 stay blank and not shown until their own items come.
        beginInsertRows({}, rowCount(), data.number);
        SearchImageItems.resize(data.number + 1);
        endInsertRows();
    }
    SearchImageItems[data.number] = {data.sprite, data.text, true};
    emit dataChanged(index(data.number), index(data.number));
}

void HistoryImageHander::HideAllItem() {
    // Only the flag is cleared: pictures and prompts stay, and AddItem raises the flag again for
    // the slot it fills.
    for (UIImageItem& item : SearchImageItems)
        item.shown = false;
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {Shown});
}

void HistoryImageHander::Open(int slot) const {
    if (slot < 0 || slot >= rowCount())
        return;
    const UIImageItem& item = SearchImageItems[slot];
    Guarded([&] { ImageAIDrawerPopup::Show({.Prompt = item.text, .sprites = {item.Image}}); });
}

int HistoryImageHander::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(SearchImageItems.size());
}

QVariant HistoryImageHander::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const UIImageItem& item = SearchImageItems[index.row()];
    switch (role) {
    case Picture:
        return item.Image;
    case Text:
        return item.text;
    case Shown:
        return item.shown;
    default:
        return {};
    }
}

QHash<int, QByteArray> HistoryImageHander::roleNames() const {
    return {{Picture, "picture"}, {Text, "prompt"}, {Shown, "shown"}};
}

void UIImagePromptOSA::AddData(const std::vector<ImagePromptData>& added) {
    if (added.empty())
        return;
    // With 10 rows and 3 added, the new rows are 10 to 12. An empty batch would give a last row
    // before the first, which Qt does not accept, hence the early return.
    beginInsertRows({}, rowCount(), rowCount() + static_cast<int>(added.size()) - 1);
    records.insert(records.end(), added.begin(), added.end());
    endInsertRows();
}

void UIImagePromptOSA::AddNewData(std::vector<ImagePromptData> replaced) {
    beginResetModel();
    records = std::move(replaced);
    endResetModel();
}

void UIImagePromptOSA::Open(int row, const QImage& shown) const {
    if (row >= 0 && row < rowCount())
        Guarded([&] { ImageBrowerPopup::Show(shown, records[row].text); });
}

int UIImagePromptOSA::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(records.size());
}

QVariant UIImagePromptOSA::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const ImagePromptData& record = records[index.row()];
    return role == Path ? QVariant(record.path) : role == Text ? QVariant(record.text) : QVariant();
}

} // namespace vela
