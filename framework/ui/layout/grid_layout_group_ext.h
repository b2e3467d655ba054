#pragma once

#include <QQuickItem>

namespace zemko {

/// A grid of equal cells that aligns every line by its own length, so that a short last line can be
/// centred under the others. It places and sizes its visible children.
class GridLayoutGroupExt : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal padding MEMBER padding NOTIFY settingsChanged)
    Q_PROPERTY(QSizeF cellSize MEMBER cellSize NOTIFY settingsChanged)
    Q_PROPERTY(QSizeF spacing MEMBER spacing NOTIFY settingsChanged)
    Q_PROPERTY(Qt::Corner startCorner MEMBER startCorner NOTIFY settingsChanged)
    Q_PROPERTY(Qt::Orientation startAxis MEMBER startAxis NOTIFY settingsChanged)
    Q_PROPERTY(Qt::Alignment childAlignment MEMBER childAlignment NOTIFY settingsChanged)
    Q_PROPERTY(Constraint constraint MEMBER constraint NOTIFY settingsChanged)
    Q_PROPERTY(int constraintCount MEMBER constraintCount NOTIFY settingsChanged)

public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Q_ENUM(Constraint)

    GridLayoutGroupExt();

    /// Sizes the cells.
    void SetLayoutHorizontal();
    /// Places them.
    void SetLayoutVertical();

signals:
    void settingsChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;

private:
    QList<QQuickItem*> Cells() const;
    /// As (columns, rows).
    QSize Capacity(int count) const;
    QSizeF Extent(QSize cells) const;

    qreal padding = 0;
    QSizeF cellSize{100, 100};
    QSizeF spacing{0, 0};
    Qt::Corner startCorner = Qt::TopLeftCorner;
    Qt::Orientation startAxis = Qt::Horizontal;
    Qt::Alignment childAlignment = Qt::AlignLeft | Qt::AlignTop;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
};

} // namespace zemko
