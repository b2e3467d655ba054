#pragma once

#include "app/backend/namespace.h"
#include "framework/ui/screens/base_popup.h"

namespace vela {

/// The user's id shortened for a line: more than 15 units become the first 16 and "...".
QString ShortUserId(const QString& id);

/// The account tab: who the user is, their plan and credit, how they signed in, and the ways to
/// edit the profile or leave. It reloads the backend's user info each time it is shown.
class UIUserInfoTabItem : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int page MEMBER page NOTIFY pageChanged)
    Q_PROPERTY(QString txtUserId MEMBER txtUserId NOTIFY changed)
    Q_PROPERTY(QString txtSubPlan MEMBER txtSubPlan NOTIFY changed)
    Q_PROPERTY(QString txtSubCredit MEMBER txtSubCredit NOTIFY changed)
    Q_PROPERTY(QString txtCredits MEMBER txtCredits NOTIFY changed)
    Q_PROPERTY(QString txtEmailLinking MEMBER txtEmailLinking NOTIFY changed)
    /// The SubscriptionPlan whose colour the plan's frame takes; -1 before the first answer.
    Q_PROPERTY(int framePlan MEMBER framePlan NOTIFY changed)
    Q_PROPERTY(bool subscribed MEMBER subscribed NOTIFY changed)
    /// Whether `subscribed` comes from an answer about the user signed in now.
    Q_PROPERTY(bool planKnown MEMBER planKnown NOTIFY changed)
    /// While the plan is not known: an answer is on its way, or the next user is yet to come.
    Q_PROPERTY(bool planComing READ PlanComing NOTIFY changed)
    /// False while the app starts again for another user, until it is done: the name and the
    /// credits are still the last user's.
    Q_PROPERTY(bool userShown MEMBER userShown NOTIFY changed)
    Q_PROPERTY(bool anonymous MEMBER anonymous NOTIFY changed)
    Q_PROPERTY(bool cheatVisible MEMBER cheatVisible NOTIFY changed)

public:
    enum Page { PageInfo, PageUserSettings, PageDeleteChannel };
    Q_ENUM(Page)

    void UpdateUI();
    Task<> UpdateUserInfo();
    void AuthUpdateUI();
    void UpdateUIAnonymous(bool enable);

    int CurrentPage() const { return page; }
    bool PlanComing() const { return !planKnown && (asking > 0 || !userShown); }
    Q_INVOKABLE void BackToMainSetting() { SetPage(PageInfo); }
    Q_INVOKABLE void OnButtonUserSettingsClicked() { SetPage(PageUserSettings); }
    Q_INVOKABLE void OnButtonDeleteChannelClicked() { SetPage(PageDeleteChannel); }
    Q_INVOKABLE void OnButtonCopyIdClicked();

signals:
    void pageChanged();
    void changed();

protected:
    void OnCreate() override { UpdateUserInfo(); }
    void OnEnable() override;

private:
    void SetPage(Page shown);
    /// Shows nothing of the user who is going, and drops the answers asked for them.
    void ForgetUser();

    int page = PageInfo;
    QString txtUserId;
    QString txtSubPlan;
    QString txtSubCredit;
    QString txtCredits;
    QString txtEmailLinking;
    int framePlan = -1;
    bool subscribed = false;
    bool planKnown = false;
    bool userShown = true;
    /// Counts the users that the page has shown.
    int shownUser = 0;
    /// The answers on their way.
    int asking = 0;
    bool anonymous = true;
    bool cheatVisible = false;
};

/// Holds the account tab as a page over the main screen, opened from the header's avatar.
class AccountPopup : public zemko::BasePopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vela::UIUserInfoTabItem* tab MEMBER tab)

public:
    /// Does nothing while it is open.
    static void Show();

protected:
    /// The back key leaves an inner page for the info page first.
    void OnCloseRequested() override;

private:
    UIUserInfoTabItem* tab = nullptr;
};

/// Opens the account page.
class UIShowAccountButton : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnClick() { AccountPopup::Show(); }
};

} // namespace vela
