#pragma once

#include "app/backend/namespace.h"
#include "platform/engine/scene/component.h"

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

/// Shows the bubble while the speech player plays, and counts the clip down.
class SoundBubbleView : public zemko::Component {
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
