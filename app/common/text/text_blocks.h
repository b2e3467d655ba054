#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace vela {

/// A long text in blocks of about a thousand characters, cut at line breaks where there are any,
/// so that no one text item lays out the whole of it. While an answer grows only its last block
/// changes, so that a frame lays out that block alone, however long the answer is by then.
class TextBlocks : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)

public:
    enum Role {
        Block = Qt::UserRole,
        /// The block holds a run of characters too long to wrap at words, which may break
        /// anywhere. Qt lays such a run out in a time that grows with its square.
        Unbroken,
    };

    /// A text up to this long is laid out whole.
    static constexpr qsizetype kBlock = 1000;

    using QAbstractListModel::QAbstractListModel;

    /// `text` is what it had before, with more at the end; anything else starts it again.
    void SetText(const QString& text);
    const QString& Text() const { return text; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override {
        return {{Block, "block"}, {Unbroken, "unbroken"}};
    }

signals:
    void textChanged();

private:
    QStringView BlockAt(std::size_t row) const;

    QString text;
    /// The finished blocks, as a start and a length in `text`.
    std::vector<std::pair<qsizetype, qsizetype>> finished;
    qsizetype lastStart = 0;
};

} // namespace vela
