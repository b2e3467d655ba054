/*
 * Turns a chosen file into a picture of one of the fixed upload sizes and hands it to the layout
 * and to listeners. A worker opens, decodes, crops twice and scales the picture; the component
 * then shows it and raises the event. `loading` holds the read in progress, and a new load cancels
 * it before starting its own. The sizing steps work out rectangles from sizes alone, and pixels
 * are touched only when a rectangle is cut or the result is scaled.
 */
#include "app/common/pictures/upload_image.h"

#include "app/common/dialogs/mini_notification_popup.h"
#include "framework/core/util/texture_2d_ext.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/engine/background.h"
#include "platform/ports/device/image_gallery.h"

#include <QFile>
#include <QImageReader>

#include <cmath>

namespace vela {
namespace {

constexpr int kMaxSide = 1024;
constexpr int kStep = 64;
constexpr float kNoticeTime = 2;

/// Rounds half to even, on the value widened to double.
int Round(float value) {
    return static_cast<int>(std::nearbyint(static_cast<double>(value)));
}

QImage Crop(const QImage& picture, const QRect& block) {
    return picture.copy(block);
}

// Load() tells only Read from the rest, so the other two outcomes end alike for the user.
enum class Outcome { Read, Unreadable, TooLarge };

struct Decoded {
    Outcome outcome = Outcome::Unreadable;
    QImage picture;
};

/// Blocks: for a worker thread.
Decoded ReadAndNormalise(const QString& path) {
    // Only a file, and not one larger than a photo's: a FIFO that the user picked would hold
    // the worker until a writer came.
    QFile file;
    try {
        Files::OpenChosen(file, path, Files::kMostPictureBytes);
    } catch (const Error&) {
        // A default Decoded is Unreadable with a null picture, so a refused file needs no
        // exception beyond this point.
        return {};
    }
    QImageReader reader(&file);
    // The name does not matter here, which IELoadImage() needs, as it accepts a file of any name.
    reader.setDecideFormatFromContent(true);
    // Turns the picture by its stored orientation, so that the crops below work on the upright
    // shape.
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // The size is asked for before the pixels are decoded. One factor is widened first, since
    // 50000 by 50000 would overflow a 32-bit product. A format that gives no size skips this test.
    if (size.isValid() && qint64(size.width()) * size.height() > UploadImageV2::kMaxPixels)
        return {Outcome::TooLarge, {}};
    const QImage read = reader.read();
    if (read.isNull()) {
        Log::Info(QString("Cannot read the picture %1: %2").arg(path, reader.errorString()));
        return {};
    }
    return {Outcome::Read, UploadSizing::Normalise(IvraUtilities::CloneTexture2D(read))};
}

} // namespace

int UploadSizing::GetMaxSize(int number, int divisor) {
    // Integer division drops the remainder: 1000 with a step of 64 gives 15 steps, so 960.
    return number / divisor * divisor;
}

QSize UploadSizing::TargetSize(QSize source) {
    const int w = source.width();
    const int h = source.height();
    int width = GetMaxSize(w, kStep);
    int height = GetMaxSize(h, kStep);
    // The longer side becomes 1024 and the other follows the ratio, then is floored: 1500 by 1000
    // gives 1024 by 683, and so 1024 by 640. A large square takes the second branch and comes out
    // as 1024 by 1024.
    if (w > kMaxSide || h > kMaxSide) {
        const float ratio = static_cast<float>(w) / static_cast<float>(h);
        if (ratio > 1) {
            width = kMaxSide;
            height = GetMaxSize(Round(kMaxSide / ratio), kStep);
        } else {
            width = GetMaxSize(Round(ratio * kMaxSide), kStep);
            height = kMaxSide;
        }
    }
    // A small or very long picture would floor a side to 0, and the aspect would divide by it.
    return {std::max(width, kStep), std::max(height, kStep)};
}

QRect UploadSizing::CropRectBySize(QSize source, QSize target) {
    const int w = source.width();
    const int h = source.height();
    const float aspect = static_cast<float>(target.width()) / static_cast<float>(target.height());
    const float own = static_cast<float>(w) / static_cast<float>(h);
    if (own > aspect) {
        // The clamp keeps rounding from giving an empty block or one beyond the source. It needs a
        // source of at least one pixel each way; Normalise() sees to that by turning null pictures
        // away.
        const int width = std::clamp(Round(aspect * static_cast<float>(h)), 1, w);
        return {(w - width) / 2, 0, width, h};
    }
    const int height = std::clamp(Round(static_cast<float>(w) / aspect), 1, h);
    // Counted from the bottom, as the block's place is given in rows of a picture stored
    // bottom-up; an odd margin leaves the extra row at the top.
    const int fromBottom = (h - height) / 2;
    return {0, h - height - fromBottom, w, height};
}

QRect UploadSizing::CropRectByRatio(QSize source, int ratioWidth, int ratioHeight) {
    const int w = source.width();
    const int h = source.height();
    if (ratioWidth == ratioHeight) {
        const int side = std::min(w, h);
        return CropRectBySize(source, {side, side});
    }
    const auto rw = static_cast<float>(ratioWidth);
    const auto rh = static_cast<float>(ratioHeight);
    // Tries the full height first and falls back to the full width when that block is not narrower
    // than the source. For 1920 by 1080 at 7:4 the width is 1890, which fits, so the height stays
    // 1080.
    float width = rw * static_cast<float>(h) / rh;
    float height = 0;
    if (width < static_cast<float>(w)) {
        height = width * rh / rw;
    } else {
        height = rh * static_cast<float>(w) / rw;
        width = height * rw / rh;
    }
    // Only the aspect of this size is used next, and a side of 0 would make that a division by
    // zero.
    const auto floored = [](float side) { return std::max(1, static_cast<int>(std::floor(side))); };
    return CropRectBySize(source, {floored(width), floored(height)});
}

QImage UploadSizing::Normalise(const QImage& picture) {
    if (picture.isNull())
        return {};
    const QSize target = TargetSize(picture.size());
    const QImage first = Crop(picture, CropRectBySize(picture.size(), target));
    // The ratio is chosen from the target's shape, not the source's. A source of 1920 by 1080 has
    // the target 1024 by 576, nearest to 7:4; the second crop keeps 1890 by 1080, which is scaled
    // to 896 by 512.
    const auto [width, height, ratioWidth, ratioHeight] = IvraUtilities::kRatioTable.at(
        static_cast<std::size_t>(IvraUtilities::NearestRatio(target.width(), target.height())));
    const QImage second = Crop(first, CropRectByRatio(first.size(), ratioWidth, ratioHeight));
    // The crops have already brought the shape to the ratio within rounding, so ignoring the
    // aspect here distorts next to nothing and gives exactly the table's size.
    return second.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void UploadImageV2::OnButtonSelectImageClicked() {
    Pick();
}

Task<> UploadImageV2::Pick() {
    const std::optional<QString> path =
        co_await ImageGallery::Ins().PickImage(qtTrId("TXT_UPLOAD_SELECT"), "image/*");
    if (!path)
        co_return Raise({}, {});
    // Stored before the read, so a file that fails stays as the path and OnEnable() tries it
    // again.
    SetPath(*path);
    LoadImage(*path);
}

void UploadImageV2::LoadImage(const QString& path) {
    if (path.isEmpty())
        return;
    loading.Cancel();
    if (!CheckFileExtension(path)) {
        MiniNotificationPopup::Show(kNoticeTime, qtTrId("TXT_UPLOAD_UNSUPPORTED"));
        return;
    }
    loading = Load(path, true);
    emit loadingChanged();
}

void UploadImageV2::IELoadImage(const QString& path) {
    if (path.isEmpty())
        return;
    loading.Cancel();
    loading = Load(path, false);
    emit loadingChanged();
}

// `path` is taken by value because the coroutine uses it after the wait, when a caller's reference
// might be gone.
Task<> UploadImageV2::Load(QString path, bool notify) {
    const Decoded decoded = co_await RunInBackground([path] { return ReadAndNormalise(path); });
    // Cleared before the picture and the event go out, so a load that a handler starts is not
    // wiped here.
    loading = {};
    emit loadingChanged();
    if (decoded.outcome != Outcome::Read) {
        // Its name passed: what failed is the reading, not the extension.
        if (notify)
            MiniNotificationPopup::Show(kNoticeTime, qtTrId("TXT_UPLOAD_UNREADABLE"));
        // Show() is not called, so the earlier picture stays on screen.
        co_return Raise(path, {});
    }
    // Shown first, so handlers of the event already find the new picture in Picture().
    Show(decoded.picture);
    Raise(path, decoded.picture);
}

void UploadImageV2::LoadImage(const QImage& sprite) {
    // Also clears the path; otherwise OnEnable() would load the old file over this picture.
    SetDefaultAvatar();
    Show(sprite);
}

void UploadImageV2::SetDefaultAvatar() {
    loading.Cancel();
    Show({});
    SetPath({});
}

bool UploadImageV2::CheckFileExtension(const QString& path) {
    static const QRegularExpression pictures(R"(.+\.(jpg|png|jpeg|heic|heif)$)",
                                             QRegularExpression::CaseInsensitiveOption);
    return pictures.match(path.toLower()).hasMatch();
}

void UploadImageV2::Show(const QImage& sprite) {
    picture = sprite;
    emit pictureChanged();
}

void UploadImageV2::SetPath(const QString& path) {
    // std::exchange() returns the old path, so the signal goes out only on a real change.
    if (std::exchange(localImagePath, path) != path)
        emit localImagePathChanged();
}

void UploadImageV2::Raise(const QString& path, const QImage& sprite) {
    onLoadLocalImage(path, sprite);
    emit loadedLocalImage(path, sprite);
}

QString UploadImage::AvatarPath() {
    // The folder once followed the data folder's name without a separator, and so lay beside it.
    return Runtime::Current().DataPath(QString(kAvatarFolder) + '/' + kAvatarFile);
}

Task<> UploadImage::Read() {
    const QImage read = co_await RunInBackground([path = AvatarPath()] {
        // Only the user's own file, which waits on nothing.
        return Files::Exists(path) ? Texture2DExt::ReadPicture(path) : QImage();
    });
    // A missing or unreadable file leaves the picture from an earlier showing in place.
    if (read.isNull())
        co_return;
    picture = read;
    emit pictureChanged();
}

} // namespace vela
