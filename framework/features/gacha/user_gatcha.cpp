/*
 * Keeps the state of the gacha: which wheel or board is current, until when, and what has been
 * collected, claimed or opened on it. `UpdateNewDayLogin()` drives the rotation, dropping an ended
 * period and drawing the next definition from `GatchaAsset`. Wheels and boards store only ids and
 * look up their definitions on demand, so a definition can be absent and callers have to expect
 * null. Claims and opened boxes just set the record's `dirty` flag, while added points also notify
 * the observers.
 */
#include "framework/features/gacha/user_gatcha.h"

#include "platform/engine/clock.h"

namespace zemko {
namespace {

// Periods are counted from midnight, so they end at the turn of a day whatever the hour of the
// login.
QDateTime Today() {
    return Clock::Ins().Now().date().startOfDay();
}

/// The only one, or one at random other than the one just dropped.
template <class Detail>
const Detail* PickNext(const std::vector<Detail>& details, int droppedId) {
    // A lone definition is used again even if it is the one just dropped; otherwise there would be
    // nothing to show.
    if (details.size() == 1)
        return &details.front();
    std::vector<const Detail*> allowed;
    for (const Detail& detail : details) {
        if (detail.id != droppedId)
            allowed.push_back(&detail);
    }
    if (allowed.empty())
        return nullptr;
    return allowed[SharedRandom().Int(0, static_cast<int>(allowed.size()))];
}

} // namespace

// Weights 1, 3 and 6 add up to 10: a draw below 1 takes the first, from 1 to below 4 the second,
// and from 4 to below 10 the third. A lone candidate is returned without a draw, whatever its
// weight.
template <class Config>
const Config* DrawByWeight(std::vector<const Config*> candidates) {
    if (candidates.size() <= 1)
        return candidates.empty() ? nullptr : candidates.front();
    std::ranges::stable_sort(candidates, std::less(), &Config::weight);
    float total = 0;
    for (const Config* candidate : candidates)
        total += static_cast<float>(candidate->weight);
    const float drawn = SharedRandom().Float(0, total);
    float sum = 0;
    for (const Config* candidate : candidates) {
        sum += static_cast<float>(candidate->weight);
        if (drawn < sum)
            return candidate;
    }
    // Reached when the draw is not below the final sum, such as a draw of 10 above.
    return candidates.front();
}
// The template's body is in this file only, so a further config type needs its own line here to
// link.
template const SpinItemConfig* DrawByWeight(std::vector<const SpinItemConfig*>);
template const LuckyBoxConfig* DrawByWeight(std::vector<const LuckyBoxConfig*>);

// The wheel.

const SpinDetail* Spin::Detail() const {
    return GatchaAsset::Ins().FindSpin(id);
}

// Tells only whether this reward was taken before; whether the points suffice is for the caller to
// check.
bool Spin::CanClaim(int rewardPoint) const {
    return std::ranges::find(claimedPoints, rewardPoint) == claimedPoints.end();
}

void Spin::DoClaim(int rewardPoint) {
    // A repeated claim ends here, so the event is raised once for each reward.
    if (!CanClaim(rewardPoint))
        return;
    claimedPoints.push_back(rewardPoint);
    UserGatcha& record = UserGatcha::Ins();
    record.dirty = true;
    record.onPointRewardClaimed(*this, rewardPoint);
}

void Spin::AddPoint(int value) {
    const int last = point;
    // With 3 points, adding -5 gives 0, and the listeners are told 3 and 0.
    point = std::max(0, point + value);
    UserGatcha& record = UserGatcha::Ins();
    record.DirtyAndNotify({UserGatcha::kSpinScope});
    onPointUpdated(last, point);
}

// Replaces both values without marking the record dirty or notifying anyone.
void Spin::SetPointClaimeds(int newPoint, std::vector<int> claimed) {
    point = newPoint;
    claimedPoints = std::move(claimed);
}

// The boxes.

const LuckyBoxConfig* LuckyBox::Config() const {
    if (!Opened())
        return nullptr;
    const LuckyBoxesPtr& board = UserGatcha::Ins().LuckyBoxes();
    const LuckyBoxesDetail* detail = board ? board->Detail() : nullptr;
    return detail ? FindById(detail->boxes, id) : nullptr;
}

// Makes as many closed boxes as there are prizes. No box has a prize assigned yet; that is settled
// when it is opened.
LuckyBoxes::LuckyBoxes(const LuckyBoxesDetail& detail) : id(detail.id) {
    for (std::size_t index = 0; index < detail.boxes.size(); ++index)
        boxes.push_back(std::make_shared<LuckyBox>());
}

const LuckyBoxesDetail* LuckyBoxes::Detail() const {
    return GatchaAsset::Ins().FindNineBoxes(id);
}

bool LuckyBoxes::HasClosedBox() const {
    return std::ranges::any_of(boxes, [](const LuckyBoxPtr& box) { return !box->Opened(); });
}

// Only draws and changes nothing. Unless the result is passed to `SetBoxOpened()`, the same prize
// can be drawn again.
const LuckyBoxConfig* LuckyBoxes::OpenRandomBox() const {
    const LuckyBoxesDetail* detail = Detail();
    if (!detail)
        return nullptr;
    std::vector<const LuckyBoxConfig*> candidates;
    for (const LuckyBoxConfig& box : detail->boxes) {
        if (std::ranges::find(openedBoxIds, box.id) == openedBoxIds.end())
            candidates.push_back(&box);
    }
    return DrawByWeight(std::move(candidates));
}

void LuckyBoxes::SetBoxOpened(LuckyBox& box, const LuckyBoxConfig& drawn) {
    openedBoxIds.push_back(drawn.id);
    box.Open(drawn.id);
    UserGatcha::Ins().dirty = true;
    onBoxOpened(box);
}

// The record.

double UserGatcha::LastSeconds() const {
    return static_cast<double>(Clock::Ins().Now().msecsTo(endTime)) / 1000;
}

void UserGatcha::OnInit() {
    BaseUserData::OnInit();
    // The start of today has already passed, so the first `UpdateNewDayLogin()` begins a period at
    // once. It turns `type` from 0 to 1, which gives the wheel the first turn if there is one.
    endTime = Today();
    type = 0;
}

void UserGatcha::OnLoad() {
    // A wheel or a board that the table no longer has could only show nothing.
    if (spin && !spin->Detail())
        spin.reset();
    if (luckyBoxes && !luckyBoxes->Detail())
        luckyBoxes.reset();
}

void UserGatcha::UpdateNewDayLogin() {
    if (endTime <= Clock::Ins().Now()) {
        // The ids are read before the reset, as the next pick has to avoid them.
        const int droppedSpin = spin ? spin->Id() : -1;
        const int droppedBoxes = luckyBoxes ? luckyBoxes->Id() : -1;
        spin.reset();
        luckyBoxes.reset();
        type = (type + 1) % 2;
        // The kinds take turns; a kind without definitions gives its turn to the other.
        const GatchaAsset& table = GatchaAsset::Ins();
        // On turn 1 the wheel comes if any is defined, otherwise the boxes; on turn 0 the boxes
        // come if any are defined, otherwise the wheel. If neither kind is defined nothing is
        // made, and `endTime` stays in the past, so the next call tries again.
        const bool spinTurn = type == 1 ? !table.spins.empty() : table.luckyBoxes.empty();
        if (spinTurn)
            MakeSpin(droppedSpin);
        else
            MakeLuckyBoxes(droppedBoxes);
    } else if (spin) {
        // The free spin is a flag, so an unused one does not add up with the next day's.
        if (const SpinDetail* detail = spin->Detail())
            spin->SetFreeSpin(detail->freePerDay);
    }
    DirtyAndNotify({QString(), kSpinScope});
}

void UserGatcha::MakeSpin(int droppedId) {
    const GatchaAsset& table = GatchaAsset::Ins();
    if (const SpinDetail* detail = PickNext(table.spins, droppedId)) {
        spin = std::make_shared<zemko::Spin>(*detail);
        // With a duration of 3, a wheel made on Monday at 15:00 ends on Thursday at 00:00.
        endTime = Today().addDays(table.spinDuration);
    }
}

void UserGatcha::MakeLuckyBoxes(int droppedId) {
    const GatchaAsset& table = GatchaAsset::Ins();
    if (const LuckyBoxesDetail* detail = PickNext(table.luckyBoxes, droppedId)) {
        luckyBoxes = std::make_shared<zemko::LuckyBoxes>(*detail);
        endTime = Today().addDays(table.luckyBoxDuration);
    }
}

} // namespace zemko
