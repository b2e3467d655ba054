/*
 * Drives the visible parts of the earlier game's screens: effects that follow broker events, a
 * presenter who fades and stretches in and out, and a row of shovel icons. The presenter's tweens
 * write plain properties and emit changed, from which the layout redraws.
 */
#include "app/legacy/screens/earlier_game_views.h"

namespace vela {

void FXGroup::OnEnable() {
    for (const auto& [scope, handler] : kScopes)
        GameBroker::Subscribe(scope, this, handler, false);
}

// Walks the same kScopes table as OnEnable, so an event added there is both subscribed and
// unsubscribed.
void FXGroup::OnDisable() {
    for (const auto& [scope, handler] : kScopes)
        GameBroker::Unsubscribe(scope, this, handler);
}

// Hides both effects because the exit event does not say whether the attack succeeded.
void FXGroup::OnExitAttack(GameManager&) {
    Show(fxAttackSuccess, false);
    Show(fxAttackFail, false);
}

// An effect that the layout did not assign is null and is skipped.
void FXGroup::Show(QQuickItem* effect, bool shown) {
    if (effect)
        effect->setVisible(shown);
}

void MC::Show(std::function<void()> done) {
    // A presenter already visible skips this delayed reveal, but the tweens below start again.
    if (!isVisible()) {
        setVisible(true);
        Clock::Ins().After(this, 0.1, TimeBase::Game, [this] {
            if (mcGroup)
                mcGroup->setVisible(true);
        });
    }
    panelScaleX = 1;
    fade = Tween::Start(this, {.duration = 0.2}, [this](double progress) {
        panelOpacity = progress;
        emit changed();
    });
    // The callback hangs on the longer tween, so it runs after 0.5 seconds and not when the
    // 0.2-second fade ends.
    stretch = Tween::Start(this, {.duration = 0.5, .onComplete = std::move(done)},
                           [this](double progress) {
                               panelScaleX = progress;
                               emit changed();
                           });
    mcSpeakText.clear();
    emit changed();
}

void MC::Hide() {
    setVisible(false);
    const qreal from = panelOpacity;
    fade = Tween::Start(this, {.duration = 0.1}, [this, from](double progress) {
        panelOpacity = from * (1 - progress);
        emit changed();
    });
    stretch = Tween::Start(this, {.duration = 0.2}, [this](double progress) {
        panelScaleX = 1 - progress;
        emit changed();
    });
    mcSpeakText.clear();
    emit changed();
}

void MC::Talk(const QString& text, double) {
    textFade.Kill();
    textOpacity = 1;
    mcSpeakText = text;
    emit changed();
}

void ShovelCollectionPanel::RefeshShovelCollected(int collected) {
    setVisible(false);
    if (collected <= 0)
        return;
    setVisible(true);
    // With five icons and collected = 2, indices 0 and 1 are shown. A count above the number of
    // icons shows them all.
    for (qsizetype index = 0; index < shovelIcon.size(); ++index)
        shovelIcon[index]->setVisible(index < collected);
}

} // namespace vela
