#pragma once

#include "app/backend/namespace.h"
#include "framework/ui/screens/base_view.h"

namespace vela {

/// Signs the user out at once, keeping the theme, and starts over.
class UIButtonLogout : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Logout();
};

/// Deletes the account at the backend, after a confirmation, and then starts over. The backend
/// needs an Apple authorization code for it, so the button is not offered: it hides itself.
class UIDeleteAccountButton : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnClick();
    /// What the confirmation runs.
    Task<> DeleteAccount();

protected:
    void OnFirstFrame() override { setVisible(false); }
};

/// Shown when the app must start over: ten seconds later it forgets the user and reboots, even if
/// it has been hidden meanwhile.
class UIReloadView : public zemko::BaseView {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnShow() override;
};

/// Opens the settings popup.
class UIShowSettingButton : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void ShowSetting();
};

/// Copies its text to the clipboard, and says so.
class UIButtonCopyText : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER text NOTIFY textChanged)

public:
    Q_INVOKABLE void OnButtonClicked();

signals:
    void textChanged();

private:
    QString text;
};

} // namespace vela
