#pragma once

#include "app/backend/namespace.h"
#include "framework/ui/screens/base_view.h"

namespace vela {

/// The panel beside the floating speech bubble: the time left, a wave that fills as the clip
/// plays, and a stop button. A tap on the bubble shows or hides it; dragging is off while it shows.
class SoundBubbleController : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool bubbleShown READ BubbleShown NOTIFY changed)
    Q_PROPERTY(bool isShowContainer READ IsShowContainer NOTIFY changed)
    Q_PROPERTY(bool enableClick MEMBER enableClick NOTIFY changed)
    Q_PROPERTY(bool enableDrag READ EnableDrag NOTIFY changed)
    Q_PROPERTY(QString textTime READ TextTime NOTIFY changed)
    /// From 0 to 1 as the clip plays.
    Q_PROPERTY(float fillWave READ FillWave NOTIFY changed)
    /// Seconds that the panel takes to fade.
    Q_PROPERTY(float timeFade MEMBER timeFade CONSTANT)

public:
    bool BubbleShown() const { return bubbleShown; }
    bool IsShowContainer() const { return isShowContainer; }
    bool EnableDrag() const { return enableDrag; }
    const QString& TextTime() const { return textTime; }
    float FillWave() const { return fillWave; }

    void Init();
    Q_INVOKABLE void OnButtonBubbleClicked();
    Q_INVOKABLE void OnClickButtonStop();
    void ShowBubble();
    void HideBubble();
    /// Shows the nearest whole second; a half goes to the even one.
    void SetTimeAndCountdown(float seconds);
    /// `percent` is the share of the clip that is left.
    void SetProgressWave(float percent);
    /// "mm:ss"; whole hours are left out.
    static QString FormatTime(int totalSeconds);

signals:
    void changed();

protected:
    void OnCreate() override { Init(); }
    void OnEnable() override { Init(); }

private:
    bool bubbleShown = false;
    bool isShowContainer = false;
    bool enableClick = true;
    bool enableDrag = true;
    QString textTime = FormatTime(0);
    float fillWave = 0;
    float timeFade = 0.2f;
};

/// The bubble's gestures. A tap is a press and release that move the pointer by less than
/// `baseDistanceDrag`; dragging begins only after a press of `baseTimeHold` seconds. Let go, the
/// bubble keeps to the right edge, and one bubble width from the top and the bottom of its area.
/// Positions are those of the bubble's top left corner in its area.
class ButtonSoundBubble : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vela::SoundBubbleController* controller MEMBER controller)
    /// Where the bubble should be; the layout slides it there.
    Q_PROPERTY(QPointF place READ Place NOTIFY placeChanged)
    Q_PROPERTY(bool dragging READ Dragging NOTIFY placeChanged)
    Q_PROPERTY(float timeMoveRight MEMBER timeMoveRight CONSTANT)

public:
    QPointF Place() const { return place; }
    bool Dragging() const { return dragging; }

    /// Points are in the bubble's area.
    Q_INVOKABLE void OnPointerDown(QPointF point);
    Q_INVOKABLE void OnDrag(QPointF point);
    Q_INVOKABLE void OnPointerUp(QPointF point);
    /// To the right edge, at the height it has. Also when its area changes size.
    Q_INVOKABLE void MoveRight();

    float baseTimeHold = 0.5f;
    float baseDistanceDrag = 0.5f;

signals:
    void placeChanged();
    void clicked();

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    bool ClickEnabled() const;
    bool DragEnabled() const;
    QSizeF Area() const;
    void SetPlace(QPointF point, bool drag);

    SoundBubbleController* controller = nullptr;
    float timeMoveRight = 0.35f;
    float currentTimeHold = 0;
    bool isDrag = false;
    bool clickBubble = false;
    bool dragging = false;
    QPointF PosDown;
    QPointF PosUp;
    /// Where the pointer took hold of the bubble.
    QPointF grip;
    QPointF place;
};

/// A view over the whole screen that shows the bubble while the speech player plays, and counts the
/// clip down.
class SoundBubbleView : public zemko::BaseView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vela::SoundBubbleController* controller MEMBER Controller)

public:
    static SoundBubbleView* Ins();

    void SetActiveBubble(bool enable);
    void PlayWithSeconds(float length);
    void Stop();

    SoundBubbleController* Controller = nullptr;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    float length = 0;
    double startedAt = 0;
};

} // namespace vela
