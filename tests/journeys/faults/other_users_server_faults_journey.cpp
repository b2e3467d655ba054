#include "platform/base/files.h"
#include "platform/base/json.h"
#include "platform/engine/net/network.h"
#include "tests/journeys/chat/chat_journey.h"
#include "tests/support/another_user.h"

#include <QDir>

#include <gmock/gmock.h>

namespace vela::test {
namespace {

/// An address of the app's, as the settings give it: a value that begins with "{local}".
struct AddressSetting {
    QString asset;
    QString key;

    QString Name() const { return asset + '.' + key; }
};

/// Every address setting of the app's settings assets, and the model server's address, which the
/// services inside the app are given.
std::vector<AddressSetting> AddressSettings() {
    std::vector<AddressSetting> found{{"LocalServices", "modelUrl"}};
    for (const QString& file : QDir(":/assets/GameAssets").entryList({"*.json"})) {
        const QJsonValue json =
            zemko::Json::Parse(zemko::Files::Read(":/assets/GameAssets/" + file));
        for (const QString& key : json.toObject().keys())
            if (json[key].toString().startsWith("{local}"))
                found.push_back({file.chopped(5), key});
    }
    std::ranges::sort(found, {}, &AddressSetting::Name);
    return found;
}

/// How a row brings the app to send a request to its address.
enum class Reach {
    /// The start sends it by itself.
    Start,
    /// Opening the prompts' tab.
    Prompts,
    /// A question in the chat, which the services pass on to the model server.
    Question,
};

/// The rows, for every address setting but those that the app does not ask itself.
const std::map<QString, Reach> kReach{
    {"CloudSettings.authUrl", Reach::Start},
    {"CloudSettings.documentsUrl", Reach::Start},
    {"CloudSettings.messagingUrl", Reach::Start},
    {"CloudSettings.realtimeUrl", Reach::Start},
    {"CloudSettings.remoteConfigUrl", Reach::Start},
    {"CloudSettings.tokenUrl", Reach::Start},
    {"GameConfig.GameServiceURL", Reach::Start},
    {"GlobalConfig.connectivityProbe", Reach::Start},
    {"GlobalConfig.trackingServer", Reach::Start},
    {"BackendSettings.promptSearchUrl", Reach::Prompts},
    {"BackendSettings.promptImageUrl", Reach::Prompts},
    {"LocalServices.modelUrl", Reach::Question},
};

/// Addresses that no row brings the app to, with the reason. They go through the same
/// WebRequest as the others, whose test is NetworkTest.
const std::map<QString, QString> kNotReached{
    {"BackendSettings.webMailUrl", "opened in the desktop's browser, not by the app"},
    {"CloudSettings.functionsUrl", "asked by the timers of features that the app does not use"},
    {"CloudSettings.linksUrl", "asked when a link is shared"},
    {"TestStore.subscriptionUrl", "asked at a purchase"},
};

TEST(OtherUsersServerKinds, EveryAddressSettingHasARow) {
    for (const AddressSetting& setting : AddressSettings())
        EXPECT_TRUE(kReach.contains(setting.Name()) != kNotReached.contains(setting.Name()))
            << "Give " << setting.Name().toStdString() << " a row, or its reason for none";
}

/// The app with one of its addresses at a server of another user of the machine, and every
/// other one at the user's own services, which answer all the while.
class OtherUsersServerFaultsJourney : public ChatJourney,
                                      public testing::WithParamInterface<AddressSetting> {
protected:
    OtherUsersServerFaultsJourney() {
        const AddressSetting& setting = GetParam();
        const QString at = QString("http://127.0.0.1:%1").arg(other.Port());
        QString value = setting.asset == "LocalServices"
                            ? at + "/v1"
                            : zemko::Json::Parse(zemko::Files::Read(
                                  ":/assets/GameAssets/" + setting.asset + ".json"))[setting.key]
                                  .toString()
                                  .replace("{local}", at);
        OverrideSettings(setting.asset, QJsonObject{{setting.key, value}});
    }

    void SetUp() override {
        if (!zemko::test::CanRunAsAnotherUser())
            GTEST_SKIP() << "Only root can run a server as another user, and the tests do not "
                            "run as root here";
        ASSERT_GT(other.Port(), 0);
        Journey::SetUp();
    }

    QString Address() { return QString("127.0.0.1:%1").arg(other.Port()); }

    bool Told() { return ShowsText(qtTrId("TXT_BOOT_ANOTHER_USERS_SERVER").arg(Address())); }

    bool Asked() { return other.Connections() > 0 || other.WasSentAnything(); }

    /// Goes on through the intro and the sign-in buttons, as a guest, as far as the app goes,
    /// until it has asked the address.
    bool AskedOnTheWay() {
        for (int screen = 0; screen < 4; ++screen) {
            QQuickItem* wayOn = nullptr;
            if (!Eventually([&] {
                    wayOn = IsShown("skipIntro")         ? FindNow("skipIntro")
                            : IsShown("anonymousButton") ? FindNow("anonymousButton")
                                                         : nullptr;
                    return Asked() || wayOn;
                }))
                return false;
            if (Asked())
                return true;
            Click(wayOn);
        }
        return Eventually([&] { return Asked(); });
    }

    zemko::test::AnotherUsersServer other;
};

TEST_P(OtherUsersServerFaultsJourney, SendsItNothingAndTellsTheUserOnce) {
    const Reach reach = kReach.at(GetParam().Name());
    if (reach != Reach::Start)
        WaitForMain();
    if (reach == Reach::Prompts)
        OpenTab("prompts");
    if (reach == Reach::Question)
        Say("Are you there?");

    ASSERT_TRUE(AskedOnTheWay()) << "The app never asked the address";
    ASSERT_FALSE(other.WasSentAnything()) << "Another user's server was sent the user's request";

    if (reach == Reach::Question) {
        // The services tell it in the answer, as they tell any failure of the model server.
        EXPECT_TRUE(Eventually([&] {
            const QStringList saved = Saved();
            return other.WasSentAnything() ||
                   (!saved.isEmpty() &&
                    saved.last().contains(Address() + " is held by another user"));
        })) << Saved().join('\n').toStdString();
        ASSERT_FALSE(other.WasSentAnything()) << "Another user's server was sent the chat";
    } else {
        ASSERT_TRUE(Eventually([&] { return Told() || other.WasSentAnything(); }))
            << "The user was not told";
        ASSERT_FALSE(other.WasSentAnything())
            << "Another user's server was sent the user's request";
        Screenshot("another-users-server");
        Click("yesButton");
        // The app goes on asking, in vain; the user has been told.
        const int asked = other.Connections();
        Advance(30);
        EXPECT_FALSE(Told()) << "The user was told again";
        if (GetParam().Name() == "GlobalConfig.connectivityProbe")
            EXPECT_GT(other.Connections(), asked);
    }
    EXPECT_EQ(other.End().bytes, 0) << "Another user's server was sent the user's request";
    EXPECT_FALSE(Services().router.Requests().empty()) << "The user's own services were not asked";
}

std::vector<AddressSetting> Rows() {
    std::vector<AddressSetting> rows = AddressSettings();
    std::erase_if(rows, [](const AddressSetting& row) { return !kReach.contains(row.Name()); });
    return rows;
}

INSTANTIATE_TEST_SUITE_P(, OtherUsersServerFaultsJourney, testing::ValuesIn(Rows()),
                         [](const auto& info) {
                             return (info.param.asset + info.param.key).toStdString();
                         });

} // namespace
} // namespace vela::test
