/*
 * Turns progress into a bar's fill and text, and shows the download of an app update. Both ways of
 * setting a bar end in Show(), at once or at each tween step; UIProgress uses the timed one, and
 * UIGameUpdateProgressor passes GameUpdator's reports to its progressor.
 */
#include "framework/ui/widgets/ui_progress.h"

#include "framework/core/device/game_updator.h"
#include "platform/engine/tween.h"

namespace zemko {

void UIProgressBar::SetPercent(float value) {
    percent = std::clamp(value, 0.f, 1.f);
    // Inverse at 0.3 fills 0.7 under the text "30%". The text gets the unclamped value: 1.2 reads
    // "120%".
    Show(inverse && percent > 0 ? 1 - percent : percent, value);
}

void UIProgressBar::SetPercent(float value, float duration, float delay,
                               std::function<void()> callback) {
    // The target is stored before the move, so a call for 0.5 during a move from 0.2 to 0.8 starts
    // at 0.8.
    const float start = std::exchange(percent, std::clamp(value, 0.f, 1.f));
    Tween::To(this, start, percent,
              {.duration = duration, .delay = delay, .onComplete = std::move(callback)},
              [this](float step) { Show(step, step); });
}

void UIProgressBar::Show(float newFill, float value) {
    fill = newFill;
    text = QString::number(std::lround(value * 100)) + '%';
    emit changed();
}

void UIProgress::SetProgress(qint64 progress, qint64 require, float duration) {
    SetText(QString("%1 / %2").arg(progress).arg(require));
    if (progressBar)
        progressBar->SetPercent(require > 0 ? float(progress) / float(require) : 0, duration);
}

void UIGameUpdateProgressor::OnFirstFrame() {
    // OnUpdateProgress() uses the progressor without checking it.
    if (!progressor)
        throw Error("A UIGameUpdateProgressor needs a progressor");
    OnUpdateProgress({});
    GameUpdator::OnUpdateProgress().Add(this, &UIGameUpdateProgressor::OnUpdateProgress);
    // The last report of a download that succeeds still says that it is running.
    GameUpdator::OnUpdateCompleted().Add(this, &UIGameUpdateProgressor::OnUpdateProgress);
}

void UIGameUpdateProgressor::OnUpdateProgress(const AppUpdateRequest& request) {
    for (QQuickItem* target : progressor->ProgressTargets())
        target->setVisible(request.status == AppUpdateStatus::Downloading);
    progressor->SetProgress(request.downloadProgress);
}

} // namespace zemko
