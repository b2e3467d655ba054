/*
 * Joins the pages of the main screen by building a page on demand, passing it what another page or
 * popup handed over, and bringing its tab to the front where needed. OnCreate() fills the hooks
 * through which popups and mini games reach this view, and starts the game manager. Each showing
 * then goes through BeforeShowing(), which picks the first page, and OnShow(), which fades the
 * loading out, settles the banner, loads the picture categories and opens the tabs again.
 */
#include "app/main/main_view.h"

#include "app/backend/manager/game_manager.h"
#include "app/backend/manager/remote_config_manager.h"
#include "app/backend/manager/tracking_vela_manager.h"
#include "app/backend/profile/user_property.h"
#include "app/common/loading/loading_popup.h"
#include "app/image/categories/category_config_manager.h"
#include "app/image/history/history_tab.h"
#include "app/image/prompts/brower_tab.h"
#include "app/image/prompts/search_promtpt.h"
#include "app/screens/games/mini_games.h"
#include "app/screens/intro/splash_motion.h"
#include "app/screens/premium/subscription_popup.h"
#include "framework/monetization/ads/ads.h"
#include "platform/engine/scene/property.h"

namespace vela {

MainView* MainView::Ins() {
    return qobject_cast<MainView*>(UIView::Find("Main"));
}

// True blocks the tabs and false opens them. OnShow() passes false, so a block does not last past
// the next showing of the screen.
void MainView::SetNoChangeTab(bool isCan) {
    SetProperty(this, notCleck, isCan, &MainView::notCleckChanged);
    Log::Info(isCan ? "Tab switching is blocked" : "Tab switching is open");
}

void MainView::OpenHistory() {
    BasePopup::Show(HistoryTab::kName, PopupShowMethod::NO_QUEUE);
}

void MainView::ChatSent() {
    HistoryTab::MarkChatLogStale();
}

void MainView::SetupDataRoleBot(std::shared_ptr<RoleBotData> data) {
    GameManager::Ins().ShowInterAds(true, 0);
    BuildPage<ChatAssistantManager>(Bots)->StartWithBot(std::move(data));
}

void MainView::TryImage(const QString& promt) {
    GameManager::Ins().ShowInterAds(true, 0);
    pages->FocusTab(Image);
    BuildPage<ChatImageManager>(Image)->SetPromt(promt);
}

// Unlike TryImage(), this shows no ad and leaves the current tab in front: the picture page is
// built if need be and its input filled. The search popup is hidden only when the page has one.
void MainView::SetHinFeature(const QString& prompt) {
    ChatImageManager* image = BuildPage<ChatImageManager>(Image);
    image->SetInputText(prompt);
    if (image->SearchPromtpt_)
        image->SearchPromtpt_->OnHide();
}

void MainView::LoadMiniGame(const MiniGameData& game) {
    BuildPage<TabMiniGameManager>(Games)->LoadGameById(game.id);
}

void MainView::OnCreate() {
    BaseView::OnCreate();
    pages->onPageChanged.Add(this, [this](UITabItem*) { OnPageChanged(); });
    // The bots page is built on demand, so its selector may not exist yet. The handler is added
    // when the tab reports its page item.
    connect(pages->TabItem(Bots)->TabContent(), &UITabContent::pageItemChanged, this, [this] {
        BuiltPage<ChatAssistantManager>(Bots)->roleBotSelector->botPicked.Add(
            this, &MainView::SetupDataRoleBot);
    });
    // The hooks live in singletons, which can outlast this view. Those that need it hold a
    // QPointer, which turns null once the view is destroyed, where a plain pointer would dangle.
    ImageBrowerPopup::Hooks::Ins().tryImage = [view = QPointer(this)](const QString& prompt) {
        if (view)
            view->TryImage(prompt);
    };
    // The loading popup's close button, whoever opened the popup.
    LoadingPopup::Hooks::Ins().moveJobToBackground = [view = QPointer(this)] {
        // Without the picture page there is no job to move.
        if (ChatImageManager* image = view ? view->BuiltPage<ChatImageManager>(Image) : nullptr)
            image->LoadingImageSilently();
    };
    LoadingPopup::Hooks::Ins().dismissSubscription = [] { SubscriptionPopup::Dismiss(); };
    GameManager::Ins().Init();

    MiniGameHooks& games = MiniGameHooks::Ins();
    games.loadMiniGame = [view = QPointer(this)](const MiniGameData& game) {
        if (view)
            view->LoadMiniGame(game);
    };
    games.goTabGame = [view = QPointer(this)] {
        if (view)
            view->GoTabGame();
    };
}

void MainView::ShowOrHideBanner() {
    using namespace RemoteConfigManager;
    // Both conditions must hold for a banner. In each other case it is hidden explicitly, so that
    // one shown earlier goes away once the user has subscribed.
    if (UserProperty::IsSubcription().AsInt() != 1 &&
        IsRemoteStyleBool(styleBool::ENABLE_BANNER_ADS, false))
        Ads::ShowBanner();
    else
        Ads::HideBanner();
}

// Each boot ends on the first page. Chosen before the screen comes back, so that the page that was
// in front when the app started again does not run its hooks once more, unseen behind the splash.
void MainView::BeforeShowing() {
    pages->FocusTab(Chat);
}

void MainView::OnShow() {
    BaseView::OnShow();
    LoadingFadeControl::FadeOut();
    ShowOrHideBanner();
    CategoryConfigManager::Ins().LoadCategoryConfig();
    SetNoChangeTab(false);
}

void MainView::OnPageChanged() {
    // Image and Companions have no entry, so switching to them sends no event.
    static const QMap<Page, QString> features{{Chat, "gchat"},
                                              {Bots, "pchat"},
                                              {Prompts, "get_prompt"},
                                              {Voice, "vchat"},
                                              {Games, "game"}};
    // The tab index is taken as a Page directly, so the tabs must stand in the order of the enum:
    // index 1 is Bots and sends "pchat".
    const auto page = static_cast<Page>(pages->CurrTabIndex());
    if (features.contains(page))
        TrackingVelaManager::SendEventSelectFeature(features[page]);
}

} // namespace vela
