#pragma once

#include "framework/ui/screens/transient_popup.h"

#include <QQmlComponent>

namespace zemko {

/// One line of a toast. The toast starts its `completeAnimation`, and drops the line when that
/// ends.
class UIToastContent : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* completeAnimation MEMBER completeAnimation)

public:
    QObject* completeAnimation = nullptr;

signals:
    void completed();
};

/// A notice that stacks: while one is shown, each request adds a copy of `toastContent` to it. It
/// hides when the last copy's animation has ended or, for content without one, after
/// `hideContentAfter`.
class BaseToast : public TransientPopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* toastContent MEMBER toastContent)
    Q_PROPERTY(float hideContentAfter MEMBER hideContentAfter)
    Q_PROPERTY(int maxContent MEMBER maxContent)

public:
    /// The toast that is collecting contents, or none.
    static BaseToast* Ins() { return Frontmost<BaseToast>(); }

    /// The name and the parameters count only when no toast is shown. Throws for an unknown name.
    static void Show(const QString& name) { ShowToast(name, nullptr); }
    static void ShowWithParams(const QString& name, const ScreenParams& params) {
        ShowToast(name, &params);
    }

    QQmlComponent* toastContent = nullptr;
    float hideContentAfter = 3;
    int maxContent = 10;

protected:
    void OnShow() override { AddContent(); }

private:
    static void ShowToast(const QString& name, const ScreenParams* params);
    void AddContent();

    int count = 0;
};

} // namespace zemko
