#pragma once

#include "framework/data/remote/mirrored_record.h"

namespace zemko {

/// The user's invite link, how many friends joined through it, and the rewards claimed for them.
/// The standard boot gives it no updater, so it stays on the device.
class UserSocialData : public MirroredRecord<UserSocialData> {
public:
    static QString InviteLink() { return Ins().inviteLink; }
    static void SetInviteLink(const QString& link);
    static int InviteCount() { return Ins().inviteCount; }
    static void SetInviteCount(int count);

    /// A reward is known by the number of invites that it requires.
    bool CanClaimInviteReward(int requiredCount) const {
        return !InviteRewardIds.contains(requiredCount);
    }
    void AddClaimedInviteRewards(int requiredCount);

    QList<int> InviteRewardIds;

    /// Raised whenever the link is set, even to the same text.
    Event<> OnInviteLinkUpdated;
    Event<> OnInviteCountUpdated;

private:
    void OnLoad() override;
    void OnRemoteDataSync(FirestoreUserData& document) override;
    void OnRemoteDataCreated(FirestoreUserData& document) override;
    void MirrorLink();
    void MirrorCount();

    QString inviteLink;
    int inviteCount = 0;

    BOOST_DESCRIBE_CLASS(UserSocialData, (), (InviteRewardIds), (), (inviteLink, inviteCount))
};

} // namespace zemko
