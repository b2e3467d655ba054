/*
 * Keeps the bubbles of the picture tab in step in two places: `rows`, which the view reads, and
 * the saved chat record. A bubble is added to both, its picture is written to disk by a coroutine,
 * and the view is told again once the file can be read. Later changes find the bubble by its ID in
 * each place separately, so one that is missing from either is skipped there. `rows` runs oldest
 * first while the model's index 0 is the newest, so access by index mirrors the position.
 */
#include "app/image/tab/ui_chat_image_osa.h"

#include "app/backend/records/file_handler.h"
#include "app/backend/records/user_chat_save_data.h"

#include <QFile>

namespace vela {

// `hasMessages` depends only on whether rows exist, so the signals that can change the number of
// rows are forwarded to its notifier.
UIChatImageOSA::UIChatImageOSA(QObject* parent) : QAbstractListModel(parent) {
    connect(this, &UIChatImageOSA::modelReset, this, &UIChatImageOSA::rowsChanged);
    connect(this, &UIChatImageOSA::rowsInserted, this, &UIChatImageOSA::rowsChanged);
    connect(this, &UIChatImageOSA::rowsRemoved, this, &UIChatImageOSA::rowsChanged);
}

// The marks are cleared on the copies alone; nothing is written to the saved record here.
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
    // An answer's picture that could not be had, and is not on its way.
    record.IsNotMade = styleChat != StyleChat::User && texture.isNull() && !isLoading;
    // The record is handed over with its marks already set, so the saved copy carries them too.
    Store(texture, record);
    // The newest row is index 0 for the view, although it goes to the end of `rows`.
    beginInsertRows({}, 0, 0);
    rows.push_back(record);
    endInsertRows();
    Scroll();
    return record;
}

// Both arguments are taken by value, because the coroutine can still be running after the caller's
// objects are gone. A bubble without a picture is saved as well, just without preparing the
// folder.
Task<> UIChatImageOSA::Store(QImage texture, ChatImageData record) {
    try {
        if (!texture.isNull())
            FileHandler::CheckFileSaveFolder();
        co_await UserChatSaveData::Ins().AddChatImage(texture, record);
    } catch (const std::exception& error) {
        Log::Error(QString("The picture was not kept: ") + error.what());
        // A user's bubble still has its text to show, so only an answer is marked as not made.
        if (record.StyleChat != StyleChat::User)
            StopLoading(record.ID);
    }
    // PictureOf gives an empty address until the file exists, so the view has to ask again now.
    Refresh(record.ID);
}

// The file is written before the marks are cleared, so a bubble does not stop loading before its
// picture can be shown.
Task<> UIChatImageOSA::UpdateImage(ChatImageData record, QImage texture) {
    try {
        FileHandler::CheckFileSaveFolder();
        co_await FileHandler::SaveImage(texture, record.IDImage);
    } catch (const std::exception& error) {
        Log::Error(QString("The picture was not kept: ") + error.what());
        co_return StopLoading(record.ID);
    }
    EditSaved(record.ID, [](ChatImageData& saved) { saved.IsShowLoading = false; });
    SetLoading(record.ID, false);
}

void UIChatImageOSA::StopLoading(const QString& id) {
    EditSaved(id, [](ChatImageData& saved) {
        saved.IsShowLoading = false;
        saved.IsNotMade = true;
    });
    SetLoading(id, false, true);
}

void UIChatImageOSA::MarkLoading(const QString& id) {
    SetLoading(id, true);
}

// Changes only the shown row; callers that want the change kept use EditSaved as well. With 5
// rows, place 0 is `rows[4]` and place 4 is `rows[0]`.
void UIChatImageOSA::SetLoading(const QString& id, bool loading, bool notMade) {
    if (const int place = IndexOf(id); place >= 0) {
        ChatImageData& row = rows[rows.size() - 1 - place];
        row.IsShowLoading = loading;
        row.IsNotMade = notMade;
    }
    Refresh(id);
}

void UIChatImageOSA::DeleteItem(const QString& id) {
    UserChatSaveData& record = UserChatSaveData::Ins();
    record.ChatImages.RemoveIf([&](const ChatImageData& row) { return row.ID == id; });
    record.Save();
    // The record has been saved by now, so a bubble that is not on screen is still deleted from
    // it.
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
    case NotMade:
        return row.IsNotMade;
    default:
        return {};
    }
}

QHash<int, QByteArray> UIChatImageOSA::roleNames() const {
    return {{Id, "recordId"},           {Message, "message"}, {FromUser, "fromUser"},
            {Loading, "loading"},       {Time, "time"},       {Date, "date"},
            {HasPicture, "hasPicture"}, {Picture, "picture"}, {NotMade, "notMade"}};
}

// Searching from the back makes the distance found the model's row directly. Gives -1 when no row
// has the ID.
int UIChatImageOSA::IndexOf(const QString& id) const {
    const auto found =
        std::find_if(rows.rbegin(), rows.rend(), [&](const auto& row) { return row.ID == id; });
    return found == rows.rend() ? -1 : static_cast<int>(found - rows.rbegin());
}

// Only these three roles change after a row has been inserted.
void UIChatImageOSA::Refresh(const QString& id) {
    if (const int place = IndexOf(id); place >= 0)
        emit dataChanged(index(place), index(place), {Loading, Picture, NotMade});
}

void UIChatImageOSA::EditSaved(const QString& id,
                               const std::function<void(ChatImageData&)>& change) {
    UserChatSaveData& record = UserChatSaveData::Ins();
    // Runs from the newest entry back, and the test before the decrement keeps the unsigned index
    // from passing zero. An unknown ID changes and saves nothing.
    for (std::size_t index = record.ChatImages.size(); index-- > 0;) {
        if (record.ChatImages[index].ID == id) {
            change(record.ChatImages.Edit(index));
            record.Save();
            return;
        }
    }
}

} // namespace vela
