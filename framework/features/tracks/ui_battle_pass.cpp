/*
 * Draws the season pass from the rows in ArenaAsset and the user's state in UserArena. Views built
 * on BattlePassView subscribe while they are enabled, and a notification runs Refresh, which
 * copies the record into QML properties and emits a signal. Claims travel the other way, from a
 * reward node's click into UserArena. The entry button also keeps a stored copy of level and
 * experience, so that it can animate from the old values to the new ones.
 */
#include "framework/features/tracks/ui_battle_pass.h"

#include "framework/core/util/string_ext.h"
#include "framework/data/records/user_data.h"
#include "framework/features/tracks/user_arena.h"
#include "platform/engine/scene/property.h"

namespace zemko {
namespace {

const ArenaAsset& Table() {
    return ArenaAsset::Ins();
}

// Kept in a service rather than in a list, so the set outlives the lists that fill it.
struct ShownLevels : Service<ShownLevels> {
    std::set<int> levels;
};

} // namespace

void BattlePassView::OnEnable() {
    UserArena::Ins().Subscribe(this);
    UserData::Ins().Subscribe(this, {QString::number(Table().requireStatId)});
}

void BattlePassView::OnDisable() {
    // Existing() can give null, so a view that is disabled after the record has gone has nothing
    // to unsubscribe from.
    if (UserArena* arena = UserArena::Existing())
        arena->Unsubscribe(this);
    if (UserData* profile = UserData::Existing())
        profile->Unsubscribe(this);
}

int UIBattlePassLevel::Level() const {
    return battlePassLevel ? battlePassLevel->level : -1;
}

void UIBattlePassLevel::SetLevel(int number) {
    SetData(Table().FindLevel(number));
}

void UIBattlePassLevel::SetData(const BattlePassLevel* shown) {
    battlePassLevel = shown;
    Refresh();
}

void UIBattlePassLevel::OnCreate() {
    if (reward)
        reward->onClaimClicked = [this] { OnClaimedReward(); };
    if (premiumReward)
        premiumReward->onClaimClicked = [this] { OnClaimedPremiumReward(); };
}

void UIBattlePassLevel::Refresh() {
    if (!battlePassLevel || !reward || !premiumReward)
        return;
    UserArena& arena = UserArena::Ins();
    const int number = battlePassLevel->level;
    levelText = QString::number(number);
    // A level opens when the user has left it, not on reaching it. At arena level 5, level 4 is
    // unlocked and also the latest, since 5 == 4 + 1, while level 5 is still locked.
    unlocked = number < arena.Level();
    lastestUnlocked = arena.Level() == number + 1;
    // Claimed is not read from the record but derived: an open reward that no longer waits counts
    // as claimed. A locked reward is neither claimable nor claimed, whatever CanClaimReward says.
    const auto show = [&](UIBaseRewardNode& node, bool premium, bool open) {
        if (const RewardDetail* bundle = arena.GetReward(battlePassLevel, premium))
            node.SetReward(*bundle);
        const bool waiting = arena.CanClaimReward(number, premium);
        node.SetUnlocked(open);
        node.SetCanClaim(waiting && open);
        node.SetClaimed(!waiting && open);
    };
    show(*reward, false, unlocked);
    // The premium node needs both the level and the paid pass, so it stays locked on an unlocked
    // level until the pass is bought.
    show(*premiumReward, true, unlocked && arena.PaidPremium());
    emit changed();
}

void UIBattlePassLevel::OnClaimedReward() {
    UserArena::Ins().ClaimReward(Level(), false);
    Refresh();
}

void UIBattlePassLevel::OnClaimedPremiumReward() {
    UserArena::Ins().ClaimReward(Level(), true);
    Refresh();
}

void UIBattlePassFinalReward::OnEnable() {
    SetReward(Table().finalLevel.reward);
    UserArena::Ins().Subscribe(this);
    UserData::Ins().Subscribe(this, {"Battle Pass", QString::number(Table().requireStatId)});
}

void UIBattlePassFinalReward::OnDisable() {
    if (UserArena* arena = UserArena::Existing())
        arena->Unsubscribe(this);
    if (UserData* profile = UserData::Existing())
        profile->Unsubscribe(this);
}

void UIBattlePassFinalReward::OnNotify(IObservable&, const QStringList&) {
    const bool claimable = UserArena::Ins().CanClaimFinalReward();
    SetCanClaim(claimable);
    SetProperty(this, highlighted, claimable, &UIBattlePassFinalReward::highlightedChanged);
}

void UIBattlePassFinalReward::OnClaimClicked() {
    UIBaseRewardNode::OnClaimClicked();
    UserArena::Ins().ClaimFinalReward();
}

int BattlePassLevelModel::rowCount(const QModelIndex& parent) const {
    // The extra row is the final reward: 3 levels give 4 rows, and row 3 is the final one. A valid
    // parent has no children, as the list is flat.
    return parent.isValid() ? 0 : static_cast<int>(levels.size()) + 1;
}

QVariant BattlePassLevelModel::data(const QModelIndex& index, int role) const {
    // The row just past the stored levels is the final one and must be told apart before
    // levels.at(), which would throw for it.
    const bool last = index.row() == std::ssize(levels);
    if (role == FinalRole)
        return last;
    if (role == LevelRole)
        return last ? Table().finalLevel.level : levels.at(index.row());
    return {};
}

QHash<int, QByteArray> BattlePassLevelModel::roleNames() const {
    return {{LevelRole, "level"}, {FinalRole, "last"}};
}

void BattlePassLevelModel::Reload() {
    std::vector<int> numbers;
    for (const BattlePassLevel& level : Table().levels)
        numbers.push_back(level.level);
    // A claim notifies too; only a new table or season changes the rows.
    if (numbers == levels)
        return;
    beginResetModel();
    levels = std::move(numbers);
    endResetModel();
}

void UIBattlePassScroller::Refresh() {
    // The rows must be current before the focus is requested, or focusIndex could name a row that
    // the model does not have yet.
    model.Reload();
    const int levels = static_cast<int>(Table().levels.size());
    // Levels count from 1 and rows from 0. With 10 levels, level 1 gives row 0, level 11 gives row
    // 10, the final reward, and higher levels stay there.
    focusIndex = std::clamp(UserArena::Ins().Level() - 1, 0, levels);
    emit focusRequested();
}

bool UIBattlePassOSA::FirstShow(int level) {
    return ShownLevels::Ins().levels.insert(level).second;
}

void UIBattlePassButton::OnFirstFrame() {
    playingAnim = false;
    if (!tokenCollect)
        return;
    tokenCollect->OnStart.Add(this, [this] { ShowLast(); });
    tokenCollect->OnProcess.Add(this, [this](int count, float) {
        // Only the arrival with count 1 starts the fill; later tokens of the same flight leave it
        // alone.
        if (count == 1)
            PlayAnim();
    });
}

void UIBattlePassButton::OnDisable() {
    BattlePassView::OnDisable();
    // Storing the current values here means that the next activation starts from them and does not
    // replay progress made before.
    if (UserArena::Existing())
        StoreLast();
    // PlayAnim refuses to start while this is set, so a fill cut short by disabling must not leave
    // it true.
    playingAnim = false;
}

void UIBattlePassButton::Refresh() {
    // The first refresh has nothing stored yet, and a button without tokens has nothing to wait
    // for, so both take the record at once. Otherwise the old values stay until a fill ends or the
    // button is disabled.
    if (lastLevel == -1 || !tokenCollect)
        StoreLast();
    // A fill under way shows its own values.
    if (!playingAnim)
        ShowLast();
    highlighted = UserArena::Ins().HaveRewardCanClaim();
    emit changed();
}

void UIBattlePassButton::StoreLast() {
    const UserArena& arena = UserArena::Ins();
    lastEXP = arena.EXP();
    lastLevel = arena.Level();
    lastRequire = arena.Require();
}

void UIBattlePassButton::ShowLast() {
    levelText = QString::number(std::max(lastLevel, 1));
    if (progress)
        progress->SetProgress(lastEXP, lastRequire, 0);
    emit changed();
}

void UIBattlePassButton::PlayAnim() {
    if (playingAnim || !isVisible() || !progress)
        return;
    playingAnim = true;
    const UserArena& arena = UserArena::Ins();
    // If levels were gained, the first fill runs to the end of the old level. From level 3 at 40
    // of 100 to level 5 at 20, the fills are 3 up to 100, 4 from empty to full, then 5 from 0 to
    // 20.
    Fill(lastLevel, lastLevel < arena.Level() ? lastRequire : arena.EXP(), lastRequire);
}

void UIBattlePassButton::Fill(int level, int to, int max) {
    if (animSfx)
        animSfx->Play();
    progress->SetProgress(to, max, 1);
    Clock::Ins().After(WhileActive(), 1, TimeBase::Real, [this, level] {
        // The record is read again after each fill, so a level gained meanwhile adds another fill
        // to the chain.
        const UserArena& arena = UserArena::Ins();
        if (level >= arena.Level()) {
            // The bar shows the record again, and the next tokens animate anew.
            StoreLast();
            ShowLast();
            playingAnim = false;
            return;
        }
        const int next = level + 1;
        levelText = QString::number(next);
        emit changed();
        const BattlePassLevel* row = Table().FindLevel(next);
        // A level without a row of its own lies past the table and takes its requirement from the
        // final level.
        const int require = (row ? *row : Table().finalLevel).requireValue;
        progress->SetProgress(0, require, 0);
        Fill(next, next < arena.Level() ? require : arena.EXP(), require);
    });
}

void UIBattlePassProgress::Refresh() {
    const UserArena& arena = UserArena::Ins();
    levelText = QString::number(std::max(arena.Level(), 1));
    if (progress)
        progress->SetProgress(arena.EXP(), arena.Require(), 0);
    // Experience above the requirement shows 0 instead of a negative number: 130 of 100 leaves 0,
    // and 70 of 100 leaves 30.
    const QString remaining = QString::number(std::max(0, arena.Require() - arena.EXP()));
    requireText = requireTerm.isEmpty()
                      ? StringExt::Format(Table().requireDescription, remaining)
                      : StringExt::ToLocalized(requireTerm).replace("{progress}", remaining);
    emit changed();
}

void UIBattlePassSeason::Refresh() {
    const UserArena& arena = UserArena::Ins();
    if (countDownTime)
        countDownTime->StartWithDuration(static_cast<float>(arena.LastSeconds()));
    const QString number = QString::number(arena.Season());
    seasonText = seasonTerm.isEmpty()
                     ? "Season " + number
                     : StringExt::ToLocalized(seasonTerm).replace("{season}", number);
    emit changed();
}

} // namespace zemko
