#pragma once

#include "app/backend/records/chat_rows.h"
#include "framework/data/store/user_record.h"

namespace vela {

/// Every message of every conversation, in the order added. Each operation saves at once, and
/// writes only the rows that it changed.
class UserChatSaveData : public UserRecord<UserChatSaveData> {
public:
    void AddChatText(ChatTextData entry);
    /// The task ends when the picture, if there is one, has been stored; the row is saved before
    /// that.
    Task<> AddChatImage(const QImage& texture, ChatImageData entry);

    /// Gives the row with that id its new text, and clears its loading mark. False when the row is
    /// gone. The search starts at the end, where a running answer is.
    bool UpdateChatText(const QString& id, const QString& text);

    /// What an answer's row says when none of the answer came, and none will.
    static QString NotAnswered();

    /// Removes one conversation.
    void DeleteText(const QString& personality);

    RowList<ChatTextData> ChatTexts;
    RowList<ChatImageData> ChatImages;

private:
    void OnLoad() override;
    bool TakeIn(BaseUserData& copy) override;

    BOOST_DESCRIBE_CLASS(UserChatSaveData, (), (ChatTexts, ChatImages), (), ())
};

} // namespace vela
