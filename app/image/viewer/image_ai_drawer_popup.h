#pragma once

#include "app/backend/namespace.h"
#include "framework/ui/screens/base_popup.h"

#include <QImage>
#include <QVariantList>

namespace vela {

enum class ImageAiDrawerState { History, Generate, ImageToImage };

/// What the result viewer shows, and what its two buttons do.
struct ImageAIDrawerData {
    QString Prompt;
    ImageAiDrawerState State = ImageAiDrawerState::History;
    std::vector<QImage> sprites;
    /// The uploaded picture of an image-to-image job, faded out over the result.
    QImage spriteOrigin;
    /// Runs after the viewer has closed.
    std::function<void()> actionchangePicture;
    /// Runs before it closes.
    std::function<void()> actionOnHide;
};

/// The result viewer: one or more pictures as pages, with share, save, full screen, another
/// picture and close. One at a time; a request while one is open is dropped, and a request without
/// pictures opens nothing.
class ImageAIDrawerPopup : public zemko::BasePopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList pictures READ Pictures NOTIFY changed)
    Q_PROPERTY(int page READ Page WRITE SetPage NOTIFY pageChanged)
    Q_PROPERTY(QString pageText READ PageText NOTIFY pageChanged)
    Q_PROPERTY(QImage current READ Current NOTIFY pageChanged)
    Q_PROPERTY(QImage origin READ Origin NOTIFY changed)
    Q_PROPERTY(bool hasOrigin READ HasOrigin NOTIFY changed)
    /// Rises from 0 to 1 while the uploaded picture fades out; 1 without one.
    Q_PROPERTY(qreal reveal MEMBER reveal NOTIFY revealChanged)
    Q_PROPERTY(bool changeVisible READ ChangeVisible NOTIFY changed)

public:
    static constexpr auto kName = "Image";
    static constexpr double kRevealDelay = 1;
    static constexpr double kRevealDuration = 3;

    /// None when one is open, or when `data` has no pictures.
    static ImageAIDrawerPopup* Show(ImageAIDrawerData data);
    static void Dismiss();
    static ImageAIDrawerPopup* Ins();

    Q_INVOKABLE void OnclickChange();
    Q_INVOKABLE void OnClickClose();
    Q_INVOKABLE void OnClick(bool left) { SetPage(page + (left ? -1 : 1)); }
    Q_INVOKABLE void OpenFullScreen();

    QVariantList Pictures() const;
    int Page() const { return page; }
    void SetPage(int index);
    QString PageText() const;
    QImage Current() const;
    QImage Origin() const { return data.spriteOrigin; }
    bool HasOrigin() const { return !data.spriteOrigin.isNull(); }
    bool ChangeVisible() const { return bool(data.actionchangePicture); }

signals:
    void changed();
    void pageChanged();
    void revealChanged();

private:
    void SetParams(const ScreenParams& params) override;
    void OnShow() override;
    /// The picture tutorial goes on to its next step once a result is on screen.
    void OnShowDone() override;
    /// The close button and the back key leave the same way.
    void OnCloseRequested() override { OnClickClose(); }
    void LoadAnimImage();

    ImageAIDrawerData data;
    int page = 0;
    qreal reveal = 1;
};

/// One picture over the whole window, to zoom with a pinch or the wheel.
class ImageFullScenesPopup : public zemko::BasePopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage picture MEMBER picture NOTIFY changed)

public:
    static constexpr auto kName = "ImageFullScenes";

    /// None while one is open.
    static ImageFullScenesPopup* Show(const QImage& picture);
    static void Dismiss();
    static ImageFullScenesPopup* Ins();

signals:
    void changed();

private:
    void SetParams(const ScreenParams& params) override;
    void OnShow() override;
    void OnHide() override;

    QImage picture;
};

} // namespace vela
