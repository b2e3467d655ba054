/*
 * Drives the floating speech bubble from the speech player's play and stop events. While enabled,
 * the view listens to those events; during a clip it works out the remaining time on frame updates
 * and hands it to the panel controller, which turns it into a text and a wave fill for QML. The
 * gesture component runs beside this: it follows the pointer, tells taps from drags, and asks the
 * controller whether either is allowed.
 */
#include "app/chat/speech/sound_bubble.h"

#include "app/chat/speech/ivra_speech_controller.h"

#include <cmath>

namespace vela {
namespace {

// The QPointer turns null when the view is destroyed, so Ins() then gives null and not a dangling
// pointer.
struct LiveView {
    QPointer<SoundBubbleView> view;
};

} // namespace

// Runs on creation and on each enable. It closes the panel but leaves `bubbleShown` alone.
void SoundBubbleController::Init() {
    isShowContainer = false;
    enableClick = true;
    enableDrag = true;
    emit changed();
}

void SoundBubbleController::OnButtonBubbleClicked() {
    isShowContainer = !isShowContainer;
    enableDrag = !isShowContainer;
    emit changed();
}

void SoundBubbleController::OnClickButtonStop() {
    IvraSpeechController::Ins().Stop();
}

void SoundBubbleController::ShowBubble() {
    bubbleShown = true;
    emit changed();
}

// Dragging is switched back on here because the panel may be closed by the end of a clip, without
// the tap that would otherwise restore it.
void SoundBubbleController::HideBubble() {
    isShowContainer = false;
    bubbleShown = false;
    enableDrag = true;
    emit changed();
}

void SoundBubbleController::SetTimeAndCountdown(float seconds) {
    textTime = FormatTime(static_cast<int>(std::nearbyint(static_cast<double>(seconds))));
    emit changed();
}

void SoundBubbleController::SetProgressWave(float percent) {
    // The wave shows what has played: with 3 of 12 seconds left, `percent` is 0.25 and the fill
    // 0.75.
    fillWave = 1 - percent;
    emit changed();
}

QString SoundBubbleController::FormatTime(int totalSeconds) {
    const auto twoDigits = [](int value) { return QString::number(value).rightJustified(2, '0'); };
    // 3725 seconds is 62 minutes and 5 seconds; 62 % 60 leaves 2, so the text is "02:05".
    return twoDigits(totalSeconds / 60 % 60) + ':' + twoDigits(totalSeconds % 60);
}

bool ButtonSoundBubble::ClickEnabled() const {
    // Read by property name because the member is private and has no getter. The name must match
    // the Q_PROPERTY: an unknown one would read as false and block every tap.
    return !controller || controller->property("enableClick").toBool();
}

bool ButtonSoundBubble::DragEnabled() const {
    return !controller || controller->EnableDrag();
}

QSizeF ButtonSoundBubble::Area() const {
    return parentItem() ? parentItem()->size() : QSizeF();
}

void ButtonSoundBubble::OnEnable() {
    MoveRight();
}

void ButtonSoundBubble::MoveRight() {
    const QSizeF area = Area();
    const qreal side = width();
    const qreal top = side;
    // At least `top`, because std::clamp needs its lower bound not to exceed the upper one, which
    // a very low area would break. In an area of 400 by 800 with a bubble 60 wide, y stays within
    // 60 to 680 and x becomes 340.
    const qreal bottom = std::max(top, area.height() - 2 * side);
    // A y of exactly 0 counts as not placed yet and starts at the top margin.
    SetPlace({area.width() - side, std::clamp(place.y() == 0 ? top : place.y(), top, bottom)},
             false);
}

void ButtonSoundBubble::OnPointerDown(QPointF point) {
    PosDown = point;
    // Keeping this offset lets the bubble follow the pointer without jumping its corner to it.
    grip = point - place;
    if (ClickEnabled() && DragEnabled()) {
        currentTimeHold = 0;
        isDrag = false;
        clickBubble = true;
        SetUpdating(true);
    }
}

void ButtonSoundBubble::OnFrame() {
    // Once a drag has moved the bubble or the pointer is up, the hold time no longer matters, so
    // the frame updates end.
    if (!clickBubble)
        return SetUpdating(false);
    if (currentTimeHold < baseTimeHold)
        currentTimeHold += Clock::Ins().RealDeltaTime();
    else
        isDrag = true;
}

void ButtonSoundBubble::OnDrag(QPointF point) {
    if (!ClickEnabled() || !isDrag || !DragEnabled())
        return;
    clickBubble = false;
    SetPlace(point - grip, true);
}

void ButtonSoundBubble::OnPointerUp(QPointF point) {
    PosUp = point;
    if (!ClickEnabled())
        return;
    clickBubble = false;
    // This must come before `isDrag` is cleared, as only a press that became a drag snaps back to
    // the edge.
    if (isDrag && DragEnabled())
        MoveRight();
    isDrag = false;
    // Distance alone decides: a long press that hardly moves still counts as a tap.
    if (QLineF(PosDown, PosUp).length() < baseDistanceDrag)
        emit clicked();
}

void ButtonSoundBubble::SetPlace(QPointF point, bool drag) {
    place = point;
    dragging = drag;
    emit placeChanged();
}

SoundBubbleView* SoundBubbleView::Ins() {
    const auto* live = Runtime::Current().Find<LiveView>();
    return live ? live->view.data() : nullptr;
}

void SoundBubbleView::OnCreate() {
    Runtime::Current().Get<LiveView>().view = this;
    if (Controller)
        Controller->HideBubble();
}

void SoundBubbleView::OnEnable() {
    IvraSpeechController& player = IvraSpeechController::Ins();
    player.onPlay.Add(this, &SoundBubbleView::PlayWithSeconds);
    player.onStop.Add(this, &SoundBubbleView::Stop);
}

void SoundBubbleView::OnDisable() {
    IvraSpeechController& player = IvraSpeechController::Ins();
    player.onPlay.Remove(this, &SoundBubbleView::PlayWithSeconds);
    player.onStop.Remove(this, &SoundBubbleView::Stop);
    SetUpdating(false);
}

void SoundBubbleView::SetActiveBubble(bool enable) {
    if (!Controller)
        return;
    if (enable)
        Controller->ShowBubble();
    else
        Controller->HideBubble();
}

// A clip that starts during another one simply restarts the countdown with its own length and
// start time.
void SoundBubbleView::PlayWithSeconds(float seconds) {
    SetActiveBubble(true);
    length = seconds;
    startedAt = Clock::Ins().RealTime();
    if (Controller) {
        Controller->SetTimeAndCountdown(seconds);
        Controller->SetProgressWave(1);
    }
    SetUpdating(true);
}

void SoundBubbleView::OnFrame() {
    const auto left =
        std::max(0.0f, length - static_cast<float>(Clock::Ins().RealTime() - startedAt));
    if (Controller) {
        // Rounded up, so that 3.2 seconds left reads 00:04 and 00:00 appears only at the end.
        Controller->SetTimeAndCountdown(std::ceil(left));
        // A clip of length zero would divide by zero; it shows a full wave instead.
        Controller->SetProgressWave(length > 0 ? left / length : 0);
    }
    // Only the countdown ends here. The bubble stays until the player's stop event calls Stop().
    if (left <= 0)
        SetUpdating(false);
}

void SoundBubbleView::Stop() {
    SetUpdating(false);
    SetActiveBubble(false);
}

} // namespace vela
