#include "app/screens/account/account_tab.h"

#include "app/backend/client/game_service.h"
#include "app/backend/manager/game_broker.h"
#include "app/backend/profile/currencies.h"
#include "app/backend/profile/user_property.h"
#include "app/common/pictures/ivra_utilities.h"
#include "framework/cloud/auth/authenticate.h"
#include "framework/core/settings/global_config.h"
#include "framework/core/util/string_ext.h"
#include "framework/data/definitions/iap_package_asset.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene/property.h"

namespace vela {
namespace {

struct PlanRow {
    int cap;
    /// "-" for a plan that gives no credits.
    QString creditLabel;
    /// Its product, whose package names the plan and says what it gives.
    QString productId;
};

std::optional<PlanRow> RowOf(SubscriptionPlan plan) {
    switch (plan) {
    case SubscriptionPlan::Weekly:
        return PlanRow{1000, "1000", "com.qxrt.velaai.week"};
    case SubscriptionPlan::Monthly:
        return PlanRow{6000, "6000", "com.qxrt.velaai.month"};
    case SubscriptionPlan::Yearly:
        return PlanRow{100000, "100,000", "com.qxrt.velaai.year"};
    case SubscriptionPlan::BasicWeek:
        return PlanRow{10, "-", "com.qxrt.velaai.basicweekly"};
    }
    return std::nullopt;
}

const IAPPackage* PackageOf(const QString& productId) {
    for (const IAPPackage* package : IAPPackageAsset::Ins().Packages()) {
        if (package->productId == productId)
            return package;
    }
    return nullptr;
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
    // A sign-in starts the app again for the new user while this page may stay open.
    Authenticate::authenticateSuccess().Add(WhileActive(),
                                            [this](const CloudUser&) { AuthUpdateUI(); });
    GameEvents::Named("GoToMain").Add(WhileActive(), [this] { UpdateUI(); });
    BackToMainSetting();
    UpdateUI();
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
    emit changed();
    const auto info = co_await GameService::GetUserInfoInternal();
    if (!info || !info->data)
        co_return;
    const UserInfoInternal& user = *info->data;
    txtUserId = "User ID: " + ShortUserId(user.UserID());
    if (user.IsSubscription()) {
        const SubscriptionPlan plan = user.SubscriptionPlan();
        const auto row = RowOf(plan);
        GameManager::Ins().SetMaxcredit(static_cast<int>(plan));
        // The plan's name whenever subscribed, Weekly included, as the store's table gives it.
        txtSubPlan = EnumName(plan);
        if (row) {
            txtSubCredit = row->creditLabel;
            framePlan = static_cast<int>(plan);
            const IAPPackage* package = PackageOf(row->productId);
            if (package && !package->displayName.isEmpty())
                txtSubPlan = StringExt::ToLocalized(package->displayName);
            // A plan without credits says what it gives instead of a dash.
            creditLine = row->creditLabel != "-" || !package
                             ? qtTrId("TXT_ACCOUNT_PLAN_CREDITS").arg(row->creditLabel)
                             : StringExt::ToLocalized(package->description);
        }
    }
    subscribed = user.IsSubscription();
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
