#pragma once

#include "app/backend/namespace.h"
#include "framework/ui/screens/base_popup.h"

#include <QImage>

namespace vela {

/// Shows one picture, the result of a test road.
class ResultImagePopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage resultImge MEMBER resultImge NOTIFY changed)

public:
    static constexpr auto kName = "ResultImgePopup";

    /// The popup while it is shown.
    static ResultImagePopup* Ins();
    /// Does nothing while one is shown.
    static void Show(const QImage& texture);
    static void Dismiss();

signals:
    void changed();

protected:
    void SetParams(const ScreenParams& params) override;
    void OnShow() override;
    void OnHide() override;

private:
    QImage resultImge;
};

/// A prototype screen for the basic image-to-image road: a prompt, a style and a picture.
class LobbyManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString base64 MEMBER base64 NOTIFY changed)
    Q_PROPERTY(bool transparentShown MEMBER transparentShown NOTIFY changed)
    Q_PROPERTY(qreal transparentAlpha MEMBER transparentAlpha NOTIFY changed)

public:
    static constexpr qreal transparentFadePercent = 0.8;

    /// Nothing raises it; the lobby listens all the same.
    static Event<bool>& OnChangeTagNotLobby();

    Q_INVOKABLE void ShowTransparent();
    Q_INVOKABLE void HideTransparent();
    Q_INVOKABLE void ShowSetting();
    /// The prompt and the style are the layout's field and the drop-down's caption.
    Q_INVOKABLE void Send(const QString& prompt, const QString& style);
    Q_INVOKABLE void SetPicture(const QImage& picture);

signals:
    void changed();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Task<> SendAsync(QString prompt, QString style);

    QString base64;
    bool transparentShown = false;
    qreal transparentAlpha = 0;
    Tween fade;
};

} // namespace vela
