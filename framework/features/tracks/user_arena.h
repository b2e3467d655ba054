#pragma once

#include "framework/data/definitions/arena_asset.h"
#include "framework/data/remote/mirrored_record.h"

namespace zemko {

/// A season as the cloud numbers it.
struct ArenaInfo {
    int season = 0;
    QDateTime nextSeasonTime;
};

/// Asks the cloud function "arena-get" for the running season.
struct SyncArena {
    /// None when the answer lacks the season or its end; a malformed answer throws.
    static Task<std::optional<ArenaInfo>> GetArena();
};

/// The season pass: the user's level and experience, the level rewards that wait to be claimed,
/// the premium pass and the league reward of the last season. Experience is what the table's
/// require stat gains. Mirrored into the cloud document's "Arena". It notifies no scope.
class UserArena : public MirroredRecord<UserArena> {
public:
    int Season() const { return season; }
    int Level() const { return level; }
    int EXP() const { return exp; }
    bool PaidPremium() const { return paidPremium; }
    /// The experience that the current level needs; past the table's last level, the final
    /// reward's.
    int Require() const;
    QString RequireDescription() const;
    bool IsMaxLevel() const { return level >= ArenaAsset::Ins().MaxLevel(); }
    bool CanClaimFinalReward() const;
    bool HaveRewardCanClaim() const { return !claims.isEmpty() || !premiumClaims.isEmpty(); }
    bool CanClaimLeagueReward() const { return leagueReward != -1; }
    int LeagueReward() const { return leagueReward; }
    double LastSeconds() const;
    bool CanClaimReward(int battlePassLevel, bool premium) const;
    /// None for no level. The season's layer may override the table's bundle.
    const RewardDetail* GetReward(const BattlePassLevel* battlePassLevel, bool premium);

    /// Starts a new season when the running one has ended. The caller does not wait.
    Task<> UpdateSeason();
    void ClaimReward(int battlePassLevel, bool premium);
    void ClaimFinalReward();
    void ClaimLeagueReward();

    Event<> onNewSeason;
    Event<> onUpdated;
    Event<> onLeagueRewardClaimed;

private:
    void OnInit() override;
    void OnLoad() override;
    void OnRemoteDataSync(FirestoreUserData& document) override;
    void OnRemoteDataCreated(FirestoreUserData& document) override;

    void UpdateNewSeason();
    void OnRequireUpdated(BaseUserData&);
    void OnPremiumUpdated(BaseUserData&);
    void AddClaim(QList<int>& list, int battlePassLevel);

    RemoteArena ToRemoteArena() const;
    void OnNewSeason();
    void OnUpdated();
    void OnLeagueRewardClaimed();

    int season = 0;
    QDateTime nextSeasonTime;
    int leagueReward = -1;
    int layerId = -1;
    bool paidPremium = false;
    int level = -1;
    int exp = 0;
    QList<int> claims;
    QList<int> premiumClaims;

    std::map<int, RewardDetail> cachedRewards;
    std::map<int, RewardDetail> cachedPremiumRewards;
    int lastValue = 0;

    BOOST_DESCRIBE_CLASS(UserArena, (), (), (),
                         (season, nextSeasonTime, leagueReward, layerId, paidPremium, level, exp,
                          claims, premiumClaims))
};

} // namespace zemko
