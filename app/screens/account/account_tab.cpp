#include "app/screens/account/account_tab.h"

#include "app/backend/client/game_service.h"
#include "app/backend/manager/game_broker.h"
#include "app/backend/profile/currencies.h"
#include "app/backend/profile/user_property.h"
#include "app/common/pictures/ivra_utilities.h"
#include "framework/cloud/auth/authenticate.h"
#include "framework/core/settings/global_config.h"
#include "framework/core/util/string_ext.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene/property.h"

namespace vela {
namespace {

/// What the plan's credit label says; none for a plan that the table does not know. The cap
/// beside it is the game manager's (CreditCapOf).
std::optional<QString> CreditLabelOf(SubscriptionPlan plan) {
    switch (plan) {
    case SubscriptionPlan::Weekly:
        return "1000";
    case SubscriptionPlan::Monthly:
        return "6000";
    case SubscriptionPlan::Yearly:
        return "100,000";
    case SubscriptionPlan::BasicWeek:
        return "-";
    }
    return std::nullopt;
}

} // namespace

QString ShortUserId(const QString& id) {
    return id.size() > 15 ? StringExt::Left(id, 16) + "..." : id;
}

void UIUserInfoTabItem::OnEnable() {
    GameBroker::Subscribe(
        "PurchaseCompleted", WhileActive(), [this](GameManager&) { UpdateUserInfo(); }, false);
    GameBroker::Subscribe(
        "AccountLinked", WhileActive(),
        [this](GameManager&) {
            UpdateUserInfo();
            AuthUpdateUI();
        },
        false);
    // A sign-in starts the app again for the new user while this page may stay open: from then on
    // it shows nothing of the user who has gone, and the next user's own once the boot is done.
    Authenticate::authenticateSuccess().Add(WhileActive(),
                                            [this](const CloudUser&) { AuthUpdateUI(); });
    GameEvents::Named("Reboot").Add(WhileActive(), [this] { ForgetUser(); });
    GameEvents::Named("GoToMain").Add(WhileActive(), [this] {
        SetProperty(this, userShown, true, &UIUserInfoTabItem::changed);
        UpdateUI();
    });
    BackToMainSetting();
    UpdateUI();
}

void UIUserInfoTabItem::ForgetUser() {
    ++shownUser;
    txtUserId = "User ID: -";
    txtSubPlan = "-";
    txtSubCredit.clear();
    txtCredits = "-";
    framePlan = -1;
    subscribed = false;
    planKnown = false;
    userShown = false;
    emit changed();
}

void UIUserInfoTabItem::UpdateUI() {
    UpdateUserInfo();
    AuthUpdateUI();
    SetProperty(this, cheatVisible, GlobalConfig::Ins().CheatEnabled(),
                &UIUserInfoTabItem::changed);
}

Task<> UIUserInfoTabItem::UpdateUserInfo() {
    txtUserId = "User ID: -";
    txtSubPlan = "-";
    txtCredits = "-";
    ++asking;
    emit changed();
    const int asked = shownUser;
    const auto info = co_await GameService::GetUserInfoInternal();
    --asking;
    emit changed();
    // An answer about the user who was signed in before the app started again is not shown.
    if (!info || !info->data || asked != shownUser)
        co_return;
    const UserInfoInternal& user = *info->data;
    txtUserId = "User ID: " + ShortUserId(user.UserID());
    if (user.IsSubscription()) {
        const SubscriptionPlan plan = user.SubscriptionPlan();
        const auto creditLabel = CreditLabelOf(plan);
        GameManager::Ins().SetMaxcredit(static_cast<int>(plan));
        // The plan's name whenever subscribed, Weekly included.
        txtSubPlan = EnumName(plan);
        if (creditLabel) {
            txtSubCredit = *creditLabel;
            framePlan = static_cast<int>(plan);
        }
    }
    subscribed = user.IsSubscription();
    planKnown = true;
    emit changed();
    TokenCredit::SetValue(user.TokenCredits());
}

void UIUserInfoTabItem::AuthUpdateUI() {
    const auto currentUser = Authenticate::Auth().CurrentUser();
    const bool linked = UserProperty::Linked();
    UpdateUIAnonymous(!linked && (!currentUser || currentUser->isAnonymous));
    if (currentUser && !currentUser->isAnonymous)
        SetProperty(this, txtEmailLinking, currentUser->email, &UIUserInfoTabItem::changed);
}

void UIUserInfoTabItem::UpdateUIAnonymous(bool enable) {
    SetProperty(this, anonymous, enable, &UIUserInfoTabItem::changed);
}

void UIUserInfoTabItem::OnButtonCopyIdClicked() {
    Guarded([] {
        if (const auto& user = GameService::UserData())
            IvraCopy::CopyText(user->UserId());
    });
}

void UIUserInfoTabItem::SetPage(Page shown) {
    SetProperty(this, page, int(shown), &UIUserInfoTabItem::pageChanged);
}

void AccountPopup::OnCloseRequested() {
    if (tab && tab->CurrentPage() != UIUserInfoTabItem::PageInfo)
        tab->BackToMainSetting();
    else
        Hide();
}

void AccountPopup::Show() {
    if (!Popups::Ins().FindOpen("Account"))
        Guarded([] { BasePopup::Show("Account", PopupShowMethod::NO_QUEUE); });
}

} // namespace vela
