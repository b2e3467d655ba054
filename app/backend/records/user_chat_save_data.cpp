#include "app/backend/records/user_chat_save_data.h"

#include "app/backend/records/file_handler.h"

#include <QFile>

namespace vela {
namespace {

template <class Row>
QString IdentityOf(const Row& row) {
    return row.ID.isEmpty() ? Json::Print(Json::Write(row)) : row.ID;
}

/// Adds the rows of `copy` that `list` lacks, each among the rows of its time, and keeps the order
/// of both.
template <class Row>
void TakeRowsIn(RowList<Row>& list, const RowList<Row>& copy) {
    QSet<QString> held;
    for (const Row& row : list)
        held.insert(IdentityOf(row));
    std::vector<Row> missing;
    for (const Row& row : copy) {
        if (!held.contains(IdentityOf(row)))
            missing.push_back(row);
    }
    if (missing.empty())
        return;
    std::vector<Row> merged;
    merged.reserve(list.size() + missing.size());
    auto live = list.begin();
    for (Row& row : missing) {
        while (live != list.end() && live->DateTime <= row.DateTime)
            merged.push_back(*live++);
        merged.push_back(std::move(row));
    }
    merged.insert(merged.end(), live, list.end());
    list.Clear();
    for (Row& row : merged)
        list.Append(std::move(row));
}

} // namespace

void UserChatSaveData::AddChatText(ChatTextData entry) {
    entry.HasPendingVisualSizeChange = true;
    ChatTexts.Append(std::move(entry));
    Save();
}

Task<> UserChatSaveData::AddChatImage(const QImage& texture, ChatImageData entry) {
    const QString fileName = entry.IDImage;
    entry.HasPendingVisualSizeChange = true;
    ChatImages.Append(std::move(entry));
    Save();
    if (!texture.isNull())
        co_await FileHandler::SaveImage(texture, fileName);
}

bool UserChatSaveData::UpdateChatText(const QString& id, const QString& text) {
    for (std::size_t index = ChatTexts.size(); index-- > 0;) {
        if (ChatTexts[index].ID != id)
            continue;
        ChatTextData& row = ChatTexts.Edit(index);
        row.Text = text;
        row.IsShowLoading = false;
        Save();
        return true;
    }
    return false;
}

QString UserChatSaveData::NotAnswered() {
    return qtTrId("TXT_CHAT_NOT_ANSWERED");
}

void UserChatSaveData::DeleteText(const QString& personality) {
    ChatTexts.RemoveIf([&](const ChatTextData& row) { return row.Personality == personality; });
    Save();
}

bool UserChatSaveData::TakeIn(BaseUserData& copy) {
    const auto& other = static_cast<const UserChatSaveData&>(copy);
    TakeRowsIn(ChatTexts, other.ChatTexts);
    TakeRowsIn(ChatImages, other.ChatImages);
    return true;
}

// An answer that was awaited when the last run ended will never come. Its row still holds the
// waiting text, which must not pass for the answer. (A stop keeps that text, but clears the mark.)
// So with an answer's picture that was awaited, or that has no file: its row keeps the prompt,
// and says that the picture was not made.
void UserChatSaveData::OnLoad() {
    for (std::size_t index = 0; index < ChatTexts.size(); ++index) {
        if (!ChatTexts[index].IsShowLoading)
            continue;
        ChatTextData& row = ChatTexts.Edit(index);
        row.IsShowLoading = false;
        row.Text = NotAnswered();
    }
    for (std::size_t index = 0; index < ChatImages.size(); ++index) {
        const ChatImageData& row = ChatImages[index];
        const bool lost =
            row.IsShowLoading ||
            (row.StyleChat != StyleChat::User && !row.IsNotMade &&
             (row.IDImage.isEmpty() || !QFile::exists(FileHandler::PathOf(row.IDImage))));
        if (!lost)
            continue;
        ChatImageData& edited = ChatImages.Edit(index);
        edited.IsShowLoading = false;
        edited.IsNotMade = true;
    }
}

} // namespace vela
