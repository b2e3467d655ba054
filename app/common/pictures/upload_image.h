#pragma once

#include "app/backend/namespace.h"
#include "app/common/pictures/ivra_utilities.h"
#include "platform/base/event.h"
#include "platform/engine/scene/component.h"

#include <QImage>

namespace vela {

/// The steps that turn a picture of any size into one of the upload sizes. Each crop keeps the
/// centre, and no side of a target or a crop is ever below 64 or 1 pixels respectively.
namespace UploadSizing {
/// Floors to a multiple of `divisor`.
int GetMaxSize(int number, int divisor);
/// The shape that the first crop takes: within 1024 on each side, in steps of 64.
QSize TargetSize(QSize source);
/// The centred block of the aspect `target` at the source's own resolution.
QRect CropRectBySize(QSize source, QSize target);
/// The same for a ratio of the table.
QRect CropRectByRatio(QSize source, int ratioWidth, int ratioHeight);
/// The picture in the upload size whose shape is nearest to its own.
QImage Normalise(const QImage& picture);
} // namespace UploadSizing

/// A picture that the user picks from the gallery, in an upload size. It shows the default picture
/// until one is picked; its layout shows `picture` and calls OnButtonSelectImageClicked().
///
/// A picture is read by its content, turned upright and resized off the main thread. Each pick
/// ends by raising `onLoadLocalImage`: with the path and the picture, with the path and a null
/// picture when it cannot be read, and with "" when the user cancels.
class UploadImageV2 : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage picture READ Picture NOTIFY pictureChanged)
    Q_PROPERTY(bool hasPicture READ HasPicture NOTIFY pictureChanged)
    /// Shown while no picture is chosen.
    Q_PROPERTY(QUrl defaultAvatar MEMBER defaultAvatar NOTIFY defaultAvatarChanged)
    Q_PROPERTY(QString localImagePath READ LocalImagePath NOTIFY localImagePathChanged)
    Q_PROPERTY(bool loading READ Loading NOTIFY loadingChanged)

public:
    /// Pictures with more pixels than this are refused before they are decoded; it keeps within
    /// the 256 MB that the picture reader allows itself.
    static constexpr qint64 kMaxPixels = 60'000'000;

    const QImage& Picture() const { return picture; }
    bool HasPicture() const { return !picture.isNull(); }
    const QString& LocalImagePath() const { return localImagePath; }
    bool Loading() const { return loading.IsRunning(); }

    Q_INVOKABLE void OnButtonSelectImageClicked();
    /// Reads, resizes and shows the file, then raises the event.
    void LoadImage(const QString& path);
    /// As LoadImage(), but for a file of any name, and without a notice when it cannot be read.
    void IELoadImage(const QString& path);
    /// Shows this picture as it is, in place of any picked file. Raises no event.
    void LoadImage(const QImage& sprite);
    Q_INVOKABLE void SetDefaultAvatar();

    static bool CheckFileExtension(const QString& path);

    Event<const QString&, const QImage&> onLoadLocalImage;

signals:
    void pictureChanged();
    void defaultAvatarChanged();
    void localImagePathChanged();
    void loadingChanged();
    /// The same as the event, for layouts.
    void loadedLocalImage(const QString& path, const QImage& sprite);

protected:
    void OnEnable() override { LoadImage(localImagePath); }

private:
    Task<> Pick();
    Task<> Load(QString path, bool notify);
    void Show(const QImage& sprite);
    void SetPath(const QString& path);
    void Raise(const QString& path, const QImage& sprite);

    QImage picture;
    QUrl defaultAvatar;
    QString localImagePath;
    Task<> loading;
};

/// The earlier avatar widget. Each time it is shown it reads the picture that the user kept as
/// "AvataUser.png" in the avatar folder; its button does nothing.
class UploadImage : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage picture READ Picture NOTIFY pictureChanged)
    Q_PROPERTY(bool hasPicture READ HasPicture NOTIFY pictureChanged)

public:
    /// Under the data folder.
    /// Where the user's picture is kept in the data folder, and its name.
    static constexpr auto kAvatarFolder = "Game/Sprites/Avata";
    static constexpr auto kAvatarFile = "AvataUser.png";
    static QString AvatarPath();

    const QImage& Picture() const { return picture; }
    bool HasPicture() const { return !picture.isNull(); }
    Q_INVOKABLE void LoadImage() {}

signals:
    void pictureChanged();

protected:
    void OnEnable() override { Read(); }

private:
    Task<> Read();

    QImage picture;
};

/// An empty component that earlier picture screens carried.
class UIImageToImage : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace vela
