#pragma once

#include "app/backend/namespace.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace vela {

/// One picture of a history grid. Its pictures are files in the history's cache, which the grid
/// decodes at the size it shows.
struct OSAHistoryData {
    /// Its place in its tab's history, counting from 0 over all pages.
    int id = -1;
    QString ImageURL;
    /// The uploaded picture of an image-to-image entry; empty for text to image.
    QString ImageRootURL;
    QString Prompt;
    QUrl Image;
    QUrl ImageRoot;
    bool ImgAIError = false;
    bool ImgRootError = false;

    OSAHistoryData Clone() const { return *this; }
};

/// One history grid, matched to its downloads by entry id.
class UIHistoryOSA : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The history has two")

public:
    enum Role { EntryId = Qt::UserRole, Prompt, Picture, Loading, Failed };

    using QAbstractListModel::QAbstractListModel;

    void AddItem(const OSAHistoryData& entry);
    void ResetItems();
    void SetImageAIAt(int id, const QUrl& picture);
    void SetImageRootAt(int id, const QUrl& picture);
    void SetErrorImg(int id, bool isSource);
    /// Drops the entries whose picture failed; true when fewer than a page are left and the
    /// history holds more than was listed, so that the next page should follow.
    bool RemoveItemsInvalid(int maxContent, int pageSize);

    const OSAHistoryData* Find(int id) const;
    const std::vector<OSAHistoryData>& Data() const { return historyData; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void Change(int id, const std::function<void(OSAHistoryData&)>& change);

    std::vector<OSAHistoryData> historyData;
};

/// One bubble of a chat shown as a list: a text, a side (0 the user, 1 the AI) and maybe a
/// picture.
struct ChatData {
    QString text;
    int side = 0;
    QUrl generateSprite;
    bool HasPendingVisualSizeChange = false;
    /// When the bubble was added; none for rows of the server's chat log, which carry no time.
    QDateTime time;
};

/// Bubbles of a chat, oldest first: the history's chat log, and the conversation of the first chat
/// screen.
class UICollectionChatOSA : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen has one")

public:
    enum Role { Text = Qt::UserRole, FromUser, Picture, Time };

    using QAbstractListModel::QAbstractListModel;

    void ResetText() { AddData({}); }
    /// Replaces every row.
    void AddData(std::vector<ChatData> rows);
    /// These two stamp the bubble with the time it is added.
    void AddNewtext(const QString& text, int side, bool forceResize = false);
    void AddImage(const QString& text, int side, const QUrl& picture);
    void UpdateLastText(const QString& text);

    const std::vector<ChatData>& Data() const { return rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void scrollRequested();

private:
    void Append(ChatData row);

    std::vector<ChatData> rows;
};

/// One row of the older bubble view (`UIChatBoxHistoryItem.qml`): who speaks, what and when. No
/// app screen fills it; the gallery shows it.
struct DataChatBox {
    Q_GADGET
    QML_VALUE_TYPE(dataChatBox)
    Q_PROPERTY(int StyleChat READ Style)
    Q_PROPERTY(QString Text MEMBER Text)
    Q_PROPERTY(QDateTime Time MEMBER Time)
    Q_PROPERTY(QUrl picture MEMBER picture)
    /// The time as shown: the row's, or now for a row without one.
    Q_PROPERTY(QString timeText READ TimeText)

public:
    /// The same numbers as the view's own `Chat` enumeration.
    enum class Chat { User = 0, Ai = 1 };
    Q_ENUM(Chat)

    int Style() const { return int(StyleChat); }
    QString TimeText() const;

    Chat StyleChat = Chat::User;
    QString Text;
    QDateTime Time;
    /// A picture under the AI's text; none for the user.
    QUrl picture;
};

/// A time of a bubble, as "14:05 PM".
QString GetTime(const QDateTime& time);

} // namespace vela
