/*
 * Serves one conversation's rows to a view and saves new and updated ones in the chat record. Rows
 * are stored oldest first and shown newest first, so access by index counts from the back. An
 * answer starts with AddNewtext and its loading mark, which sets answerId; UpdateLastText then
 * replaces its text in the record, the row and the growing blocks, and StopUpdateLastText ends it.
 * Blocks of other long rows are made on demand in longRows and released with their row or on a
 * reset.
 */
#include "app/chat/messages/ui_chat_text_osa.h"

#include "app/backend/records/user_chat_save_data.h"
#include "app/chat/messages/bot_identity.h"
#include "framework/core/util/list_ext.h"

namespace vela {
namespace {

constexpr int kHintButtons = 3;

} // namespace

UIChatTextOSA::UIChatTextOSA(QObject* parent) : QAbstractListModel(parent) {
    // hasMessages and suggesting depend on which rows there are, so a reset, an insertion and a
    // removal each have to notify them.
    connect(this, &UIChatTextOSA::modelReset, this, &UIChatTextOSA::rowsChanged);
    connect(this, &UIChatTextOSA::rowsInserted, this, &UIChatTextOSA::rowsChanged);
    connect(this, &UIChatTextOSA::rowsRemoved, this, &UIChatTextOSA::rowsChanged);
}

std::vector<ChatTextData> UIChatTextOSA::History(const QString& key) {
    return ListExt::FindAll(UserChatSaveData::Ins().ChatTexts,
                            [&](const ChatTextData& row) { return row.Personality == key; });
}

// answerId is kept, so an answer under way goes on in the new list if its row is there.
void UIChatTextOSA::InitList(std::vector<ChatTextData> newRows) {
    ForgetBlocks();
    beginResetModel();
    rows = std::move(newRows);
    endResetModel();
    Scroll();
}

QString UIChatTextOSA::AddNewtext(const QString& text, StyleChat style, const QString& key,
                                  bool isShowLoading, bool IsFirstly) {
    ChatTextData row(text, style, key);
    row.IsShowLoading = isShowLoading;
    row.IsFirstly = IsFirstly;
    if (isShowLoading) {
        // Set before the row is inserted, because the view may ask for Blocks as soon as the row
        // appears, and BlocksOf recognises it by this id.
        answerId = row.ID;
        growing->SetText({});
    }
    if (IsFirstly) {
        // Drawn once per greeting and before the insertion, whose signal makes bindings read
        // Suggesting, which looks at shownHints.
        const auto drawn = ListExt::Random(TextHints, kHintButtons);
        shownHints = QStringList(drawn.begin(), drawn.end());
    } else {
        UserChatSaveData::Ins().AddChatText(row);
    }

    // The end of the vector is model index 0, so a row pushed to the back is announced there.
    beginInsertRows({}, 0, 0);
    rows.push_back(row);
    endInsertRows();
    Scroll();
    return row.ID;
}

void UIChatTextOSA::UpdateLastText(const QString& text) {
    const int place = IndexOf(answerId);
    if (place < 0 || !UserChatSaveData::Ins().UpdateChatText(answerId, text))
        return;
    At(place).Text = text;
    growing->SetText(text);
    // The mark goes with the first update; later ones find it false and leave Loading and Blocks
    // out of the signal.
    const bool wasLoading = std::exchange(At(place).IsShowLoading, false);
    // The view shows the blocks, of which only the last changes.
    emit dataChanged(index(place), index(place),
                     wasLoading ? QList<int>{Message, Loading, Blocks} : QList<int>{Message});
    Scroll();
}

void UIChatTextOSA::StopUpdateLastText() {
    const int place = IndexOf(answerId);
    // An answer that ends before any update still has its mark; passing its own text through
    // UpdateLastText takes it off.
    if (place >= 0 && At(place).IsShowLoading)
        UpdateLastText(QString(At(place).Text));
    // A long answer keeps its blocks, which are laid out already; a short one is shown whole.
    if (place >= 0 && At(place).Text.size() > TextBlocks::kBlock &&
        growing->Text() == At(place).Text) {
        // The view keeps the object it has already laid out, and the next answer gets a fresh one.
        longRows.insert(answerId, std::exchange(growing, new TextBlocks(this)));
    } else {
        growing->SetText({});
    }
    // Cleared before the signal, or BlocksOf would still take this row for the growing one.
    answerId.clear();
    if (place >= 0)
        emit dataChanged(index(place), index(place), {Blocks});
}

void UIChatTextOSA::DeleteItemFinal() {
    if (!rows.empty())
        RemoveAt(0);
}

void UIChatTextOSA::DeleteGreeting() {
    RemoveAt(NewestWhere(&ChatTextData::IsFirstly));
}

// A row that is not in this list is still removed from the record; IndexOf gives -1 then, and
// RemoveAt ignores it.
void UIChatTextOSA::DeleteItem(const QString& id) {
    UserChatSaveData& record = UserChatSaveData::Ins();
    record.ChatTexts.RemoveIf([&](const ChatTextData& row) { return row.ID == id; });
    record.Save();
    RemoveAt(IndexOf(id));
}

void UIChatTextOSA::RefreshAuthors() {
    if (!rows.empty())
        emit dataChanged(index(0), index(rowCount() - 1), {Author});
}

bool UIChatTextOSA::HasMessages() const {
    // all_of is true for an empty list, so no rows means no messages.
    return !std::ranges::all_of(rows, &ChatTextData::IsFirstly);
}

bool UIChatTextOSA::Suggesting() const {
    return !shownHints.isEmpty() && std::ranges::any_of(rows, &ChatTextData::IsFirstly);
}

int UIChatTextOSA::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows.size());
}

QVariant UIChatTextOSA::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    // With three rows, index 0 reads rows[2] and index 2 reads rows[0].
    const ChatTextData& row = rows[rows.size() - 1 - index.row()];
    switch (role) {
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
    case Author:
        return QVariant::fromValue(BotIdentity::Of(row.StyleChat, row.Personality));
    case Hints:
        return row.IsFirstly ? shownHints : QStringList();
    case ReadAloud:
        return row.Personality == kVoiceConversation;
    case Blocks:
        return QVariant::fromValue<QObject*>(BlocksOf(row));
    default:
        return {};
    }
}

QHash<int, QByteArray> UIChatTextOSA::roleNames() const {
    return {{Message, "message"}, {FromUser, "fromUser"},   {Loading, "loading"},
            {Time, "time"},       {Date, "date"},           {Author, "author"},
            {Hints, "hints"},     {ReadAloud, "readAloud"}, {Blocks, "blocks"}};
}

TextBlocks* UIChatTextOSA::BlocksOf(const ChatTextData& row) const {
    if (row.ID == answerId)
        return growing;
    if (row.Text.size() <= TextBlocks::kBlock)
        return nullptr;
    // A reference into the hash, so that the assignment below also stores the new blocks for the
    // next call.
    TextBlocks*& blocks = longRows[row.ID];
    if (!blocks) {
        // Owned by the list, like the blocks of the growing answer.
        blocks = new TextBlocks(const_cast<UIChatTextOSA*>(this));
        blocks->SetText(row.Text);
    }
    return blocks;
}

void UIChatTextOSA::ForgetBlocks() {
    // Later, since a view that the reset left behind may still hold them.
    for (TextBlocks* blocks : std::as_const(longRows))
        blocks->deleteLater();
    longRows.clear();
}

int UIChatTextOSA::NewestWhere(const std::function<bool(const ChatTextData&)>& matches) const {
    const auto found = std::find_if(rows.rbegin(), rows.rend(), matches);
    // The distance from the back is the model index: with five rows, a match at rows[3] gives 1.
    return found == rows.rend() ? -1 : static_cast<int>(found - rows.rbegin());
}

int UIChatTextOSA::IndexOf(const QString& id) const {
    return NewestWhere([&](const ChatTextData& row) { return row.ID == id; });
}

void UIChatTextOSA::RemoveAt(int index) {
    if (index < 0)
        return;
    beginRemoveRows({}, index, index);
    // Copied first, since the row is gone by the time longRows is asked.
    const QString id = At(index).ID;
    rows.erase(rows.end() - 1 - index);
    endRemoveRows();
    if (TextBlocks* blocks = longRows.take(id))
        blocks->deleteLater();
}

} // namespace vela
