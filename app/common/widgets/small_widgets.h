#pragma once

#include "app/backend/namespace.h"
#include "framework/ui/switchers/ui_switch_target.h"

namespace vela {

/// A font size that shrinks by one for every `maxCharacter` characters of `text`.
class OutToChangeSizeText : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER text NOTIFY textChanged)
    Q_PROPERTY(int fontSize MEMBER fontSize NOTIFY fontSizeChanged)
    Q_PROPERTY(int baseFontSize MEMBER baseFontSize)
    Q_PROPERTY(int maxSize MEMBER maxSize)
    Q_PROPERTY(int minSize MEMBER minSize)
    Q_PROPERTY(int maxCharacter MEMBER maxCharacter)

public:
    Q_INVOKABLE void UpdateSize() {
        const int steps = maxCharacter == 0 ? 0 : static_cast<int>(text.size()) / maxCharacter;
        SetProperty(this, fontSize, qMax(minSize, qMin(baseFontSize - steps, maxSize)),
                    &OutToChangeSizeText::fontSizeChanged);
    }

signals:
    void textChanged();
    void fontSizeChanged();

private:
    void OnFirstFrame() override { UpdateSize(); }

    QString text;
    int fontSize = 24;
    int baseFontSize = 24;
    int maxSize = 36;
    int minSize = 12;
    int maxCharacter = 10;
};

/// Turns, with whatever is in it, anticlockwise by `speed` degrees per second of game time.
class RotateAnim : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal speed MEMBER speed)

    void OnCreate() override { SetUpdating(true); }
    void OnFrame() override {
        setRotation(std::fmod(rotation() - speed * Clock::Ins().DeltaTime(), 360));
    }

    qreal speed = 1;
};

/// A picture for each state, which grows a little while it is on.
class UISwitchScaleAndImageTarget : public zemko::UISwitchImageTarget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal targetScale READ TargetScale NOTIFY changed)

public:
    qreal TargetScale() const { return On() ? 1.2 : 1; }
};

} // namespace vela
