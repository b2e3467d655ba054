/*
 * Takes an invite from link to reward, and passes texts to the share sheet. On the friend's
 * device, the inviter's id is read from the received link and a record is added to that inviter's
 * list. On the inviter's, the records are read, added to the stored count and deleted, and a
 * reward may be set aside for ClaimInviteReward(). The user can change during an await, so the
 * steps that store something for the inviter compare the user id before and after.
 */
#include "framework/cloud/social/game_social.h"

#include "framework/cloud/firebase_manager.h"
#include "framework/core/net/web_request_builder.h"
#include "framework/core/settings/third_party_config.h"
#include "framework/data/records/user_data.h"
#include "framework/data/records/user_social_data.h"
#include "framework/data/rewards/reward_consumer.h"
#include "platform/engine/net/addresses.h"
#include "platform/ports/cloud/cloud_documents.h"
#include "platform/ports/device/share_sheet.h"

#include <set>

namespace zemko {
namespace {

// Messenger's package name, used both to aim a share and to ask whether the app is there.
constexpr auto kMessenger = "com.facebook.orca";

struct State : Service<State> {
    // Points into the invite rewards of RewardAsset, so that list must not be rebuilt while a
    // reward waits.
    const InviteReward* reward = nullptr;
    /// The record of the user who earned `reward`.
    Owner earnedBy;
    std::vector<RemoteInviteData> records;
    /// The inviters and friends recorded in this run, which a reboot must not count again.
    std::set<std::pair<QString, QString>> recorded;
};

// For the inviter "u42" this gives "Invite-Rewards/u42/List".
QString ListOf(const QString& inviter) {
    return QString("%1/%2/List").arg(GameSocial::InviteRewardsCollection, inviter);
}

/// Anybody can make a link, and its value becomes part of a database path.
bool CanBeInviter(const QString& id) {
    // A slash would add levels to the path. The last test keeps users from counting as their own
    // friends.
    return !id.isEmpty() && id != "." && id != ".." && !id.contains('/') &&
           id != UserData::UserId();
}

} // namespace

int GameSocial::InviteCount() {
    return UserSocialData::InviteCount();
}

const InviteReward* GameSocial::InviteReward() {
    // The pointer itself stays set after its owner's record has gone, so read the reward through
    // here and not from the state.
    return State::Ins().earnedBy.IsAlive() ? State::Ins().reward : nullptr;
}

const std::vector<RemoteInviteData>& GameSocial::RemoteInviteRewards() {
    return State::Ins().records;
}

Task<QString> GameSocial::GetOrCreateInviteLink() {
    if (UserSocialData::InviteLink().isEmpty()) {
        const FirbaseConfig& config = ThirdPartyConfig::Ins().firbaseConfig;
        const QString user = UserData::UserId();
        const QUrl link = co_await FirebaseManager::CreateShortLinkAsync(
            Addresses::Resolve(config.dynamicLinkDomain) + "/?" + inviteBy + '=' + user,
            Addresses::Resolve(config.dynamicLinkPrefix));
        // The link carries the id of the user who asked for it. Stored now, it would credit that
        // user for the invites of another. Callers have to handle the exception.
        if (user != UserData::UserId())
            throw Error("The user changed while their invite link was being made");
        UserSocialData::SetInviteLink(link.toString());
    }
    co_return UserSocialData::InviteLink();
}

Task<> GameSocial::CheckInvitedByInviteLink() {
    const auto link = FirebaseManager::ReceivedDynamicLink();
    if (!link || !link->hasQuery())
        co_return;
    const QString inviter =
        QUrl::fromPercentEncoding(UriExt::DecodeQueryParameters(*link)[inviteBy].toUtf8());
    if (!CanBeInviter(inviter))
        co_return;
    if (RewardAsset::Ins().inviteRewards.empty()) {
        Log::Warning("========> No Invite Rewards");
        co_return;
    }
    const RemoteInviteData record{.InvitedId = UserData::UserId()};
    // The emplace gives false for a pair that is already known. The pair is entered before the
    // await, so a second call during the write adds no second record.
    if (State::Ins().recorded.emplace(inviter, record.InvitedId).second)
        co_await CloudDocuments::Ins().Add(ListOf(inviter), ToDocumentValue(record).toMap());
}

Task<> GameSocial::CheckRewardByInviteLink() {
    if (UserSocialData::InviteLink().isEmpty())
        co_return;
    const QString user = UserData::UserId();
    const auto records = co_await GetRemoteInviteRewards();
    if (user != UserData::UserId())
        co_return;
    State& state = State::Ins();
    // Stored even when empty, so that a later clearing does not name the documents of an earlier
    // check.
    state.records = records;
    if (records.empty())
        co_return;

    const int total = InviteCount() + static_cast<int>(records.size());
    const zemko::InviteReward* earned = nullptr;
    // The last match wins, so the list has to be in rising order for the highest reward to be
    // chosen. With 3 counted before and 2 new records the total is 5, and of the requirements 1, 4
    // and 10 the one for 4 is taken.
    for (const auto& reward : RewardAsset::Ins().inviteRewards) {
        if (reward.require < total)
            earned = &reward;
    }
    if (earned && UserSocialData::Ins().CanClaimInviteReward(earned->require)) {
        state.reward = earned;
        // Ties the reward to this user's record, which lets InviteReward() withhold it once that
        // record is gone.
        state.earnedBy = &UserSocialData::Ins();
    }
    UserSocialData::SetInviteCount(total);
    // Deletes just the records held in the state, which are the ones counted here. One that
    // arrived after the read stays for the next check.
    ClearRemoteInviteRewards();
}

Task<std::vector<RemoteInviteData>> GameSocial::GetRemoteInviteRewards() {
    std::vector<RemoteInviteData> records;
    try {
        const auto documents = co_await CloudDocuments::Ins().List(ListOf(UserData::UserId()));
        // The id is taken from the document because it is not among its fields; the fields then
        // fill the element just appended.
        for (const CloudDocument& document : documents)
            FromDocumentValue(document.fields, records.emplace_back(RemoteInviteData{document.id}));
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
    }
    co_return records;
}

void GameSocial::ClearRemoteInviteRewards() {
    QStringList documents;
    for (const RemoteInviteData& record : RemoteInviteRewards())
        documents.append(ListOf(UserData::UserId()) + '/' + record.Id);
    if (!documents.isEmpty())
        CloudDocuments::Ins().Delete(documents);
}

ConsumedRewards* GameSocial::ClaimInviteReward() {
    const zemko::InviteReward* reward = InviteReward();
    if (!reward)
        return nullptr;
    // Cleared before paying, so that another call finds nothing to claim. The local pointer still
    // leads to the reward.
    State::Ins().reward = nullptr;
    // The required count serves as the reward's key among the claimed ones, as it does in the
    // check that selects it.
    UserSocialData::Ins().AddClaimedInviteRewards(reward->require);
    return RewardConsumer::ConsumeReward(reward->rewardDetail);
}

Task<> GameSocial::Share(QString content, QString url) {
    co_await ShareSheet::Ins().Share({content, url});
}

Task<> GameSocial::ShareViaMessenger(QString content, QString url) {
    // Names Messenger as the target of the share; the report is only logged.
    const ShareReport report = co_await ShareSheet::Ins().Share({content, url, kMessenger});
    Log::Info("OnShareCallback " + EnumName(report.result) + ' ' + report.target);
}

bool GameSocial::HasMessenger() {
    return ShareSheet::Ins().TargetExists(kMessenger);
}

} // namespace zemko
