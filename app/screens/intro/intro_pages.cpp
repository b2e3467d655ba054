/*
 * Leads a new user through the intro to the sign-in, and turns the pages on the way.
 * SplashIntroFirst picks between intro and sign-in node by the stored isFirstOpen flag.
 * UIIntroduction2 takes its page count from GameConfig and its current page from the tab control's
 * event, and emits finished when the user leaves the last page or skips.
 */
#include "app/screens/intro/intro_pages.h"

#include "app/backend/config/game_config.h"
#include "app/backend/records/ivra_local_data.h"
#include "framework/cloud/auth/authenticate.h"
#include "framework/cloud/screens/info_popup.h"
#include "framework/core/util/string_ext.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene/property.h"

namespace vela {

void SplashIntroFirst::Show() {
    Guarded([this] {
        setVisible(true);
        GameEvents::Raise("SignInShown");
        if (!IvraLocalData::Ins().isFirstOpen)
            return Login();
        authNode->setVisible(false);
        objIntro->setVisible(true);
    });
}

void SplashIntroFirst::Login() {
    Guarded([this] {
        objIntro->setVisible(false);
        authNode->Show();
        // Cleared last: if showing the node throws, the flag stays set and the next Show begins
        // with the intro again.
        IvraLocalData::Ins().isFirstOpen = false;
    });
}

void SplashIntroFirst::SignInFailed(int code) {
    Guarded([&] {
        // The exchange clears the flag whatever the code is, so one started sign-in leads to one
        // message at most.
        if (std::exchange(asked, false) && Authenticate::DiskAtFault(AuthError(code)))
            InfoPopup::Show(StringExt::ToLocalized("TXT_AUTH_DISK_FAILING"));
    });
}

QVariantList UIIntroduction2::Items() {
    QVariantList items;
    for (const SplashIntroConfig& item : GameConfig::Ins().SplashIntroItems) {
        items.append(QVariantMap{
            {"icon", item.icon.Url()}, {"title", item.title}, {"describe", item.describe}});
    }
    return items;
}

QString UIIntroduction2::NextText() const {
    if (!autoChangeLabelButton)
        return {};
    return OnLastPage() ? "Get Started" : "Next";
}

void UIIntroduction2::OnNextClicked() {
    if (OnLastPage())
        LoginWithAnonymous();
    else
        OnNextPage(page + 1);
}

void UIIntroduction2::LoginWithAnonymous() {
    // Ignores further presses until a failed sign-in or a new showing resets the flag.
    if (signingIn)
        return;
    if (loginWithAnonymous) {
        SetSigningIn(true);
        Authenticate::Login(AuthType::Anonymous);
    }
    // Sent at once, without waiting for the outcome of the sign-in.
    emit finished();
}

void UIIntroduction2::OnCreate() {
    pages->onPageChanged.Add(this, [this](UITabItem*) {
        // The page is written only here, so the label and the skip button follow the tab control
        // and not the request to turn.
        SetProperty(this, page, pages->CurrTabIndex(), &UIIntroduction2::changed);
        emit pageShown(page);
    });
}

void UIIntroduction2::OnEnable() {
    OnNextPage(0);
    SetSigningIn(false);
    Authenticate::authenticateFailed().Add(WhileActive(),
                                           [this](AuthError) { SetSigningIn(false); });
}

bool UIIntroduction2::OnLastPage() const {
    // With three items, page 2 is the last. With none, page 0 already counts as last, so the
    // button ends the intro.
    return page + 1 >= std::ssize(GameConfig::Ins().SplashIntroItems);
}

void UIIntroduction2::SetSigningIn(bool on) {
    SetProperty(this, signingIn, on, &UIIntroduction2::changed);
}

void UIIntroduction::ShowObject(int index) {
    const QList<QQuickItem*> objectList = childItems();
    if (index < 0 || index >= objectList.size())
        return;
    for (QQuickItem* object : objectList)
        object->setVisible(object == objectList[index]);
    SetProperty(this, currentIndex, index, &UIIntroduction::currentIndexChanged);
}

void UIIntroduction::ShowNextObject(int index) {
    // With three children, index 2 leads to 0. The test for none also keeps the remainder from
    // dividing by zero.
    if (const auto count = static_cast<int>(childItems().size()))
        ShowObject((index + 1) % count);
}

void SplashIntroOSA::Scroll(float time) {
    if (scrolling.IsPlaying())
        return;
    scrolling = Tween::Start(this, {.duration = time}, [this](double progress) {
        SetProperty(this, scrolled, progress, &SplashIntroOSA::scrolledChanged);
    });
}

} // namespace vela
