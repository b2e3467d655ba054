#pragma once

#include "app/backend/client/game_service.h"
#include "platform/engine/scene/component.h"

#include <QImage>

namespace vela {

/// A test screen of the basic text-to-image action: the picture comes back as Base64.
class TextToImage2 : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image MEMBER image NOTIFY changed)
    Q_PROPERTY(bool hasImage READ HasImage NOTIFY changed)

public:
    Q_INVOKABLE void Send(const QString& inputField);
    bool HasImage() const { return !image.isNull(); }

signals:
    void changed();

protected:
    Task<> SendAsync(QString text);

    QImage image;
};

/// A test screen of the second text-to-image action, with a model to choose.
class TextToImageV2 : public TextToImage2 {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Send(const QString& inputField, const QString& dropdown);

private:
    Task<> SendAsync(QString text, QString model);
};

/// A test screen of the second image-to-image action. A picture sent twice goes the second time as
/// the server's copy of it.
class Img2ImgV2 : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString base64 MEMBER base64 NOTIFY changed)
    Q_PROPERTY(QImage uploadImg MEMBER uploadImg NOTIFY changed)
    Q_PROPERTY(bool hasPicture READ HasPicture NOTIFY changed)

public:
    Q_INVOKABLE void Send(const QString& inputField, const QString& dropdown);
    Q_INVOKABLE void SetPicture(const QImage& picture);
    /// The picture comes from whoever sets `base64`.
    Q_INVOKABLE void LoadImage() {}

    const QString& LastInitImage() const { return lastInitImage; }
    bool HasPicture() const { return !uploadImg.isNull(); }

signals:
    void changed();

private:
    Task<> SendAsync(QString text, QString style);

    QString base64;
    QString lastBase64;
    QString lastInitImage;
    QImage uploadImg;
};

/// A test tab of the leaderboard client: only its score button does something.
class SocialLeaderboardTab : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int score READ Score NOTIFY changed)

public:
    int Score() const;
    Q_INVOKABLE void AddScore();
    Q_INVOKABLE void Submit() {}
    Q_INVOKABLE void CenterLeaderboard() {}
    Q_INVOKABLE void TopLeaderboard() {}
    Q_INVOKABLE void ShowLeaderboardUI() {}
    Q_INVOKABLE void OnRadioChanged(int) {}

signals:
    void changed();
};

} // namespace vela
