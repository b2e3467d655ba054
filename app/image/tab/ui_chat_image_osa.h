#pragma once

#include "app/backend/records/chat_rows.h"
#include "platform/engine/task.h"

#include <QAbstractListModel>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace vela {

/// The bubbles of the picture tab and their way into the chat record. Each picture is the file
/// that FileHandler keeps under the bubble's `IDImage`; a row gives its address, and the view
/// decodes it at the size shown, so only the rows in sight hold pixels.
///
/// Like the chat list it runs upside down: the newest row has index 0.
class UIChatImageOSA : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The picture tab has one")
    Q_PROPERTY(bool hasMessages READ HasMessages NOTIFY rowsChanged)

public:
    enum Role {
        Id = Qt::UserRole,
        Message,
        FromUser,
        Loading,
        Time,
        Date,
        HasPicture,
        Picture,
        NotMade
    };

    explicit UIChatImageOSA(QObject* parent = nullptr);

    /// Shows copies of `records`, and clears their pending marks: a job of an earlier run will not
    /// deliver.
    void InitList(std::vector<ChatImageData> records);
    /// Saves a bubble and shows it; its picture follows once it is on disk. An answer's bubble
    /// with no picture, and none to come, is not made.
    ChatImageData AddNewImage(const QString& text, const QImage& texture, StyleChat styleChat,
                              bool forceResize, bool isLoading);
    /// Gives a pending bubble its picture, saved under its file id, and clears its mark. A picture
    /// that cannot be written leaves the bubble not made.
    Task<> UpdateImage(ChatImageData record, QImage texture);
    /// Clears a pending mark without a picture: its job failed, and the bubble says that its
    /// picture was not made.
    void StopLoading(const QString& id);
    /// Shows the pending mark of a bubble whose job still runs.
    void MarkLoading(const QString& id);
    /// Leaves the record alone.
    void ResetList() { InitList({}); }
    /// From the view and from the record. The picture file stays.
    void DeleteItem(const QString& id);
    void Scroll() { emit scrollRequested(); }

    /// Oldest first.
    const std::vector<ChatImageData>& Data() const { return rows; }
    bool HasMessages() const { return !rows.empty(); }
    /// The file of a bubble's picture; empty when it has none, or none yet.
    static QUrl PictureOf(const ChatImageData& record);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void scrollRequested();
    void rowsChanged();

private:
    int IndexOf(const QString& id) const;
    Task<> Store(QImage texture, ChatImageData record);
    void SetLoading(const QString& id, bool loading, bool notMade = false);
    void Refresh(const QString& id);
    static void EditSaved(const QString& id, const std::function<void(ChatImageData&)>& change);

    std::vector<ChatImageData> rows;
};

} // namespace vela
