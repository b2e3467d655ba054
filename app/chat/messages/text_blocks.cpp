/*
 * Cuts a growing text into list rows, keeping only positions for the finished blocks. SetText
 * extends the text, closes as many blocks as it can and leaves the rest as an open last row, which
 * data reads from lastStart to the end.
 */
#include "app/chat/messages/text_blocks.h"

namespace vela {
namespace {

constexpr qsizetype kBlock = 1000;

} // namespace

void TextBlocks::SetText(const QString& newText) {
    if (!newText.startsWith(text)) {
        beginResetModel();
        finished.clear();
        lastStart = 0;
        text = newText;
        endResetModel();
    }
    text = newText;
    // Past a block's length, a block ends at the next line break; by twice that length, at the
    // last space, or else anywhere but within a character.
    for (qsizetype rest; (rest = text.size() - lastStart) > kBlock;) {
        qsizetype end = text.indexOf('\n', lastStart + kBlock);
        qsizetype next = end + 1;
        if (end < 0 || end - lastStart > 2 * kBlock) {
            // With 2000 units or fewer left, a line break may still arrive in time, so the block
            // stays open.
            if (rest <= 2 * kBlock)
                break;
            // For 2500 units without a line break and a last space at 1990, the block takes 0 to
            // 1989, the next starts at 1991, and the 509 units left stay open.
            end = text.lastIndexOf(' ', lastStart + 2 * kBlock);
            next = end + 1;
            if (end <= lastStart + kBlock) {
                // A low surrogate at the cut is the second half of a character, so the block then
                // ends one unit earlier, at 1999.
                end = next = lastStart + 2 * kBlock -
                             (text[lastStart + 2 * kBlock].isLowSurrogate() ? 1 : 0);
            }
        }
        const int cut = static_cast<int>(finished.size());
        finished.emplace_back(lastStart, end - lastStart);
        lastStart = next;
        emit dataChanged(index(cut), index(cut));
        beginInsertRows({}, cut + 1, cut + 1);
        endInsertRows();
    }
    const QModelIndex last = index(static_cast<int>(finished.size()));
    emit dataChanged(last, last);
}

int TextBlocks::rowCount(const QModelIndex& parent) const {
    // The open last block counts even when it is empty, so an empty text has one row.
    return parent.isValid() ? 0 : static_cast<int>(finished.size()) + 1;
}

QVariant TextBlocks::data(const QModelIndex& index, int role) const {
    if (role != Block || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    return row < finished.size() ? text.mid(finished[row].first, finished[row].second)
                                 : text.mid(lastStart);
}

} // namespace vela
