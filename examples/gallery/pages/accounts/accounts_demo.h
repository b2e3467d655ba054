#pragma once

#include "framework/cloud/screens/email_popups.h"
#include "framework/cloud/social/game_social.h"
#include "framework/ui/rewards/ui_consumed_reward.h"

namespace vela {

/// What the buttons of the accounts page do.
class AccountsDemo : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int inviteCount READ InviteCount NOTIFY invitesChanged)
    /// Friends have joined since the reward was last claimed, and earned the next one.
    Q_PROPERTY(bool rewardWaiting READ RewardWaiting NOTIFY invitesChanged)
    Q_PROPERTY(zemko::UIConsumedRewards* granted MEMBER granted)

public:
    Q_INVOKABLE void ChangePassword() { zemko::Guarded(&zemko::ChangePasswordPopup::Show); }
    Q_INVOKABLE void Invite(const QString& text) { ShareLink(text); }
    Q_INVOKABLE void ClaimInviteReward();

signals:
    void invitesChanged();

private:
    void OnEnable() override;
    static int InviteCount() { return zemko::GameSocial::InviteCount(); }
    static bool RewardWaiting() { return zemko::GameSocial::InviteReward() != nullptr; }

    zemko::Task<> ShareLink(QString text) {
        co_await zemko::GameSocial::Share(text,
                                          co_await zemko::GameSocial::GetOrCreateInviteLink());
    }

    zemko::UIConsumedRewards* granted = nullptr;
};

} // namespace vela
