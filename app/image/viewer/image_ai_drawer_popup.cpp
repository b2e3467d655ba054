/*
 * Shows generated pictures in a paged viewer, and one picture at a time over the full window. Show
 * hands the data to the popup system, SetParams takes it out again, and OnShow then starts the
 * fade and the ads. The viewer's buttons run callbacks that came with the data, so it knows
 * nothing of the screen that opened it. Full screen takes the page now shown and opens as a second
 * popup.
 */
#include "app/image/viewer/image_ai_drawer_popup.h"

#include "app/backend/manager/game_manager.h"
#include "app/common/tutorial/tutorial_controller.h"
#include "framework/data/records/user_tutorial.h"
#include "framework/ui/tutorial/tutorial_manager.h"
#include "platform/engine/scene/property.h"
#include "platform/engine/tween.h"

namespace vela {
namespace {

// Gives null both when no popup of that name is open and when the open one is of another type.
template <class T>
T* OpenOne(const char* name) {
    return qobject_cast<T*>(Popups::Ins().FindOpen(name));
}

} // namespace

ImageAIDrawerPopup* ImageAIDrawerPopup::Show(ImageAIDrawerData data) {
    if (Ins() || data.sprites.empty())
        return nullptr;
    return ShowWithParamsAndMethod<ImageAIDrawerPopup>(kName, PopupShowMethod::NO_QUEUE,
                                                       {std::move(data)});
}

void ImageAIDrawerPopup::Dismiss() {
    if (ImageAIDrawerPopup* open = Ins())
        open->Hide();
}

ImageAIDrawerPopup* ImageAIDrawerPopup::Ins() {
    return OpenOne<ImageAIDrawerPopup>(kName);
}

void ImageAIDrawerPopup::SetParams(const ScreenParams& params) {
    data = params.at(0).As<ImageAIDrawerData>();
    // The page has to start inside the new set of pictures. With an uploaded picture `reveal`
    // starts at 0, and LoadAnimImage raises it later.
    page = 0;
    reveal = data.spriteOrigin.isNull() ? 1 : 0;
    // A tutorial waits for this popup, and must not lose it.
    if (TutorialManager::Ins().IsTutorialPlaying())
        SetProperty(this, dismissible, false, &ImageAIDrawerPopup::dismissibleChanged);
    emit changed();
    emit pageChanged();
    emit revealChanged();
}

void ImageAIDrawerPopup::OnShow() {
    BasePopup::OnShow();
    if (!data.spriteOrigin.isNull())
        LoadAnimImage();
    GameManager::Ins().ShowGrating();
    GameManager::Ins().ShowInterAds(true, 0.5f);
}

void ImageAIDrawerPopup::OnShowDone() {
    BasePopup::OnShowDone();
    // The controller or the trigger may be missing, and a tutorial that was already played must
    // not be moved on.
    const TutorialController* tutorials = TutorialController::Existing();
    const UITutorialTrigger* trigger =
        tutorials ? tutorials->GetTutorialTrigger(TutorialTrigger::TextToImage) : nullptr;
    if (trigger && !UserTutorial::Ins().IsTutorialPlayed(trigger->tutorialId))
        TutorialManager::Ins().ProcessNextStep(trigger->tutorialId);
}

// The upload stays fully visible for 1 s and then fades for 3 s, so the result stands alone about
// 4 s after showing.
void ImageAIDrawerPopup::LoadAnimImage() {
    Clock::Ins().After(this, kRevealDelay, TimeBase::Real, [this] {
        Tween::To(this, 0.0, 1.0, {.duration = kRevealDuration, .base = TimeBase::Real},
                  [this](qreal value) {
                      SetProperty(this, reveal, value, &ImageAIDrawerPopup::revealChanged);
                  });
    });
}

void ImageAIDrawerPopup::OnclickChange() {
    // Copied first, so that the call after Hide does not depend on the popup's own data.
    const auto action = data.actionchangePicture;
    Hide();
    if (action)
        Guarded(action);
}

// Here the callback runs while the popup is still open, the reverse of OnclickChange, which does
// not run `actionOnHide` at all.
void ImageAIDrawerPopup::OnClickClose() {
    if (data.actionOnHide)
        Guarded(data.actionOnHide);
    Hide();
}

void ImageAIDrawerPopup::OpenFullScreen() {
    ImageFullScenesPopup::Show(Current());
}

QVariantList ImageAIDrawerPopup::Pictures() const {
    QVariantList pictures;
    for (const QImage& picture : data.sprites)
        pictures.append(picture);
    return pictures;
}

// Out-of-range pages are ignored, which lets OnClick step blindly: left from page 0 asks for -1
// and stays where it is.
void ImageAIDrawerPopup::SetPage(int index) {
    if (index < 0 || index >= std::ssize(data.sprites) || index == page)
        return;
    page = index;
    emit pageChanged();
}

QString ImageAIDrawerPopup::PageText() const {
    return QString("%1/%2").arg(page + 1).arg(data.sprites.size());
}

// Without pictures this is a null image, for which ImageFullScenesPopup::Show opens nothing.
QImage ImageAIDrawerPopup::Current() const {
    return page < std::ssize(data.sprites) ? data.sprites[page] : QImage();
}

ImageFullScenesPopup* ImageFullScenesPopup::Show(const QImage& picture) {
    if (Ins() || picture.isNull())
        return nullptr;
    return ShowWithParamsAndMethod<ImageFullScenesPopup>(kName, PopupShowMethod::NO_QUEUE,
                                                         {picture});
}

void ImageFullScenesPopup::Dismiss() {
    if (ImageFullScenesPopup* open = Ins())
        open->Hide();
}

ImageFullScenesPopup* ImageFullScenesPopup::Ins() {
    return OpenOne<ImageFullScenesPopup>(kName);
}

void ImageFullScenesPopup::SetParams(const ScreenParams& params) {
    picture = params.at(0).As<QImage>();
    emit changed();
}

// The ads are hidden before the picture appears and come back in OnHide after the base class has
// finished, so the two calls must stay paired.
void ImageFullScenesPopup::OnShow() {
    GameManager::Ins().SetCurrAdsVisible(false);
    BasePopup::OnShow();
}

void ImageFullScenesPopup::OnHide() {
    BasePopup::OnHide();
    GameManager::Ins().SetCurrAdsVisible(true);
}

} // namespace vela
