#include "tests/support/journey/journey.h"

#include "app/main/start.h"
#include "app/screens/sign_in/login_popups.h"

#include <QCoreApplication>

namespace vela::test {

Journey::Journey() {
    SetAdsEnabled(false);
    SetTutorialsEnabled(false);
}

void Journey::SetTutorialsEnabled(bool enabled) {
    if (enabled)
        options.settings.remove("TutorialAsset");
    else // They wait for a tutorial that never plays.
        OverrideSettings(
            "TutorialAsset",
            QJsonObject{
                {"tutorials", QJsonArray{QJsonObject{{"id", 1}, {"dependOnTutorial", 0}},
                                         QJsonObject{{"id", 2}, {"dependOnTutorial", 0}}}}});
}

void Journey::SetAdsEnabled(bool enabled) {
    OverrideSettings("GlobalConfig", QJsonObject{{"adsEnabled", enabled}});
}

void Journey::OnRuntimeStarted() {
    ProvideServices();
    // As the program names itself, so that the app keeps its keys where the program's own starts
    // look for them.
    QCoreApplication::setApplicationName("vela");
    StartApp();
    RecordOpenedAddresses();
}

void Journey::WaitForMain() {
    QQuickItem* wayOn = nullptr;
    const auto arrivedOrAsked = [&] {
        wayOn = IsShown("skipIntro") ? FindNow("skipIntro") : FindNow("anonymousButton");
        return wayOn || (IsShown("Main") && !IsShown("Splash") && !IsShown("loadingFade"));
    };
    // At most the intro and the sign-in buttons stand in the way.
    for (int screen = 0; screen < 3 && Eventually(arrivedOrAsked); ++screen) {
        if (!wayOn)
            return;
        Click(wayOn);
    }
    Screenshot("failed-boot");
    throw std::logic_error("The boot did not reach the main scene");
}

void Journey::SetOnline(bool isOnline) {
    Services().router.Override("/probe", {.status = isOnline ? 200 : 503});
}

void Journey::RegisterByMail(const QString& email, const QString& password) {
    LoginPopup::Show();
    Click("Login/createAccountButton");
    Type("RegisterWithMail/emailField", email);
    Type("passwordField", password);
    Type("rePasswordField", password);
    Click("createButton");
    ASSERT_TRUE(TextAppears("You need verify email!"));
}

void Journey::MakeMailAccount(const QString& email, const QString& password, bool verified) {
    const auto call = [this](const QString& action, const QJsonObject& body) {
        const HttpResponse response = Await(Fetch(HttpRequest::PostJson(
            Services().Url("/identitytoolkit.googleapis.com/v1/accounts:" + action + "?key=local"),
            body)));
        EXPECT_EQ(response.status, 200) << response.Text().toStdString();
        return Json::Parse(response.body);
    };
    const QJsonValue made =
        call("signUp", {{"email", email}, {"password", password}, {"returnSecureToken", true}});
    if (!verified)
        return;
    call("sendOobCode", {{"requestType", "VERIFY_EMAIL"}, {"idToken", made["idToken"]}});
    OpenMailLink(email);
}

} // namespace vela::test
