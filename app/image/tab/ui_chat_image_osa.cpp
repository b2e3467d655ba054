#include "app/image/tab/ui_chat_image_osa.h"

#include "app/backend/records/file_handler.h"
#include "app/backend/records/user_chat_save_data.h"

#include <QFile>

namespace vela {

UIChatImageOSA::UIChatImageOSA(QObject* parent) : QAbstractListModel(parent) {
    connect(this, &UIChatImageOSA::modelReset, this, &UIChatImageOSA::rowsChanged);
    connect(this, &UIChatImageOSA::rowsInserted, this, &UIChatImageOSA::rowsChanged);
    connect(this, &UIChatImageOSA::rowsRemoved, this, &UIChatImageOSA::rowsChanged);
}

void UIChatImageOSA::InitList(std::vector<ChatImageData> records) {
    for (ChatImageData& record : records) {
        record.IsShowLoading = false;
        record.HasPendingVisualSizeChange = true;
    }
    beginResetModel();
    rows = std::move(records);
    endResetModel();
    Scroll();
}

ChatImageData UIChatImageOSA::AddNewImage(const QString& text, const QImage& texture,
                                          StyleChat styleChat, bool forceResize, bool isLoading) {
    ChatImageData record(text, texture, styleChat, isLoading);
    record.HasPendingVisualSizeChange = forceResize;
    Store(texture, record);
    beginInsertRows({}, 0, 0);
    rows.push_back(record);
    endInsertRows();
    Scroll();
    return record;
}

Task<> UIChatImageOSA::Store(QImage texture, ChatImageData record) {
    if (!texture.isNull())
        FileHandler::CheckFileSaveFolder();
    co_await UserChatSaveData::Ins().AddChatImage(texture, record);
    Refresh(record.ID);
}

Task<> UIChatImageOSA::UpdateImage(ChatImageData record, QImage texture) {
    FileHandler::CheckFileSaveFolder();
    co_await FileHandler::SaveImage(texture, record.IDImage);
    StopLoading(record.ID);
}

void UIChatImageOSA::StopLoading(const QString& id) {
    EditSaved(id, [](ChatImageData& saved) { saved.IsShowLoading = false; });
    SetLoading(id, false);
}

void UIChatImageOSA::MarkLoading(const QString& id) {
    SetLoading(id, true);
}

void UIChatImageOSA::SetLoading(const QString& id, bool loading) {
    if (const int place = IndexOf(id); place >= 0)
        rows[rows.size() - 1 - place].IsShowLoading = loading;
    Refresh(id);
}

void UIChatImageOSA::DeleteItem(const QString& id) {
    UserChatSaveData& record = UserChatSaveData::Ins();
    record.ChatImages.RemoveIf([&](const ChatImageData& row) { return row.ID == id; });
    record.Save();
    if (const int place = IndexOf(id); place >= 0) {
        beginRemoveRows({}, place, place);
        rows.erase(rows.end() - 1 - place);
        endRemoveRows();
    }
}

QUrl UIChatImageOSA::PictureOf(const ChatImageData& record) {
    if (record.IDImage.isEmpty())
        return {};
    const QString path = FileHandler::PathOf(record.IDImage);
    return QFile::exists(path) ? QUrl::fromLocalFile(path) : QUrl();
}

int UIChatImageOSA::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows.size());
}

QVariant UIChatImageOSA::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const ChatImageData& row = rows[rows.size() - 1 - index.row()];
    switch (role) {
    case Id:
        return row.ID;
    case Message:
        return row.Text;
    case FromUser:
        return row.StyleChat == StyleChat::User;
    case Loading:
        return row.IsShowLoading;
    case Time:
        return ChatTimeText(row.DateTime);
    case Date:
        return ChatDayText(row.DateTime);
    case HasPicture:
        return !row.IDImage.isEmpty();
    case Picture:
        return PictureOf(row);
    default:
        return {};
    }
}

QHash<int, QByteArray> UIChatImageOSA::roleNames() const {
    return {{Id, "recordId"},           {Message, "message"}, {FromUser, "fromUser"},
            {Loading, "loading"},       {Time, "time"},       {Date, "date"},
            {HasPicture, "hasPicture"}, {Picture, "picture"}};
}

int UIChatImageOSA::IndexOf(const QString& id) const {
    const auto found =
        std::find_if(rows.rbegin(), rows.rend(), [&](const auto& row) { return row.ID == id; });
    return found == rows.rend() ? -1 : static_cast<int>(found - rows.rbegin());
}

void UIChatImageOSA::Refresh(const QString& id) {
    if (const int place = IndexOf(id); place >= 0)
        emit dataChanged(index(place), index(place), {Loading, Picture});
}

void UIChatImageOSA::EditSaved(const QString& id,
                               const std::function<void(ChatImageData&)>& change) {
    UserChatSaveData& record = UserChatSaveData::Ins();
    for (std::size_t index = record.ChatImages.size(); index-- > 0;) {
        if (record.ChatImages[index].ID == id) {
            change(record.ChatImages.Edit(index));
            record.Save();
            return;
        }
    }
}

} // namespace vela
