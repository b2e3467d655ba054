#include "platform/engine/scene/panel.h"

#include "platform/engine/scene/covers.h"
#include "platform/engine/scene/popups.h"
#include "platform/engine/scene/stage.h"

namespace zemko {
namespace {

/// Items are made and destroyed on the main thread only.
std::vector<Panel*>& Existing() {
    static std::vector<Panel*> panels;
    return panels;
}

template <class T>
T* FindPanel(const QString& name) {
    const std::vector<T*> panels = FindInTree<T>(Stage::Ins().Root());
    const auto found = std::ranges::find(panels, name, &Panel::name);
    return found == panels.end() ? nullptr : *found;
}

} // namespace

Panel::Panel() {
    setAcceptedMouseButtons(Qt::AllButtons);
    Existing().push_back(this);
}

Panel::~Panel() {
    std::erase(Existing(), this);
}

const std::vector<Panel*>& Panel::All() {
    return Existing();
}

void Panel::AnimateIn(bool instant) {
    if (IsOpen())
        return;
    phase = Phase::Showing;
    motion.Kill();
    Guarded([this] { BeforeShowing(); });
    setVisible(true);
    if (window() && modal)
        Popups::Ins().KeepFocusIn(window());
    Guarded(Covers::Ins().changed);
    Guarded(showStarted);
    if (phase != Phase::Showing)
        return;
    MoveTo(1, instant ? 0 : showDuration, [this] {
        phase = Phase::Shown;
        Guarded(showFinished);
    });
}

void Panel::AnimateOut(bool instant) {
    if (!IsOpen())
        return;
    phase = Phase::Hiding;
    motion.Kill();
    Guarded(hideStarted);
    if (phase == Phase::Hiding)
        MoveTo(0, instant ? 0 : hideDuration, [this] { FinishHiding(); });
}

void Panel::FinishHiding() {
    phase = Phase::Hidden;
    Guarded(hideFinished);
    if (phase != Phase::Hidden)
        return;
    AfterHidden();
    Guarded(Covers::Ins().changed);
}

void Panel::MoveTo(qreal target, qreal duration, std::function<void()> arrive) {
    motion.Kill();
    motion = Tween::To(this, openness, target,
                       {.duration = duration,
                        .ease = QEasingCurve::OutCubic,
                        .base = TimeBase::Real,
                        .onComplete = std::move(arrive)},
                       [this](qreal value) {
                           openness = value;
                           emit opennessChanged();
                       });
}

UIView::UIView() {
    setVisible(false);
}

UIView* UIView::Find(const QString& name) {
    return FindPanel<UIView>(name);
}

void UIView::componentComplete() {
    Panel::componentComplete();
    if (shownAtStart)
        AnimateIn(true);
}

UIDrawer::UIDrawer() {
    setVisible(false);
}

UIDrawer* UIDrawer::Find(const QString& name) {
    return FindPanel<UIDrawer>(name);
}

} // namespace zemko
