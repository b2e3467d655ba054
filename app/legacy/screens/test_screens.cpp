/*
 * Runs the test screens for text-to-image and image-to-image requests, and a score counter. Each
 * Send starts a coroutine that shows the loading popup, awaits the backend and then keeps the
 * picture for its own layout or opens ResultImagePopup.
 */
#include "app/legacy/screens/test_screens.h"

#include "app/common/loading/loading_popup.h"
#include "app/image/share/picture_source.h"
#include "app/legacy/lobby/result_image_popup.h"
#include "framework/cloud/screens/info_popup.h"
#include "framework/core/util/texture_2d_ext.h"

namespace vela {
namespace {

constexpr auto kFailed = "There is an error! Please try again";

// Kept outside the tab, so the score does not belong to one tab instance. It starts at 10, and two
// AddScore calls make it 30.
struct State : Service<State> {
    int score = 10;
};

// Gives a null image when there is nothing to load, so callers need a single isNull check. Only
// the first output is used.
Task<QImage> FirstPicture(const StableAPIResult& answer) {
    // An answer without pictures is a failure of the screen, not a missing entry.
    if (!answer.data || answer.data->output.isEmpty())
        co_return QImage();
    co_return co_await GameService::GetTexture2Async(answer.data->output.front());
}

} // namespace

void TextToImage2::Send(const QString& inputField) {
    SendAsync(inputField);
}

Task<> TextToImage2::SendAsync(QString text) {
    LoadingPopup::Show();
    const ImageBasicResult answer = co_await GameService::Text2Image(text, {});
    LoadingPopup::Dismiss();
    if (!answer.data)
        co_return;
    image = Texture2DExt::CreateSprite(co_await PictureSource::Load(*answer.data));
    emit changed();
}

void TextToImageV2::Send(const QString& inputField, const QString& dropdown) {
    SendAsync(inputField, dropdown);
}

Task<> TextToImageV2::SendAsync(QString text, QString model) {
    LoadingPopup::Show();
    const StableAPIResult answer = co_await GameService::Text2ImgeV2(text, model);
    // Awaited before the loading popup goes, so that popup covers the download as well as the
    // request.
    const QImage picture = co_await FirstPicture(answer);
    LoadingPopup::Dismiss();
    if (picture.isNull()) {
        InfoPopup::Show(kFailed);
        co_return;
    }
    image = Texture2DExt::CreateSprite(picture);
    emit changed();
}

void Img2ImgV2::SetPicture(const QImage& picture) {
    uploadImg = picture;
    // The text is encoded once here, and SendAsync compares it with lastBase64 to recognise a
    // repeated picture.
    base64 = picture.isNull() ? QString()
                              : QString::fromLatin1(Texture2DExt::EncodeToPng(picture).toBase64());
    emit changed();
}

void Img2ImgV2::Send(const QString& inputField, const QString& dropdown) {
    SendAsync(inputField, dropdown);
}

Task<> Img2ImgV2::SendAsync(QString text, QString style) {
    if (base64.isEmpty()) {
        InfoPopup::Show("Please add image");
        co_return;
    }
    if (text.isEmpty()) {
        InfoPopup::Show("Please add text");
        co_return;
    }
    LoadingPopup::Show();
    // When the picture equals the last one sent and an init_image is known, that value goes out in
    // place of the encoded picture. While lastInitImage is empty, base64 itself is sent.
    const QString picture =
        base64 == lastBase64 && !lastInitImage.isEmpty() ? lastInitImage : base64;
    const StableAPIResult answer = co_await GameService::Img2ImgV2(picture, text, style);
    lastBase64 = base64;
    if (answer.data && !answer.data->meta.init_image.isEmpty())
        lastInitImage = answer.data->meta.init_image;
    const QImage result = co_await FirstPicture(answer);
    LoadingPopup::Dismiss();
    if (result.isNull()) {
        InfoPopup::Show(kFailed);
        co_return;
    }
    ResultImagePopup::Show(result);
}

int SocialLeaderboardTab::Score() const {
    return State::Ins().score;
}

void SocialLeaderboardTab::AddScore() {
    State::Ins().score += 10;
    emit changed();
}

} // namespace vela
