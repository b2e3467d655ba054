#include "app/common/text/text_blocks.h"

namespace vela {
namespace {

/// Far longer than any word or address, and short enough that wrapping it at words costs little.
constexpr qsizetype kLongestRun = 500;

bool HasLongRun(QStringView block) {
    qsizetype run = 0;
    for (const QChar unit : block) {
        run = unit.isSpace() ? 0 : run + 1;
        if (run >= kLongestRun)
            return true;
    }
    return false;
}

} // namespace

void TextBlocks::SetText(const QString& newText) {
    if (newText == text)
        return;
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
    std::vector<std::pair<qsizetype, qsizetype>> cuts;
    qsizetype start = lastStart;
    for (qsizetype rest; (rest = text.size() - start) > kBlock;) {
        qsizetype end = QStringView(text).mid(start + kBlock, kBlock + 1).indexOf('\n');
        end = end < 0 ? -1 : start + kBlock + end;
        qsizetype next = end + 1;
        if (end < 0) {
            if (rest <= 2 * kBlock)
                break;
            end = QStringView(text).mid(start, 2 * kBlock + 1).lastIndexOf(' ');
            end = end < 0 ? -1 : start + end;
            next = end + 1;
            if (end <= start + kBlock)
                end = next =
                    start + 2 * kBlock - (text[start + 2 * kBlock].isLowSurrogate() ? 1 : 0);
        }
        cuts.emplace_back(start, end - start);
        start = next;
    }
    emit textChanged();
    const int open = static_cast<int>(finished.size());
    if (cuts.empty())
        return emit dataChanged(index(open), index(open));
    // All at once, so that each new block is made with its own text, and not with all the rest.
    beginInsertRows({}, open + 1, open + static_cast<int>(cuts.size()));
    finished.insert(finished.end(), cuts.begin(), cuts.end());
    lastStart = start;
    endInsertRows();
    emit dataChanged(index(open), index(open));
}

int TextBlocks::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(finished.size()) + 1;
}

QVariant TextBlocks::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const QStringView block = BlockAt(static_cast<std::size_t>(index.row()));
    switch (role) {
    case Block:
        return block.toString();
    case Unbroken:
        return HasLongRun(block);
    default:
        return {};
    }
}

QStringView TextBlocks::BlockAt(std::size_t row) const {
    return row < finished.size() ? QStringView(text).mid(finished[row].first, finished[row].second)
                                 : QStringView(text).mid(lastStart);
}

} // namespace vela
