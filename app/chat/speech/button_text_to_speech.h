#pragma once

#include "app/backend/namespace.h"
#include "platform/engine/scene/component.h"

namespace vela {

/// The speak button of a message: it reads `text` aloud through the speech cache.
class ButtonTextToSpeech : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER text NOTIFY textChanged)
    /// Keeps equal texts of different places apart in the cache.
    Q_PROPERTY(QString channelId MEMBER channelId NOTIFY channelIdChanged)
    Q_PROPERTY(bool playing READ Playing NOTIFY playingChanged)

public:
    void SetData(const QString& channel) {
        channelId = channel;
        emit channelIdChanged();
    }
    Q_INVOKABLE void OnButtonClicked();
    bool Playing() const;

signals:
    void textChanged();
    void channelIdChanged();
    void playingChanged();

private:
    void OnCreate() override;

    QString text;
    QString channelId;
};

} // namespace vela
