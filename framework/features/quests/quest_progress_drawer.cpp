/*
 * Shows quests that have progressed, one at a time, in a drawer that closes itself. OnQuestUpdated
 * picks the quests worth showing and Open queues them; OnOpen takes the first, OnOpenFinished
 * moves its bar, and OnClose reopens the drawer a frame later while others wait. The queue lives
 * in a State service, which the static functions can reach without a drawer.
 */
#include "framework/features/quests/quest_progress_drawer.h"

#include "framework/core/util/string_ext.h"
#include "framework/features/quests/user_quest.h"

namespace zemko {
namespace {

struct State : Service<State> {
    // Shared ownership keeps the quest on show alive even if its record drops it meanwhile.
    QuestPtr currentQuest;
    std::vector<QuestPtr> pendingQuests;
    bool openInNextFrame = false;
    Trackable subscription;
    Trackable reopening;
};

} // namespace

QuestProgressDrawer::QuestProgressDrawer() {
    name = drawerName;
    autoClose = true;
    closeAfter = 2.5F;
}

void QuestProgressDrawer::Init() {
    State& state = State::Ins();
    // Releases the earlier handler first, so that calling Init again does not queue each update
    // twice.
    state.subscription.ReleaseOwned();
    UserQuest::Ins().onQuestUpdated.Add(Owner(&state.subscription), &OnQuestUpdated);
}

void QuestProgressDrawer::OnQuestUpdated(const std::vector<QuestPtr>& quests) {
    std::vector<QuestPtr> shown;
    for (const auto& quest : quests) {
        // With a target of 10, going from 8 to 12 is shown, but 12 to 15 is not, since the target
        // had already been reached.
        if (!quest->Claimed() && quest->Detail() && !quest->Detail()->silent &&
            quest->Progress().lastValue < quest->RequireValue())
            shown.push_back(quest);
    }
    if (!shown.empty())
        Open(shown);
}

void QuestProgressDrawer::Open(const std::vector<QuestPtr>& quests) {
    State& state = State::Ins();
    // Tested before the batch is added, so a batch is queued whole or dropped whole.
    if (std::ssize(state.pendingQuests) > kCapacity) {
        Log::Warning("PendingQuests reaches capacity (10). Perhaps game does not config Quest "
                     "Progress Drawer.");
        return;
    }
    state.pendingQuests.insert(state.pendingQuests.end(), quests.begin(), quests.end());
    Open();
}

void QuestProgressDrawer::Open() {
    State& state = State::Ins();
    if (state.pendingQuests.empty())
        return;
    UIDrawer* drawer = Find(drawerName);
    if (!drawer) {
        Log::Warning("QuestProgress does not configured!!");
        return;
    }
    // While the drawer is open or about to reopen, new quests just wait in the queue for OnClose
    // to reach them.
    if (!drawer->IsOpen() && !state.openInNextFrame)
        drawer->OpenDrawer();
}

void QuestProgressDrawer::OnOpen() {
    BaseDrawer::OnOpen();
    State& state = State::Ins();
    // Opened by other means with nothing to show: keep what is on show.
    if (state.pendingQuests.empty()) {
        if (!state.currentQuest)
            Close();
        return;
    }
    state.currentQuest = state.pendingQuests.front();
    state.pendingQuests.erase(state.pendingQuests.begin());
    UpdateUI(*state.currentQuest);
}

void QuestProgressDrawer::UpdateUI(const Quest& quest) {
    titleText = StringExt::ToLocalized(quest.Detail()->displayName);
    descriptionText = StringExt::ToLocalized(quest.Detail()->description);
    progressText = QString("%1 / %2").arg(quest.Progress().value).arg(quest.RequireValue());
    emit questChanged();
    if (reward && quest.Reward()) {
        reward->SetReward(*quest.Reward());
        reward->SetCanClaim(false);
    }
    if (progressor) {
        // The bar starts at the earlier value so that the gain can be seen once the drawer is
        // open: from 3 to 5 of 10, it stands at 0.3 here and moves to 0.5 in OnOpenFinished.
        const qint64 target = quest.RequireValue();
        progressor->SetPercent(target > 0 ? float(quest.Progress().lastValue) / float(target) : 0);
    }
}

void QuestProgressDrawer::OnOpenFinished() {
    BaseDrawer::OnOpenFinished();
    const QuestPtr& quest = State::Ins().currentQuest;
    if (progressor && quest) {
        const qint64 target = quest->RequireValue();
        progressor->SetPercent(
            target > 0 ? std::min(1.0F, float(quest->Progress().value) / float(target)) : 1, 0.4F);
    }
}

void QuestProgressDrawer::OnClose() {
    BaseDrawer::OnClose();
    State& state = State::Ins();
    state.openInNextFrame = false;
    if (state.pendingQuests.empty())
        return;
    // Keeps an update that arrives before the next frame from opening the drawer as well. The
    // callback clears it before calling Open, which would otherwise refuse.
    state.openInNextFrame = true;
    Clock::Ins().NextFrame(&state.reopening, [] {
        State::Ins().openInNextFrame = false;
        Open();
    });
}

} // namespace zemko
