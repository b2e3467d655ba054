#pragma once

#include "framework/data/definitions/consumed_rewards.h"
#include "framework/data/definitions/reward_asset.h"

namespace zemko {

/// One friend who opened the app through the user's link.
struct RemoteInviteData {
    /// The document's id, which is not stored in it.
    QString Id;
    QString InvitedId;
};
BOOST_DESCRIBE_STRUCT(RemoteInviteData, (), (InvitedId))

struct InviteRewardData {
    int rewardId = 0;
    int amount = 0;
};

/// Invite links and their rewards, and sharing. A friend leaves a record under the inviter, whose
/// next login counts the records and deletes them.
class GameSocial {
public:
    static constexpr auto inviteBy = "inviteby";
    static constexpr auto InviteRewardsCollection = "Invite-Rewards";

    static int InviteCount();
    /// The reward that waits to be claimed, or none. A logout forgets it.
    static const zemko::InviteReward* InviteReward();
    /// The records that the last check read.
    static const std::vector<RemoteInviteData>& RemoteInviteRewards();

    static Task<QString> GetOrCreateInviteLink();

    /// The friend's side: records the user under the inviter whose link opened the app.
    static Task<> CheckInvitedByInviteLink();
    /// The inviter's side: counts the new records, and selects the reward that they earn.
    static Task<> CheckRewardByInviteLink();
    /// Empty when they cannot be read.
    static Task<std::vector<RemoteInviteData>> GetRemoteInviteRewards();
    static void ClearRemoteInviteRewards();
    /// Pays the waiting reward, once. None when there is none.
    static ConsumedRewards* ClaimInviteReward();

    /// These end when the sheet reports back, whatever the user did.
    static Task<> Share(QString content, QString url);
    static Task<> ShareViaMessenger(QString content, QString url);
    static bool HasMessenger();
};

} // namespace zemko
