#pragma once

#include "app/backend/config/screen_records.h"
#include "app/chat/bots/chat_assistant_manager.h"
#include "app/image/tab/chat_image_manager.h"
#include "framework/ui/screens/base_view.h"
#include "framework/ui/tabs/ui_pages.h"

namespace vela {

/// The main screen. It hosts the pages, which know nothing of it or of each other, and passes
/// between them what one page hands to another.
class MainView : public zemko::BaseView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zemko::UIPages* pages MEMBER pages)
    /// The user cannot change the page while it is set.
    Q_PROPERTY(bool notCleck MEMBER notCleck NOTIFY notCleckChanged)

public:
    enum Page { Chat, Bots, Image, Prompts, Voice, Games, Companions };
    Q_ENUM(Page)

    /// None before the main scene is loaded.
    static MainView* Ins();

    Q_INVOKABLE void SetNoChangeTab(bool isCan);
    Q_INVOKABLE void OpenHistory();
    /// A chat message was sent, which the history's chat log must show.
    Q_INVOKABLE void ChatSent();

    /// These two count towards the next interstitial.
    void SetupDataRoleBot(std::shared_ptr<RoleBotData> data);
    void TryImage(const QString& promt);

    /// A prompt hint goes into the picture tab's input.
    void SetHinFeature(const QString& prompt);
    void LoadMiniGame(const MiniGameData& game);
    void GoTabGame() { pages->FocusTab(Games); }

signals:
    void notCleckChanged();

private:
    void OnCreate() override;
    void BeforeShowing() override;
    void OnShow() override;
    void OnPageChanged();
    /// A reboot may have changed the user, and a purchase their plan.
    void ShowOrHideBanner();

    /// A page's view, made now if it has not been yet.
    template <class T>
    T* BuildPage(Page page) {
        return qobject_cast<T*>(pages->TabItem(page)->TabContent()->Build());
    }
    /// None while the page has not been made.
    template <class T>
    T* BuiltPage(Page page) {
        return qobject_cast<T*>(pages->TabItem(page)->TabContent()->PageItem());
    }

    UIPages* pages = nullptr;
    bool notCleck = false;
};

} // namespace vela
