#pragma once

#include "app/backend/namespace.h"
#include "framework/ui/screens/base_popup.h"

namespace vela {

/// The app's one waiting popup. Whoever opens it dismisses it. With a duration it shows a progress
/// bar for that long, and then a button that sends the running picture job to the background.
class LoadingPopup : public zemko::BasePopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasProgress READ HasProgress NOTIFY changed)
    Q_PROPERTY(qreal progress MEMBER progress NOTIFY progressChanged)
    Q_PROPERTY(bool closeVisible MEMBER closeVisible NOTIFY changed)

public:
    /// What it asks of the screens above it; they fill these in.
    struct Hooks : Service<Hooks> {
        std::function<void()> moveJobToBackground;
        std::function<void()> dismissSubscription;
    };

    LoadingPopup() {
        dismissible = false;
        holdsTyping = true;
    }

    /// The one that is open, or none.
    static LoadingPopup* Ins();

    /// Does nothing while one is open. `isHideSubPopup` closes the subscription offer a second
    /// later, if this is still open then. `callback` runs after `duration` seconds of real time,
    /// even if not.
    static void Show(int duration = 0, bool isHideSubPopup = false,
                     std::function<void()> callback = {});
    static void Dismiss();

    bool HasProgress() const { return animationDuration > 0; }
    Q_INVOKABLE void Close_OnClick();

signals:
    void changed();
    void progressChanged();

private:
    void SetParams(const ScreenParams& params) override;
    void OnShow() override;
    void OnHide() override;

    int animationDuration = 0;
    bool isHideSubPopup = false;
    std::function<void()> Callback;
    qreal progress = 0;
    bool closeVisible = false;
};

} // namespace vela
