/*
 * Runs the board of lucky boxes and the button that leads to it. A click goes from
 * UILuckyBox::Open() through a callback to the controller, which draws a prize, takes the price,
 * marks the box, grants the prize and saves, and then has the view read its box again. The
 * controller works out anew whether a box can be opened when the board or the balance changes. The
 * button instead follows the UserGatcha record through its notifications.
 */
#include "framework/features/gacha/ui_lucky_boxes.h"

#include "framework/data/records/currency.h"
#include "framework/data/records/user_currency.h"
#include "framework/data/rewards/reward_consumer.h"

namespace zemko {

void UILuckyBox::SetData(const LuckyBoxPtr& box) {
    luckyBox = box;
    opened = box && box->Opened();
    // The prize is looked up only for an open box, so a closed one gives nothing away to the view.
    const LuckyBoxConfig* config = opened ? box->Config() : nullptr;
    isBigReward = config && config->isBigReward;
    if (reward && config)
        reward->SetData(config->reward);
    emit changed();
}

void UILuckyBox::Open() {
    Guarded([&] {
        if (!opened && onBoxClicked)
            onBoxClicked(*this);
    });
}

void UILuckyBoxesController::OnFirstFrame() {
    UpdateBoxDetails();
    if (countDownTime)
        countDownTime->StartWithDuration(static_cast<float>(UserGatcha::Ins().LastSeconds()));
    initialized = true;
}

void UILuckyBoxesController::OnEnable() {
    // Until the first frame the board is left to OnFirstFrame(). Later this picks up a board that
    // was replaced while the component was inactive.
    if (initialized)
        UpdateBoxDetails();
    FollowBalance();
    RefreshPrice();
}

// Whether a box can be paid changes with the balance.
void UILuckyBoxesController::FollowBalance() {
    if (!luckyBoxesDetail)
        return;
    // The subscription is tied to WhileActive(), which is why OnEnable() makes it anew.
    if (const auto currency = UserCurrency::Get(luckyBoxesDetail->cost.currencyId))
        currency->Subscribe(WhileActive(), [this](BaseUserData&) { RefreshPrice(); });
}

void UILuckyBoxesController::UpdateBoxDetails() {
    const LuckyBoxesPtr& current = UserGatcha::Ins().LuckyBoxes();
    // The same board is not built twice, and when the record has none, the last one stays on show.
    if (!current || current == luckyBoxes)
        return;
    luckyBoxes = current;
    luckyBoxesDetail = current->Detail();
    listContainer.SetList(boxContainer, current->Boxes(), [this](UILuckyBox* view) {
        view->onBoxClicked = [this](UILuckyBox& clicked) { OnBoxClicked(clicked); };
    });
    if (price && luckyBoxesDetail)
        price->SetPrice(luckyBoxesDetail->cost);
    FollowBalance();
    RefreshPrice();
    // A new board comes with a new period.
    if (countDownTime && initialized)
        countDownTime->StartWithDuration(static_cast<float>(UserGatcha::Ins().LastSeconds()));
}

void UILuckyBoxesController::RefreshPrice() {
    if (price)
        price->UpdateUI();
    // Without a price view nothing can be opened, since both the check and the payment go through
    // it.
    canOpen = luckyBoxes && luckyBoxes->HasClosedBox() && price && price->UserCanPay();
    emit changed();
}

void UILuckyBoxesController::OnBoxClicked(UILuckyBox& view) {
    const LuckyBoxPtr box = view.LuckyBox();
    // Checked again at the click, because canOpen only tells the interface what held at the last
    // refresh.
    if (!luckyBoxes || !luckyBoxesDetail || !box || box->Opened() || !price || !price->UserCanPay())
        return;
    // Drawn before anything is paid: a board with no prize left takes nothing.
    const LuckyBoxConfig* drawn = luckyBoxes->OpenRandomBox();
    if (!drawn)
        return;
    price->Currency()->AddValue(-static_cast<double>(luckyBoxesDetail->cost.value));
    // The box is marked before the save, so that the record is written with it open, and before
    // the view's update, which reads the box's state again.
    luckyBoxes->SetBoxOpened(*box, *drawn);
    RewardConsumer::ConsumeReward(drawn->reward, 1);
    UserGatcha::Ins().Save();
    view.UpdateBoxOpened();
    RefreshPrice();
    emit boxOpened(&view);
}

void UIGatchaButton::OnFirstFrame() {
    UserGatcha::Ins().Subscribe(this, true);
}

// The arguments are ignored: whatever changed, all of the state is read from the record again.
void UIGatchaButton::OnNotify(IObservable& /*data*/, const QStringList& /*scopes*/) {
    const UserGatcha& record = UserGatcha::Ins();
    hasSpin = record.Spin() != nullptr;
    hasLuckyBoxes = record.LuckyBoxes() != nullptr;
    if (countDownTime)
        countDownTime->StartWithDuration(static_cast<float>(record.LastSeconds()));
    emit changed();
}

// A spin goes first if the record has both games. With neither, the click still counts as one for
// the lucky boxes.
void UIGatchaButton::HandleClick() {
    if (UserGatcha::Ins().Spin())
        emit spinClicked();
    else
        emit luckyBoxClicked();
}

} // namespace zemko
