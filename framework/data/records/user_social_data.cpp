/*
 * Holds the invite link, the invite count and the claimed rewards, and copies changes to the cloud
 * document if there is one. The setters store the value and raise an event, and the handlers
 * subscribed in OnLoad then queue it.
 */
#include "framework/data/records/user_social_data.h"

namespace zemko {

void UserSocialData::SetInviteLink(const QString& link) {
    UserSocialData& self = Ins();
    self.inviteLink = link;
    self.dirty = true;
    // Raised after the assignment, because MirrorLink reads the member and gets no argument.
    self.OnInviteLinkUpdated();
}

void UserSocialData::SetInviteCount(int count) {
    UserSocialData& self = Ins();
    // The exchange stores the new count and gives back the old one, so going from 3 to 3 ends here
    // and raises nothing.
    if (std::exchange(self.inviteCount, count) == count)
        return;
    self.OnInviteCountUpdated();
    self.DirtyAndNotify();
}

void UserSocialData::AddClaimedInviteRewards(int requiredCount) {
    if (!CanClaimInviteReward(requiredCount))
        return;
    InviteRewardIds.append(requiredCount);
    DirtyAndNotify();
    // No event tells of a claim, so the document is written here, with the whole list: claiming 10
    // after 5 queues both.
    if (FirestoreUserData* document = RemoteData()) {
        document->InviteRewardIds = InviteRewardIds;
        document->AddRequest("InviteRewardIds", InviteRewardIds);
    }
}

void UserSocialData::OnLoad() {
    OnInviteLinkUpdated.Add(this, &UserSocialData::MirrorLink);
    OnInviteCountUpdated.Add(this, &UserSocialData::MirrorCount);
}

void UserSocialData::OnRemoteDataSync(FirestoreUserData& document) {
    inviteLink = document.InviteLink.value_or(QString());
    inviteCount = document.InviteCount;
}

// The Mirror methods get the document from RemoteData, not from the argument.
void UserSocialData::OnRemoteDataCreated(FirestoreUserData&) {
    MirrorLink();
    MirrorCount();
}

void UserSocialData::MirrorLink() {
    if (FirestoreUserData* document = RemoteData()) {
        document->InviteLink = inviteLink;
        document->AddRequest("InviteLink", inviteLink);
    }
}

void UserSocialData::MirrorCount() {
    if (FirestoreUserData* document = RemoteData()) {
        document->InviteCount = inviteCount;
        document->AddRequest("InviteCount", inviteCount);
    }
}

} // namespace zemko
