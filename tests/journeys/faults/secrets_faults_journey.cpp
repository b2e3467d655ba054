#include "app/screens/sign_in/login_popups.h"
#include "framework/monetization/purchases/iap_manager.h"
#include "platform/base/files.h"
#include "platform/engine/engine_settings.h"
#include "tests/support/journey/journey.h"
#include "tests/support/shipped_secrets.h"

#include <QDirIterator>

namespace vela::test {
namespace {

constexpr auto kEmail = "grace@example.com";
constexpr auto kPassword = "correct horse battery";

/// With every log switched on, signs in by e-mail, chats and buys, and then looks for the secrets
/// that went over the wire in the log and in the data folder.
class SecretsFaultsJourney : public Journey {
protected:
    SecretsFaultsJourney() {
        OverrideSettings("GlobalConfig", QJsonObject{{"selectedProfileId", 2}});
        OverrideSettings("ThirdPartyConfig", QJsonObject{{"debugLog", true}});
    }

    static bool IsSecretName(const QString& name) {
        static const QRegularExpression pattern("^auth$|token|password|session|secret|key",
                                                QRegularExpression::CaseInsensitiveOption);
        return name.contains(pattern);
    }

    /// Every token, password, key and session id that the app sent.
    QSet<QString> SentSecrets() {
        QSet<QString> secrets{kPassword, EngineSettings::Ins().savePassword};
        const auto add = [&](const QString& name, const QString& value) {
            if (IsSecretName(name) && value.size() >= 8)
                secrets.insert(value);
        };
        for (const auto& request : Services().router.Requests()) {
            if (const QString token = request.BearerToken(); !token.isEmpty())
                secrets.insert(token);
            for (const auto& [name, value] : request.Query().asKeyValueRange())
                add(name, value);
            const QJsonObject json = QJsonDocument::fromJson(request.body).object();
            for (auto field = json.begin(); field != json.end(); ++field)
                add(field.key(), field.value().toString());
            if (json.isEmpty() && !request.body.startsWith('{')) {
                for (const auto& [name, value] : request.Form().asKeyValueRange())
                    add(name, value);
            }
        }
        for (const char* asset : {"BackendSettings", "LocalServices"}) {
            const QJsonObject settings =
                Json::Parse(Files::Read(":/assets/GameAssets/" + QString(asset) + ".json"))
                    .toObject();
            for (auto field = settings.begin(); field != settings.end(); ++field)
                add(field.key(), field.value().toString());
        }
        return secrets;
    }
};

TEST_F(SecretsFaultsJourney, NoSecretIsLoggedOrKeptInTheClear) {
    WaitForMain();
    LoginPopup::Show();
    Click("Login/createAccountButton");
    Type("RegisterWithMail/emailField", kEmail);
    Type("passwordField", kPassword);
    Type("rePasswordField", kPassword);
    Click("createButton");
    ASSERT_TRUE(TextAppears("You need verify email!"));
    OpenMailLink(kEmail);
    Advance(4);
    Click("signInByEmailButton");
    Type("LoginByEmail/emailField", kEmail);
    Type("LoginByEmail/passwordField", kPassword);
    PressKey(Qt::Key_Return);
    ASSERT_TRUE(Disappears("LoginByEmail"));
    WaitForMain();

    Type("chatInput", "Tell me a secret");
    PressKey(Qt::Key_Return);
    ASSERT_TRUE(Appears("chatInput"));
    zemko::IAPManager::Ins().DoPurchase("com.qxrt.velaai.month");
    Click("TestPurchaseSheet/buyButton");
    Advance(25);
    Restart();
    WaitForMain();
    const QSet<QString> secrets = SentSecrets();
    // What the save password that ships opens must not sign anybody in.
    const QStringList opened =
        zemko::test::TextsOpenedWithShippedPassword(dataDir.filePath("save.db"));
    ASSERT_FALSE(opened.isEmpty());
    for (const QString& text : opened) {
        EXPECT_FALSE(secrets.contains(text)) << "save.db opens to " << text.toStdString();
        EXPECT_FALSE(text.size() >= 16 && Refreshes(text))
            << "save.db opens to the refresh token " << text.toStdString();
    }
    StopRuntime();
    EXPECT_THAT(zemko::test::OpenToOthers(dataDir.path()), testing::IsEmpty());

    ASSERT_GE(secrets.size(), 5) << "The journey sent too few secrets to prove anything";
    const QString lines = log.Lines().join('\n');
    ASSERT_FALSE(lines.isEmpty());
    for (const QString& secret : secrets)
        EXPECT_FALSE(lines.contains(secret)) << "The log holds " << secret.toStdString();

    int files = 0;
    for (QDirIterator it(dataDir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        if (path.startsWith(dataDir.filePath("services/")))
            continue;
        ++files;
        const QByteArray bytes = Files::Read(path);
        for (const QString& secret : secrets)
            EXPECT_FALSE(bytes.contains(secret.toUtf8()))
                << path.toStdString() << " holds " << secret.toStdString();
    }
    EXPECT_GT(files, 1);
}

} // namespace
} // namespace vela::test
