#pragma once

#include "app/backend/namespace.h"

#include <QAbstractListModel>
#include <QImage>

namespace vela {

/// The bubbles of the first-generation chat screen, which live only as long as the screen. Side 0
/// is the user's, side 1 the answer's.
class ChatBubbles : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { SideRole = Qt::UserRole, TextRole, PictureRole, HasPictureRole };

    struct Bubble {
        int side = 0;
        QString text;
        QImage picture;
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void Add(int side, const QString& text, const QImage& picture = {});
    /// Changes the text of the newest bubble; nothing when there is none.
    void SetLastText(const QString& text);
    void ResetText();
    const std::vector<Bubble>& Bubbles() const { return bubbles; }

private:
    std::vector<Bubble> bubbles;
};

/// The typing indicator: the text that was asked, cut to 90 characters.
class LoadingChat : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString textChat MEMBER textChat NOTIFY changed)
    Q_PROPERTY(bool shown MEMBER shown NOTIFY changed)

public:
    static constexpr int kMaxLength = 90;

    using QObject::QObject;

    void OnShow(const QString& text);
    void OnHide();
    const QString& Text() const { return textChat; }
    bool Shown() const { return shown; }

signals:
    void changed();

private:
    QString textChat;
    bool shown = false;
};

} // namespace vela
