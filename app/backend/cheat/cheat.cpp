/*
 * Listens for key presses on the scene's window and runs a developer action for each known key.
 * OnCreate() hooks the window through WatchWindow(), eventFilter() decides whether a press counts,
 * and HandleKey() picks the action. The switches live in the one Cheat object; the static readers
 * look it up at each call and answer false when there is none. Every method here that changes a
 * switch ends with changed(), because a plain write to a member does not notify QML bindings.
 */
#include "app/backend/cheat/cheat.h"

#include "app/backend/client/game_service.h"
#include "app/backend/manager/reboot.h"
#include "app/backend/profile/currencies.h"
#include "app/backend/profile/user_property.h"
#include "app/backend/records/user_chat_save_data.h"
#include "framework/cloud/auth/authenticate.h"
#include "framework/core/settings/global_config.h"
#include "framework/data/remote/remote_data_manager.h"
#include "framework/data/store/local_data.h"
#include "framework/monetization/ads/ads.h"
#include "framework/ui/collect/collecting_manager.h"
#include "framework/ui/screens/base_popup.h"

#include <QKeyEvent>
#include <QQuickWindow>

namespace vela {
namespace {

constexpr auto kLogPrefix = "Cheat - ";
constexpr auto kTestImageId = "c294018d-253a-429e-aac8-1dfc14355333-25";

// Kept apart from the Cheat object, so the dialog callback can be set or called while no Cheat
// exists.
struct Hooks : Service<Hooks> {
    std::function<void(const QString&, const QString&, const QString&)> showOneButtonDialog;
};

QString TestText(int index) {
    return "Text: " + QString::number(index);
}

StyleChat TestAuthor(int index) {
    return index % 2 == 0 ? StyleChat::Bot : StyleChat::User;
}

} // namespace

bool Cheat::IsFakeDataAll() {
    const Cheat* cheat = Existing();
    return cheat && cheat->FakeDataAll;
}

bool Cheat::IsShowTime() {
    const Cheat* cheat = Existing();
    return cheat && cheat->isShowTime;
}

bool Cheat::Enabled() {
    return GlobalConfig::Ins().CheatEnabled();
}

// Gives the stored callback itself, so assigning to the result installs a dialog. It is empty
// until then, and calling an empty std::function throws, so test it first.
std::function<void(const QString&, const QString&, const QString&)>& Cheat::ShowOneButtonDialog() {
    return Hooks::Ins().showOneButtonDialog;
}

// The signal covers later windows only; the direct call covers an item that is already in one.
// WatchWindow() ignores the null of an item without a window.
void Cheat::OnCreate() {
    connect(this, &QQuickItem::windowChanged, this, &Cheat::WatchWindow);
    WatchWindow(window());
}

void Cheat::WatchWindow(QQuickWindow* window) {
    if (window)
        window->installEventFilter(this);
}

bool Cheat::eventFilter(QObject*, QEvent* event) {
    // The profile is read at each key, so that a change of profile counts at once.
    if (event->type() != QEvent::KeyPress || !Enabled())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // A held key acts once. Otherwise holding F3 would flip the banner at each repeat.
    if (key->isAutoRepeat())
        return false;
    // Returning true keeps the press from the window. The flag is set only once HandleKey() has
    // returned, so an action that does not finish leaves it false.
    bool handled = false;
    Guarded([&] { handled = HandleKey(key->key()); });
    return handled;
}

bool Cheat::HandleKey(int key) {
    switch (key) {
    case Qt::Key_F1:
        BasePopup::Show(kPopupName, PopupShowMethod::NO_QUEUE);
        return true;
    case Qt::Key_F2:
        // With no dialog installed the press does nothing, yet still counts as handled.
        if (const auto& show = ShowOneButtonDialog())
            show("Notification!",
                 "<size=100%> Oops! Something went wrong.\n<size=70%> Our team has been notified.",
                 "Yes");
        return true;
    case Qt::Key_F3:
        ChangeBanner();
        return true;
    case Qt::Key_F4:
        ChestTest();
        return true;
    case Qt::Key_F5:
        ChestTest2();
        return true;
    case Qt::Key_F6:
        AddQuizCoins();
        return true;
    default:
        return false;
    }
}

void Cheat::FakeData() {
    FakeDataAll = !FakeDataAll;
    Log::Info(kLogPrefix + QString("FakeDataAll: ") + (FakeDataAll ? "true" : "false"));
    emit changed();
}

void Cheat::ChangeBanner() {
    // The flag flips first and the calls follow its new value: it starts false, so the first call
    // shows the banner.
    isShowBannerAds = !isShowBannerAds;
    if (isShowBannerAds)
        Ads::ShowBanner();
    else
        Ads::HideBanner();
    emit changed();
}

// Even rows come from the bot and odd ones from the user: "Text: 0" is the bot's, and the last,
// "Text: 99", the user's.
void Cheat::ChestTest() {
    UserChatSaveData& chat = UserChatSaveData::Ins();
    for (int index = 0; index < kTestMessages; ++index) {
        chat.AddChatText(ChatTextData(TestText(index), TestAuthor(index), {}));
        Log::Info(kLogPrefix + QString::number(index));
    }
}

void Cheat::ChestTest2() {
    UserChatSaveData& chat = UserChatSaveData::Ins();
    for (int index = 0; index < kTestImages; ++index) {
        ChatImageData entry(TestText(index), {}, TestAuthor(index), false);
        entry.IDImage = kTestImageId;
        // No picture goes with it, so no file is written: every row shares one name.
        chat.AddChatImage({}, std::move(entry));
        Log::Info(kLogPrefix + QString::number(index));
    }
}

void Cheat::AddQuizCoins() {
    CollectingManager::Ins().AllowCollect = true;
    CollectingManager::PushAllowPopup();
    CoinAiQuiz::AddValue(kQuizCoins, true);
}

void Cheat::Logout() {
    // Read before DeleteAll() and written back after it, or the theme would go with the other
    // records. The reboot comes last, when the restored value is in place.
    const StatValue darkTheme = UserProperty::DarkTheme();
    RemoteDataManager::CleanUp();
    GameService::OnLogout();
    Authenticate::Logout();
    LocalData::DeleteAll();
    UserProperty::SetDarkTheme(darkTheme);
    Reboot(RebootCause::DeveloperReset);
}

void Cheat::SetIsShowTime() {
    isShowTime = !isShowTime;
    emit changed();
}

void Cheat::SetNumberRandom(const QString& text) {
    bool whole = false;
    // Spaces around the number are dropped: " 12 " gives 12. An empty text, "1.5" or a number too
    // large for an int leaves the old value; a negative one is accepted.
    const int number = text.trimmed().toInt(&whole);
    if (!whole)
        return;
    numberRandomAds = number;
    emit changed();
}

// The check runs once, at creation. A derived class that overrides OnCreate() must call this one
// to keep it.
void BaseCheat::OnCreate() {
    if (!Cheat::Enabled())
        Component::Destroy(this);
}

} // namespace vela
