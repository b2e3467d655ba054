/*
 * Runs the season pass: it starts seasons, turns gains of one user stat into experience and
 * levels, and pays out the rewards. UpdateSeason decides by the local clock or by the cloud's
 * answer whether a new season is due, and UpdateNewSeason then resets the pass. Stat changes
 * arrive through the subscriptions made in OnLoad and fill the claim lists that ClaimReward
 * empties. Season starts, progress and claims raise events, whose handlers copy the state into the
 * cloud document when remote storage is on. A level of -1 means that no season has begun.
 */
#include "framework/features/tracks/user_arena.h"

#include "framework/core/settings/global_config.h"
#include "framework/core/util/string_ext.h"
#include "framework/data/definitions/layer_asset.h"
#include "framework/data/records/user_data.h"
#include "framework/data/rewards/reward_consumer.h"
#include "platform/ports/cloud/cloud_functions.h"

namespace zemko {
namespace {

constexpr auto kArena = "Arena";

const ArenaAsset& Table() {
    return ArenaAsset::Ins();
}

bool ReadNumber(const QJsonValue& value, double& number) {
    bool ok = false;
    number =
        (value.isString() ? value.toString() : QString::fromUtf8(Json::Print(value))).toDouble(&ok);
    return ok;
}

} // namespace

Task<std::optional<ArenaInfo>> SyncArena::GetArena() {
    if (GlobalConfig::Ins().VerboseLog())
        Log::Info("SyncArena - GetArena");
    const QJsonValue answer = co_await CloudFunctions::Ins().Call("arena-get", QJsonValue());
    if (!answer.isString())
        throw Error("The season's answer is no text");
    // The answer is a string that itself holds JSON, so it is parsed a second time here.
    const QJsonValue data = Json::Parse(answer.toString().toUtf8());
    if (!data.isObject())
        throw Error("The season's answer is no object");
    double seasonNumber = 0;
    double seconds = 0;
    if (!data.toObject().contains("season") || !data.toObject().contains("seconds") ||
        !ReadNumber(data["season"], seasonNumber) || !ReadNumber(data["seconds"], seconds))
        co_return std::nullopt;
    // The cloud sends the time left, not a date, so the end is counted from the local clock: 90.5
    // seconds become 90500 ms from now.
    co_return ArenaInfo{static_cast<int>(seasonNumber),
                        Clock::Ins().Now().addMSecs(qRound64(seconds * 1000))};
}

int UserArena::Require() const {
    const BattlePassLevel* current = Table().FindLevel(level);
    return (current ? *current : Table().finalLevel).requireValue;
}

QString UserArena::RequireDescription() const {
    return StringExt::Format(Table().requireDescription, Require());
}

bool UserArena::CanClaimFinalReward() const {
    return IsMaxLevel() && exp >= Table().finalLevel.requireValue;
}

// Turns negative once the season's end has passed; 1500 ms left give 1.5.
double UserArena::LastSeconds() const {
    return Clock::Ins().Now().msecsTo(nextSeasonTime) / 1000.0;
}

bool UserArena::CanClaimReward(int battlePassLevel, bool premium) const {
    return (premium ? premiumClaims : claims).contains(battlePassLevel);
}

const RewardDetail* UserArena::GetReward(const BattlePassLevel* battlePassLevel, bool premium) {
    if (!battlePassLevel)
        return nullptr;
    // One cache per side, keyed by level. The returned pointer leads into the map and survives
    // later inserts, but UpdateNewSeason clears both maps, so callers must not keep it across a
    // season change.
    auto& cache = premium ? cachedPremiumRewards : cachedRewards;
    if (const auto found = cache.find(battlePassLevel->level); found != cache.end())
        return &found->second;
    // The table's bundle is the fallback; a layer that has this level replaces the bundle as a
    // whole, with no merging.
    RewardDetail bundle = premium ? battlePassLevel->premiumReward : battlePassLevel->reward;
    if (const BattlePassLevelLayer* layer =
            Table().GetLevelLayer(Table().GetLayerById(layerId), battlePassLevel->level))
        bundle = premium ? layer->premiumReward : layer->reward;
    return &(cache[battlePassLevel->level] = std::move(bundle));
}

Task<> UserArena::UpdateSeason() {
    if (!GlobalConfig::Ins().SyncArena()) {
        // However long the user was away, one call starts one season. With a duration of 30, a
        // season begun on 1 March at 15:00 ends at the start of 31 March.
        if (nextSeasonTime <= Clock::Ins().Now()) {
            ++season;
            nextSeasonTime = Clock::Ins().Now().date().addDays(Table().seasonDuration).startOfDay();
            UpdateNewSeason();
        }
        co_return;
    }
    const std::optional<ArenaInfo> info = co_await SyncArena::GetArena();
    // Logging out during the wait deletes the record, and this task with it.
    if (!info)
        co_return;
    // The season still runs, so only its end is refreshed; progress and claims stay, and no event
    // is raised.
    if (info->season == season) {
        nextSeasonTime = info->nextSeasonTime;
        dirty = true;
        co_return;
    }
    // The league is read from the stat as the old season left it. Season 0 means that none was
    // played before, so no league reward is due.
    const LeagueDetail* league =
        season != 0 ? Table().FindLeagueByStatValue(UserData::Stat(Table().leagueStatId).AsInt())
                    : nullptr;
    leagueReward = league ? league->league : -1;
    season = info->season;
    nextSeasonTime = info->nextSeasonTime;
    UpdateNewSeason();
}

// Resets the pass for both ways of starting a season. The caller sets season and nextSeasonTime
// first, because onNewSeason leads to OnNewSeason, which sends them to the cloud.
void UserArena::UpdateNewSeason() {
    const LayerDetail* layer = Table().GetActiveLayer();
    layerId = layer ? layer->id : -1;
    level = 1;
    exp = 0;
    lastValue = 0;
    paidPremium = false;
    claims.clear();
    premiumClaims.clear();
    // The bundles were built for the previous layer and would otherwise be handed out in the new
    // season.
    cachedRewards.clear();
    cachedPremiumRewards.clear();
    // Left at 1, the premium stat would let OnPremiumUpdated open the new season's premium side
    // again. The require stat restarts at 0 to match lastValue.
    UserData::SetStat(Table().premiumStatId, 0);
    UserData::SetStat(Table().requireStatId, 0);
    DirtyAndNotify();
    onNewSeason();
}

void UserArena::OnRequireUpdated(BaseUserData&) {
    if (level == -1)
        return;
    const int value = UserData::Stat(Table().requireStatId).AsInt();
    // Only the rise since lastValue counts. A stat that drops, as in a reset, adds nothing, and
    // lastValue follows it down so that the next rise is measured from there.
    int collected = exp + std::max(value - lastValue, 0);
    lastValue = value;
    // One gain can finish several levels. With 70 collected at level 1 and needs of 30 and 50,
    // level 1 becomes claimable, 40 remain, and the loop stops at level 2. At the top level the
    // rest piles up towards the final reward.
    for (const BattlePassLevel* current = Table().FindLevel(level);
         level < Table().MaxLevel() && current && collected >= current->requireValue;
         current = Table().FindLevel(level)) {
        AddClaim(claims, level);
        if (paidPremium)
            AddClaim(premiumClaims, level);
        collected -= current->requireValue;
        ++level;
    }
    exp = collected;
    DirtyAndNotify();
    onUpdated();
}

void UserArena::OnPremiumUpdated(BaseUserData&) {
    if (paidPremium || UserData::Stat(Table().premiumStatId).AsInt() != 1)
        return;
    paidPremium = true;
    // Only levels with a row, or a claim could neither be shown nor cleared.
    for (int left = 1; left < level; ++left) {
        if (Table().FindLevel(left))
            AddClaim(premiumClaims, left);
    }
    DirtyAndNotify();
    onUpdated();
}

// Keeps the list free of duplicates; ClaimReward removes one entry per claim, so a level listed
// twice would pay twice.
void UserArena::AddClaim(QList<int>& list, int battlePassLevel) {
    if (!list.contains(battlePassLevel))
        list.append(battlePassLevel);
}

void UserArena::ClaimReward(int battlePassLevel, bool premium) {
    // Removing the entry is also the check: a level that does not wait, or was claimed already,
    // ends here without a reward.
    if (!(premium ? premiumClaims : claims).removeOne(battlePassLevel))
        return;
    if (const RewardDetail* bundle = GetReward(Table().FindLevel(battlePassLevel), premium))
        RewardConsumer::ConsumeReward(*bundle);
    DirtyAndNotify();
    onUpdated();
}

void UserArena::ClaimFinalReward() {
    if (!CanClaimFinalReward())
        return;
    RewardConsumer::ConsumeReward(Table().finalLevel.reward);
    // Experience beyond the requirement is not carried over. The level stays at or above the
    // maximum, so the final reward can be earned again from zero.
    exp = 0;
    ++level;
    DirtyAndNotify();
    onUpdated();
}

void UserArena::ClaimLeagueReward() {
    if (leagueReward == -1)
        return;
    if (const LeagueDetail* league = Table().FindLeague(leagueReward)) {
        // Cleared before the event, since OnLeagueRewardClaimed sends the field's current value
        // and must send -1.
        leagueReward = -1;
        RewardConsumer::ConsumeReward(league->reward);
        onLeagueRewardClaimed();
    }
    DirtyAndNotify();
}

void UserArena::OnInit() {
    BaseUserData::OnInit();
    // With the end set to now, the first UpdateSeason on the local clock starts a season at once.
    nextSeasonTime = Clock::Ins().Now();
}

void UserArena::OnLoad() {
    // Must be set before a stat change comes in. With lastValue still 0, a stat of 500 would count
    // as 500 new experience.
    lastValue = UserData::Stat(Table().requireStatId).AsInt();
    UserData::Ins().Subscribe(QString::number(Table().requireStatId), this,
                              &UserArena::OnRequireUpdated, true);
    UserData::Ins().Subscribe(QString::number(Table().premiumStatId), this,
                              &UserArena::OnPremiumUpdated, true);
    if (GlobalConfig::Ins().StoreRemoteData()) {
        onUpdated.Add(this, &UserArena::OnUpdated);
        onNewSeason.Add(this, &UserArena::OnNewSeason);
        onLeagueRewardClaimed.Add(this, &UserArena::OnLeagueRewardClaimed);
    }
}

// The values are given by position, so their order must follow the fields of RemoteArena.
RemoteArena UserArena::ToRemoteArena() const {
    return {season, leagueReward, paidPremium, level, exp, nextSeasonTime, claims, premiumClaims};
}

// Writes the whole entry in a single request. The other two handlers change fields of an existing
// entry and do nothing without one.
void UserArena::OnNewSeason() {
    if (FirestoreUserData* document = RemoteData()) {
        document->Arena = ToRemoteArena();
        document->AddRequest(kArena, *document->Arena);
    }
}

void UserArena::OnUpdated() {
    FirestoreUserData* document = RemoteData();
    if (!document || !document->Arena)
        return;
    // The local copy of the document and the requests get the same values, so the two stay in
    // step. Season, end time and league claim are not part of this update.
    RemoteArena& entry = *document->Arena;
    entry.Premium = paidPremium;
    entry.Level = level;
    entry.Exp = exp;
    entry.Claims = claims;
    entry.PremiumClaims = premiumClaims;
    document->AddRequest("Arena.Premium", paidPremium);
    document->AddRequest("Arena.Level", level);
    document->AddRequest("Arena.Exp", exp);
    document->AddRequest("Arena.Claims", claims);
    document->AddRequest("Arena.PremiumClaims", premiumClaims);
}

void UserArena::OnLeagueRewardClaimed() {
    FirestoreUserData* document = RemoteData();
    if (!document || !document->Arena)
        return;
    document->Arena->LeagueClaim = leagueReward;
    document->AddRequest("Arena.LeagueClaim", leagueReward);
}

void UserArena::OnRemoteDataSync(FirestoreUserData& document) {
    if (!document.Arena) {
        // A season played before the cloud was on is carried over rather than reset.
        if (level != -1) {
            OnRemoteDataCreated(document);
            return;
        }
        // An end of now and a season of 0 make UpdateSeason start afresh: the local clock sees a
        // finished season, and the cloud branch skips the league lookup.
        nextSeasonTime = Clock::Ins().Now();
        season = 0;
        UpdateSeason();
        return;
    }
    const RemoteArena& entry = *document.Arena;
    paidPremium = entry.Premium;
    season = entry.Season;
    level = entry.Level;
    exp = entry.Exp;
    leagueReward = entry.LeagueClaim;
    claims = entry.Claims;
    premiumClaims = entry.PremiumClaims;
    // The entry's experience is taken as the total so far, so counting restarts from the stat's
    // present value.
    lastValue = UserData::Stat(Table().requireStatId).AsInt();
    // With SyncArena on, the end comes from the cloud function's answer in UpdateSeason, not from
    // the stored entry.
    if (!GlobalConfig::Ins().SyncArena())
        nextSeasonTime = entry.NextRefreshTime.toLocalTime();
}

void UserArena::OnRemoteDataCreated(FirestoreUserData& document) {
    // Until a season has begun there is nothing to carry.
    if (level == -1)
        return;
    document.Arena = ToRemoteArena();
    document.AddRequest(kArena, *document.Arena);
}

} // namespace zemko
