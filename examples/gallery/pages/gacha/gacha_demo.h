#pragma once

#include "framework/features/gacha/ui_lucky_boxes.h"
#include "framework/features/gacha/ui_spin.h"

namespace vela {

/// The gacha page's controls: coins to play with, and the next period.
class GachaDemo : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasSpin READ HasSpin NOTIFY periodChanged)
    Q_PROPERTY(bool hasLuckyBoxes READ HasLuckyBoxes NOTIFY periodChanged)

public:
    Q_INVOKABLE void AddCoins(int amount);
    /// Moves the clock past the end of the period, and logs in on the new day.
    Q_INVOKABLE void NextPeriod();
    /// A new day within the period, which brings the free spin back.
    Q_INVOKABLE void NextDay();

    bool HasSpin() const;
    bool HasLuckyBoxes() const;

signals:
    void periodChanged();

private:
    void OnFirstFrame() override;
};

} // namespace vela
