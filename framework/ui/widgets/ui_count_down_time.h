#pragma once

#include "framework/core/util/tick_interval.h"

namespace zemko {

/// A text that counts down in real time. While it is disabled it does not tick, and it catches up
/// afterwards. It uses the TickInterval inside it, or one of a second.
class UICountDownTime : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER text NOTIFY textChanged)

public:
    /// Zero or less changes nothing: a running countdown goes on.
    Q_INVOKABLE void StartWithDuration(float duration);
    float Seconds() const { return static_cast<float>(seconds); }

    /// At the tick after the one that showed zero.
    Event<> OnEndCountdown;

signals:
    void textChanged();
    /// For QML; after `OnEndCountdown`.
    void ended();

protected:
    virtual QString ToTimeFormat(float secondsLeft) const;
    void OnEnable() override;

private:
    TickInterval& Ticks();
    void OnTick();
    void ShowTime();

    QString text = "00:00";
    bool counting = false;
    // A float would lose a part of every tick from a countdown of weeks.
    double seconds = 0;
};

} // namespace zemko
