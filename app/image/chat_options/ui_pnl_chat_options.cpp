/*
 * Drives the mode drop-down by chaining two short tweens, one for each axis, with isAnimPlaying
 * barring a second animation until the chain ends. QML reads the scales and the open flag through
 * one shared signal, so that signal has to follow a change to either. Prices are fetched
 * separately and leave the buttons without a price until they arrive.
 */
#include "app/image/chat_options/ui_pnl_chat_options.h"

#include "app/backend/client/game_service.h"
#include "platform/engine/scene/property.h"
#include "platform/engine/tween.h"

namespace vela {

void UIPnlChatOptions::Select(int option) {
    if (option >= 0 && option < kOptions && !locked)
        optionSelected(option);
}

void UIPnlChatOptions::OnShow(const std::function<void()>& completion) {
    if (isAnimPlaying)
        return;
    isAnimPlaying = true;
    open = true;
    // Buttons stay locked until the panel is at full width, so Select ignores a press on one that
    // is still unfolding.
    LockBurron(false);
    Step(true, scaleY, 1, [this, completion] {
        Step(false, scaleX, 1, [this, completion] {
            isAnimPlaying = false;
            LockBurron(true);
            if (completion)
                completion();
        });
    });
}

void UIPnlChatOptions::OnHide(const std::function<void()>& completion) {
    if (isAnimPlaying)
        return;
    isAnimPlaying = true;
    // Width stops at 0.01 rather than 0, which leaves the thin strip for the second step to fold
    // away.
    Step(false, scaleX, 0.01, [this, completion] {
        Step(true, scaleY, 0, [this, completion] {
            open = false;
            isAnimPlaying = false;
            // Step sent its last signal before `open` was cleared, so without this one QML would
            // go on reading the panel as open.
            emit scaleChanged();
            if (completion)
                completion();
        });
    });
}

void UIPnlChatOptions::Step(bool alongY, qreal from, qreal to, std::function<void()> then) {
    Tween::To(this, from, to, {.duration = kStepSeconds, .base = TimeBase::Real},
              [this, alongY, to, then](qreal value) {
                  (alongY ? scaleY : scaleX) = value;
                  emit scaleChanged();
                  // The next step hangs on the tween delivering exactly `to` as its last value;
                  // the signal goes out first, so the end scale is published before `then` runs.
                  if (value == to)
                      then();
              });
}

void UIPnlChatOptions::OnOutSide(bool outside) {
    if (outside && open && !isAnimPlaying)
        pressedOutside();
}

void UIPnlChatOptions::LockBurron(bool enabled) {
    SetProperty(this, locked, !enabled, &UIPnlChatOptions::lockedChanged);
}

Task<> UIPnlChatOptions::SetText() {
    const auto answer = co_await GameService::GetCreditPrice();
    if (!answer || !answer->data)
        co_return;
    prices = *answer->data;
    emit textsChanged();
}

// With prices 3, 4, 5, 6, 7 the sixth button shows 3. With only 3, 4 it shows 3 as well, while the
// third to fifth have an empty price.
QVariantList UIPnlChatOptions::TextButtons() const {
    QVariantList buttons;
    for (int option = 0; option < kOptions; ++option) {
        // A list of five prices has none of its own for the last mode, which then shows the
        // first.
        const int place = option == kOptions - 1 && std::ssize(prices) < kOptions ? 0 : option;
        const QString price =
            place < std::ssize(prices) ? QString::number(prices[place]) : QString();
        buttons.append(QVariantMap{{"text", option < texts.size() ? texts[option] : QString()},
                                   {"price", price}});
    }
    return buttons;
}

void UIBotOptions::ChangeBot(int option) {
    // Out-of-range numbers go to the nearest mode: -1 becomes 0 and 9 becomes 5.
    const int chosen = std::clamp(option, 0, UIPnlChatOptions::kOptions - 1);
    if (chosen == currentOption)
        return;
    currentOption = chosen;
    emit currentOptionChanged();
}

// Height is fitted first, then width, if the result is still too wide. For 2000x1000 in 512x512
// the first step gives 1024x512 and the second 512x256. The tests for a size above 0 prevent a
// division by zero.
QSizeF GetSizeImage(QSizeF size, QSizeF box) {
    QSizeF fitted = size;
    if (size.height() >= box.height() && size.height() > 0)
        fitted = {box.height() / size.height() * size.width(), box.height()};
    if (fitted.width() >= box.width() && size.width() > 0)
        fitted = {box.width(), box.width() / size.width() * size.height()};
    return fitted;
}

} // namespace vela
