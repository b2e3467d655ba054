/*
 * Changes a currency, a stat and the login day through the controls panel, and sends one game
 * action to a listener. After a restart the currency and the stat are read again, to show that
 * they were stored.
 */
#include "framework/data/hub/core_handler.h"
#include "framework/data/records/user_currency.h"
#include "framework/data/records/user_data.h"
#include "tests/support/gallery/gallery_journey.h"

namespace vela::test {
namespace {

using namespace zemko;

TEST_F(GalleryJourney, TheControlsChangeRecordsThatOutliveARestart) {
    WaitForGallery();
    EXPECT_EQ(UserData::UserId(), CloudAuth::Ins().CurrentUser().value().userId);
    std::vector<ActionData> actions;
    CoreHandler::OnGameActionEvent().Add(
        nullptr, [&](const ActionData& action) { actions.push_back(action); });
    // Both starting values are read before anything is tapped, because the later checks are
    // relative: Coin must end 100 higher and the login day exactly one higher.
    const double coins = UserCurrency::Get("Coin")->Value();
    const int day = UserData::LoginDay();

    Click("controlsButton");
    Click("currency/Coin");
    Click("currency/apply");
    Type("stat/number", "3");
    Click("stat/apply");
    Click("action/Use Currency");
    Type("action/number", "1002");
    Click("action/apply");
    EXPECT_THAT(actions, testing::Contains(ActionDefinition::UseCurrencyAction(1002)));
    Click("addDay");
    EXPECT_TRUE(Eventually([&] { return UserData::LoginDay() == day + 1; }));
    Screenshot("gallery-controls");
    Advance(1);

    Restart();
    WaitForGallery();
    EXPECT_EQ(UserCurrency::Get("Coin")->Value(), coins + 100);
    EXPECT_EQ(UserData::Stat("Vip"), 3);
}

} // namespace
} // namespace vela::test
