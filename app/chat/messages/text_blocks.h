#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace vela {

/// The text of an answer that is still growing, in blocks of about a thousand characters, cut at
/// line breaks where there are any. Only the last block changes as the answer grows, so that a
/// frame lays out that block alone, however long the answer is by then.
class TextBlocks : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role { Block = Qt::UserRole };

    using QAbstractListModel::QAbstractListModel;

    /// `text` is what it had before, with more at the end; anything else starts it again.
    void SetText(const QString& text);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Block, "block"}}; }

private:
    QString text;
    /// The finished blocks, as a start and a length in `text`.
    std::vector<std::pair<qsizetype, qsizetype>> finished;
    qsizetype lastStart = 0;
};

} // namespace vela
