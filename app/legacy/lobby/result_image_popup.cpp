/*
 * Turns a prompt, a style and a picture into a generated image and shows it in a popup. The lobby
 * keeps the picture as base64 text until Send, then awaits the backend and the download, and
 * passes the image to ResultImagePopup::Show. The popup registers itself in the shared State while
 * it is on screen, which is how the static methods find it.
 */
#include "app/legacy/lobby/result_image_popup.h"

#include "app/backend/client/game_service.h"
#include "app/common/loading/loading_popup.h"
#include "app/image/share/picture_source.h"
#include "framework/cloud/screens/info_popup.h"
#include "framework/core/util/texture_2d_ext.h"
#include "platform/engine/scene/stage.h"

namespace vela {
namespace {

constexpr double kFadeSeconds = 0.5;

// The QPointer becomes null by itself when the popup is destroyed, so Ins() gives no dangling
// pointer even if OnHide did not run.
struct State : Service<State> {
    QPointer<ResultImagePopup> shown;
    Event<bool> onChangeTagNotLobby;
};

} // namespace

ResultImagePopup* ResultImagePopup::Ins() {
    return State::Ins().shown;
}

void ResultImagePopup::Show(const QImage& texture) {
    if (Ins())
        return;
    ShowWithParamsAndMethod(kName, PopupShowMethod::NO_QUEUE, {texture});
}

void ResultImagePopup::Dismiss() {
    if (ResultImagePopup* popup = Ins())
        popup->Hide();
}

void ResultImagePopup::SetParams(const ScreenParams& params) {
    BasePopup::SetParams(params);
    // Show passes the picture as the first parameter. With an empty list the earlier picture
    // stays.
    if (!params.empty())
        resultImge = Texture2DExt::CreateSprite(params[0].As<QImage>());
    emit changed();
}

void ResultImagePopup::OnShow() {
    BasePopup::OnShow();
    State::Ins().shown = this;
}

void ResultImagePopup::OnHide() {
    // Clears the entry only if it is this popup's own, so a late OnHide does not unregister
    // another popup that has been shown since.
    if (State::Ins().shown == this)
        State::Ins().shown = nullptr;
    BasePopup::OnHide();
}

Event<bool>& LobbyManager::OnChangeTagNotLobby() {
    return State::Ins().onChangeTagNotLobby;
}

void LobbyManager::OnCreate() {
    // The lobby's handler of the tag change has nothing to do.
    OnChangeTagNotLobby().Add(this, [](bool) {});
    transparentAlpha = transparentFadePercent;
    emit changed();
}

void LobbyManager::OnEnable() {
    transparentShown = false;
    emit changed();
}

void LobbyManager::ShowTransparent() {
    // Starts from 0 because OnCreate leaves the alpha at its full 0.8. At progress 0.5 the tween
    // gives 0.8 * 0.5 = 0.4.
    transparentAlpha = 0;
    transparentShown = true;
    emit changed();
    fade = Tween::Start(this, {.duration = kFadeSeconds}, [this](double progress) {
        transparentAlpha = transparentFadePercent * progress;
        emit changed();
    });
}

void LobbyManager::HideTransparent() {
    // The starting alpha is captured once, so a fade-in cut short at 0.4 fades out from 0.4.
    // Reading the member in the callback would multiply values already reduced.
    const qreal from = transparentAlpha;
    fade = Tween::Start(this, {.duration = kFadeSeconds}, [this, from](double progress) {
        transparentAlpha = from * (1 - progress);
        emit changed();
    });
    transparentShown = false;
    emit changed();
}

void LobbyManager::ShowSetting() {
    Guarded([] { BasePopup::Show("Setting", PopupShowMethod::NO_QUEUE); });
}

void LobbyManager::SetPicture(const QImage& picture) {
    // A null picture empties the text, which makes SendAsync ask for an image again.
    base64 = picture.isNull() ? QString()
                              : QString::fromLatin1(Texture2DExt::EncodeToPng(picture).toBase64());
    emit changed();
}

void LobbyManager::Send(const QString& prompt, const QString& style) {
    SendAsync(prompt, style);
}

// Takes its strings by value because Send does not await the task, and the arguments it got by
// reference may be gone when the coroutine resumes.
Task<> LobbyManager::SendAsync(QString prompt, QString style) {
    if (base64.isEmpty()) {
        InfoPopup::Show("Please add image");
        co_return;
    }
    if (prompt.isEmpty()) {
        InfoPopup::Show("Please add text");
        co_return;
    }
    // Shown only after both checks, so their early returns leave no loading popup behind.
    LoadingPopup::Show();
    const ImageBasicResult answer = co_await GameService::Img2Img(prompt, base64, style, 1);
    LoadingPopup::Dismiss();
    // An answer without data becomes a null image, so a refused request and a picture that loads
    // as null share the branch below.
    const QImage texture = answer.data ? co_await PictureSource::Load(*answer.data) : QImage();
    // The prototype never handled a failure; a notice says what happened.
    if (texture.isNull()) {
        InfoPopup::Show(answer.err.isEmpty() ? "There is an error! Please try again" : answer.err);
        co_return;
    }
    ResultImagePopup::Show(texture);
}

} // namespace vela
