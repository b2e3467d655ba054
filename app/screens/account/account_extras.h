#pragma once

#include "app/backend/namespace.h"
#include "framework/ui/screens/base_popup.h"

namespace vela {

/// A smaller account card that shows the same backend user record as the account tab.
class UserInfoPopup : public zemko::BasePopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString txtUserId MEMBER txtUserId NOTIFY changed)
    Q_PROPERTY(QString txtHasSub MEMBER txtHasSub NOTIFY changed)
    Q_PROPERTY(QString txtSubPlan MEMBER txtSubPlan NOTIFY changed)

public:
    /// Queued behind the popups that wait.
    static void Show();
    Task<> SetUserInfo();
    Q_INVOKABLE void OnButtonCopyIdClicked();

signals:
    void changed();

private:
    void OnCreate() override;

    QString txtUserId;
    QString txtHasSub;
    QString txtSubPlan;
};

/// The backend user record as plain lines, read again each time it is shown.
class UserInfoTab : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString userid MEMBER userid NOTIFY changed)
    Q_PROPERTY(QString hasSubcrip MEMBER hasSubcrip NOTIFY changed)
    Q_PROPERTY(QString subscripPlan MEMBER subscripPlan NOTIFY changed)
    Q_PROPERTY(QString tokenCredit MEMBER tokenCredit NOTIFY changed)
    Q_PROPERTY(QString lastWatchAdsTime MEMBER LastWatchAdsTime NOTIFY changed)

public:
    Task<> SetUserInfo();

signals:
    void changed();

protected:
    void OnEnable() override { SetUserInfo(); }

private:
    QString userid;
    QString hasSubcrip;
    QString subscripPlan;
    QString tokenCredit;
    QString LastWatchAdsTime;
};

/// A preset avatar that only VIP users may wear.
class AvatarItem : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int avatarID READ AvatarID WRITE SetupAvatar NOTIFY changed)
    Q_PROPERTY(QUrl avatarImage MEMBER avatarImage NOTIFY changed)
    Q_PROPERTY(bool locked MEMBER locked NOTIFY changed)
    Q_PROPERTY(bool avatarEquiped MEMBER avatarEquiped NOTIFY changed)

public:
    void SetupAvatar(int id);
    int AvatarID() const { return avatarID; }
    Q_INVOKABLE void SelectAvatar();

signals:
    void changed();

private:
    int avatarID = 0;
    QUrl avatarImage;
    bool locked = false;
    bool avatarEquiped = false;
    bool vip = false;
};

/// Stores a name that is not empty as the profile's user name.
class UIChangeNameButton : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnClick(const QString& inputName);
};

} // namespace vela
