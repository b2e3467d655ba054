#pragma once

#include "app/backend/namespace.h"

#include <QAbstractListModel>
#include <QImage>
#include <QtQml/qqmlregistration.h>

namespace vela {

/// A picture of a numbered slot, with its prompt.
struct ImageData {
    int number = 0;
    QImage sprite;
    QString text;
};

/// A list of pictures whose rows open the result viewer. The history screen has its own grids.
class UIHistoryImageOSA : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen has one")

public:
    enum Role { Picture = Qt::UserRole };

    using QAbstractListModel::QAbstractListModel;

    /// Replaces every row.
    void AddData(std::vector<QImage> pictures);
    Q_INVOKABLE void Open(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Picture, "picture"}}; }

signals:
    void scrollRequested();

private:
    std::vector<QImage> imagePrompts;
};

/// Cells by slot number, each with a picture and its prompt, which open the result viewer.
class HistoryImageHander : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen has one")

public:
    enum Role { Picture = Qt::UserRole, Text, Shown };

    using QAbstractListModel::QAbstractListModel;

    /// Fills the cell of that slot, making cells up to it when there are fewer.
    void AddItem(const ImageData& data);
    Q_INVOKABLE void HideAllItem();
    Q_INVOKABLE void Open(int slot) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct UIImageItem {
        QImage Image;
        QString text;
        bool shown = false;
    };

    std::vector<UIImageItem> SearchImageItems;
};

/// A picture address and its prompt.
struct ImagePromptData {
    QString path;
    QString text;
};

/// Prompts found by a search, as a list whose cells open the prompt popup. The address is kept,
/// not loaded.
class UIImagePromptOSA : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen has one")

public:
    enum Role { Path = Qt::UserRole, Text };

    using QAbstractListModel::QAbstractListModel;

    /// Appends the records, and shows them.
    void AddData(const std::vector<ImagePromptData>& records);
    /// Replaces the records.
    void AddNewData(std::vector<ImagePromptData> records);
    Q_INVOKABLE void Open(int row, const QImage& shown) const;

    const std::vector<ImagePromptData>& ImagePromptDatas() const { return records; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Path, "path"}, {Text, "prompt"}}; }

private:
    std::vector<ImagePromptData> records;
};

} // namespace vela
