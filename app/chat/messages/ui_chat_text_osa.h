#pragma once

#include "app/backend/records/chat_rows.h"
#include "app/common/text/text_blocks.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace vela {

/// The rows of one conversation, and their way into the chat record.
///
/// The newest row has index 0 and the view runs from the bottom up. It therefore opens at the end
/// without measuring what is above, and stays there while an answer grows.
class UIChatTextOSA : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A chat tab has one")
    /// What a greeting may suggest.
    Q_PROPERTY(QStringList textHints MEMBER TextHints)
    /// False while it shows nothing, or only a greeting.
    Q_PROPERTY(bool hasMessages READ HasMessages NOTIFY rowsChanged)
    /// A greeting with suggestions is in the list.
    Q_PROPERTY(bool suggesting READ Suggesting NOTIFY rowsChanged)

public:
    enum Role {
        Message = Qt::UserRole,
        FromUser,
        Loading,
        Time,
        Date,
        Author,
        Hints,
        ReadAloud,
        /// The text in blocks, for an answer that grows and for a long text; null for a short one.
        Blocks,
    };

    /// The key of the voice conversation, whose rows can be read aloud.
    static constexpr auto kVoiceConversation = "ChatSound";

    explicit UIChatTextOSA(QObject* parent = nullptr);

    /// The saved rows of one conversation, oldest first.
    static std::vector<ChatTextData> History(const QString& key);

    void InitList(std::vector<ChatTextData> rows);
    /// Saves the row unless it is a greeting, and returns its id.
    QString AddNewtext(const QString& text, StyleChat style, const QString& key,
                       bool isShowLoading = false, bool IsFirstly = false);

    /// These two act on the row that was last added with the loading mark, wherever it is by now,
    /// and do nothing once it is gone.
    void UpdateLastText(const QString& text);
    void StopUpdateLastText();

    /// These three leave the record alone.
    void DeleteItemFinal();
    void DeleteGreeting();
    void ResetText() { InitList({}); }
    /// From the view and from the record.
    void DeleteItem(const QString& id);

    void Scroll() { emit scrollRequested(); }
    /// For when a bot's picture has arrived.
    void RefreshAuthors();

    /// Oldest first.
    const std::vector<ChatTextData>& Data() const { return rows; }
    bool HasMessages() const;
    bool Suggesting() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QStringList TextHints;

signals:
    void scrollRequested();
    void rowsChanged();

private:
    /// The model index of the newest row that matches; -1 when there is none.
    int NewestWhere(const std::function<bool(const ChatTextData&)>& matches) const;
    int IndexOf(const QString& id) const;
    ChatTextData& At(int index) { return rows[rows.size() - 1 - index]; }
    void RemoveAt(int index);

    TextBlocks* BlocksOf(const ChatTextData& row) const;
    void ForgetBlocks();

    std::vector<ChatTextData> rows;
    QString answerId;
    TextBlocks* growing = new TextBlocks(this);
    /// Made as a long row is first shown, by the row's id.
    mutable QHash<QString, TextBlocks*> longRows;
    QStringList shownHints;
};

} // namespace vela
