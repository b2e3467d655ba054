#pragma once

#include "app/backend/namespace.h"

#include <QObject>

namespace vela {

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
