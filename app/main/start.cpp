#include "app/main/start.h"

#include "app/backend/cheat/cheat.h"
#include "app/backend/manager/google_tts_controler.h"
#include "app/backend/records/app_records.h"
#include "app/backend/records/file_handler.h"
#include "app/chat/speech/ivra_speech_controller.h"
#include "app/common/dialogs/confirm_dialog.h"
#include "app/common/dialogs/mini_notification_popup.h"
#include "app/common/pictures/upload_image.h"
#include "app/common/theme/dark_theme_manager.h"
#include "app/image/categories/category_config_manager.h"
#include "app/image/history/history_tab.h"
#include "app/image/prompts/brower_tab.h"
#include "app/main/cheat/file_rw.h"
#include "app/main/connect_services.h"
#include "framework/boot/start_framework.h"
#include "framework/core/settings/global_config.h"
#include "framework/data/store/local_data.h"
#include "platform/cloud/rest_auth.h"
#include "platform/desktop/analytics/analytics_journal.h"
#include "platform/desktop/device/desktop_device.h"
#include "platform/desktop/secrets/desktop_secrets.h"
#include "platform/engine/messages.h"
#include "platform/engine/net/network.h"
#include "platform/engine/scene/stage.h"
#include "platform/engine/storage/preferences.h"
#include "platform/ports/cloud/cloud_auth.h"
#include "services/host/host.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QStandardPaths>

namespace vela {

zemko::DataNames AppDataNames() {
    using namespace zemko::StoreNames;
    // The local services' database and what SQLite makes beside it, and the mails that they send.
    return Within(kServicesFolder, zemko::services::Host::Names()) +
           File(zemko::AnalyticsJournal::kFile) +
           // The pictures' caches, and the speech's: the files in them are read only through
           // Files::Read, which opens nothing but a file of the user's own, and written only
           // through Files::Write.
           Folder(FileHandler::kFolder) + Folder(HistoryTab::kCacheFolder) +
           Folder(BrowerTab::kCacheFolder) + Folder(CategoryConfigManager::kCacheFolder) +
           Within(GoogleTTSControler::kFolder, File(GoogleTTSControler::kTemporaryFile)) +
           Folder(IvraSpeechController::kFolder) +
           // The user's picture, where an earlier version kept it.
           Below(UploadImage::kAvatarFolder, File(UploadImage::kAvatarFile)) +
           // What the developer panel writes.
           Below(FileRW::kMainPath, Folder(FileRW::kFakeDataFolder));
}

namespace {

/// A save that fails, a record that cannot be read, or a session that is lost or cannot be kept is
/// told once, where the user sees it.
void TellOfStorageFaults() {
    zemko::LocalData& store = zemko::LocalData::Ins();
    store.saveFailed.Add(
        &store, [](const QString&) { MiniNotificationPopup::Show(8, qtTrId("TXT_SAVE_FAILED")); });
    // What stands at the preferences' file or lock is named in the log; the notice comes once.
    zemko::Preferences::Ins().writeRefused.Add(&store, [told = false](const QString&) mutable {
        if (!std::exchange(told, true))
            MiniNotificationPopup::Show(8, qtTrId("TXT_PREFERENCES_NOT_SAVED"));
    });
    // Records are read during the boot, behind the splash, so these notices wait for the main
    // screen.
    struct Unreadable {
        bool atMain = false;
        bool toldNotKept = false;
        bool toldSetAside = false;
        std::vector<QString> pending;
    };
    auto unreadable = std::make_shared<Unreadable>();
    const auto tell = [unreadable](const QString& notice) {
        if (!unreadable->atMain)
            return unreadable->pending.push_back(notice);
        MiniNotificationPopup::Show(8, notice);
    };
    store.readFailed.Add(&store, [tell](const QString&) { tell(qtTrId("TXT_SAVE_UNREADABLE")); });
    store.rowsSetAside.Add(&store, [tell](const QString&, std::size_t count) {
        tell(qtTrId("TXT_SAVE_ROWS_SET_ASIDE", static_cast<int>(count)));
    });
    // A session that is lost, or cannot be kept, is told on the sign-in as well.
    zemko::CloudAuth& auth = zemko::CloudAuth::Ins();
    auth.sessionLost.Add(&store, [tell](zemko::SessionLoss loss) {
        tell(qtTrId(loss == zemko::SessionLoss::KeyDamaged ? "TXT_SESSION_KEY_DAMAGED"
                                                           : "TXT_SESSION_KEY_GONE"));
    });
    for (const char* shown : {"GoToMain", "SignInShown"})
        zemko::GameEvents::Named(shown).Add(&store, [unreadable] {
            unreadable->atMain = true;
            // Settings that the start could not read, and set aside: told once a run.
            const QString aside = zemko::Preferences::Ins().SetAsideAs();
            if (!aside.isEmpty() && !std::exchange(unreadable->toldSetAside, true))
                unreadable->pending.push_back(
                    qtTrId("TXT_PREFERENCES_SET_ASIDE").arg(QFileInfo(aside).fileName()));
            if (!zemko::CloudAuth::Ins().KeepsSessions() &&
                !std::exchange(unreadable->toldNotKept, true))
                unreadable->pending.push_back(qtTrId("TXT_SESSION_NOT_KEPT"));
            for (const QString& notice : std::exchange(unreadable->pending, {}))
                MiniNotificationPopup::Show(8, notice);
        });
    zemko::GameEvents::Named("Reboot").Add(&store, [unreadable] { unreadable->atMain = false; });
}

/// A server of another user at an address that the app asks is sent nothing, and the request fails
/// (`Network`); the user is told once for each address, in a dialog that a reboot, which hides
/// it with the other popups, brings back until the user has closed it.
void TellOfOtherUsersServers() {
    struct Told {
        std::map<QString, QPointer<ConfirmDialog>> shown;
        QSet<QString> closed;
    };
    auto told = std::make_shared<Told>();
    const auto warn = [told](const QString& address) {
        QPointer<ConfirmDialog>& dialog = told->shown[address];
        if (told->closed.contains(address) || (dialog && dialog->isVisible()))
            return;
        dialog = ConfirmDialog::ShowOneButtonNoQueue(
            qtTrId("TXT_BOOT_ANOTHER_USERS_SERVER_TITLE"),
            qtTrId("TXT_BOOT_ANOTHER_USERS_SERVER").arg(address),
            [told, address] { told->closed.insert(address); }, qtTrId("TXT_INFO_OK"));
    };
    zemko::Network& network = zemko::Runtime::Current().Get<zemko::Network>();
    zemko::Network::OnAnotherUsersServer().Add(&network, warn);
    for (const char* shown : {"GoToMain", "SignInShown"})
        zemko::GameEvents::Named(shown).Add(&network, [told, warn] {
            for (const auto& [address, dialog] : told->shown)
                warn(address);
        });
}

/// The desktop's secret service where a session bus runs, else owner-only key files in the
/// config folder. Either way one data folder's secrets are apart from another's.
void ProvideSecrets() {
    zemko::Runtime& runtime = zemko::Runtime::Current();
    const QString dataDir = runtime.Options().dataDir;
    const QString scope = QString::fromLatin1(
        QCryptographicHash::hash(dataDir.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
    auto keyFiles = std::make_shared<zemko::KeyFileSecrets>(
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/keys", scope);
    // A key that cannot be read now may still be good, and one that cannot be set aside is still
    // there: either is told before anything replaces it.
    keyFiles->RequireReadable(zemko::RestAuth::kSessionKeyName, zemko::RestAuth::kSessionKeySize);
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        runtime.Provide<zemko::SecretStore>(std::move(keyFiles));
    else
        runtime.Provide<zemko::SecretStore>(std::make_shared<zemko::KeychainSecrets>(
            QCoreApplication::applicationName(), dataDir, std::move(keyFiles)));
}

} // namespace

void StartApp() {
    StartWithBootScene("Boot");
    DarkThemeManager::Ins();
}

void StartWithBootScene(const QString& bootScene) {
    // Read first, so that a mistake in it ends the program before there is a window.
    zemko::GlobalConfig::Ins();
    zemko::ProvideDesktopDevice();
    ProvideSecrets();
    ConnectServices();
    TellOfOtherUsersServers();
    zemko::StartFramework();
    RegisterAppRecords();
    TellOfStorageFaults();
    Cheat::ShowOneButtonDialog() = [](const QString& title, const QString& content,
                                      const QString& yes) {
        ConfirmDialog::ShowOneButtonNoQueue(title, content, {}, yes);
    };

    zemko::Stage::Ins().OpenWindow("AppWindow");
    zemko::Stage::Ins().LoadScene(bootScene);
}

} // namespace vela
