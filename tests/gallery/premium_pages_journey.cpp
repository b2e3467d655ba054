/*
 * Drives the Premium and Account pages by clicks and compares what they show with the state behind
 * them: the saved avatar, the user's properties and the signed-in cloud user. The last two tests
 * concern the reload view, which starts over with another user some ten seconds after it is shown.
 * One hides the view and expects that to happen all the same; the other reboots first and expects
 * it not to happen.
 */
#include "app/backend/manager/reboot.h"
#include "app/backend/profile/user_property.h"
#include "app/backend/records/user_save_data.h"
#include "framework/monetization/ads/ads.h"
#include "platform/engine/scene/panel.h"
#include "platform/ports/cloud/cloud_auth.h"
#include "tests/support/gallery/gallery_journey.h"

namespace vela::test {
namespace {

using PremiumPagesJourney = GalleryJourney;

TEST_F(PremiumPagesJourney, TheSwitchesFollowTheFlagWhenShownAgain) {
    OpenPage("Premium");
    EXPECT_EQ(TextOf("SubStateText"), "No Subscription");
    EXPECT_TRUE(IsShown("buyCreditsButton"));
    EXPECT_TRUE(IsShown("bannerRoom"));
    EXPECT_TRUE(IsShown("buttonSub"));
    EXPECT_EQ(TextOf("buySubscriptionButton"), "Purchase Monthly");
    EXPECT_EQ(Find("changeSizeFrame")->height(), 72 - 24);
    Screenshot("gallery-premium-buttons");

    Click("becomeSubscriber");
    EXPECT_EQ(TextOf("SubStateText"), "Is Subscription");
    EXPECT_FALSE(IsShown("buyCreditsButton"));
    EXPECT_FALSE(IsShown("buttonSub"));
    EXPECT_EQ(Find("changeSizeFrame")->height(), 72);
    // The banner's room waits for the next banner event.
    EXPECT_TRUE(IsShown("bannerRoom"));
    Ads::Ins().onBannerVisibilityChanged(false);
    EXPECT_FALSE(IsShown("bannerRoom"));
}

TEST_F(PremiumPagesJourney, CancelAndRestoreOnlyTellAndTheThirdRestoreButtonGoes) {
    OpenPage("Premium");
    EXPECT_TRUE(Disappears("selfRemovingRestore"));
    Click("cancelSubscriptionButton");
    EXPECT_TRUE(TextAppears("Cancel Subscription"));
    // Read before the click, because the outcome depends on it: a guest is sent to Login, while a
    // signed-in user gets the message.
    const bool guest = CloudAuth::Ins().CurrentUser()->isAnonymous;
    Click("restorePurchaseButton");
    EXPECT_TRUE(guest ? Appears("Login") : TextAppears("Restore Purchase"));
}

TEST_F(PremiumPagesJourney, VipAvatarsAskForVipAndOthersAreWorn) {
    OpenPage("Account");
    Screenshot("gallery-account");
    EXPECT_TRUE(IsShown("avatarItem7/lockObj"));
    EXPECT_FALSE(IsShown("avatarItem2/lockObj"));
    Click("avatarItem7");
    EXPECT_TRUE(TextAppears("Buy vip to own beautiful and cool Avatars."));
    Click("yesButton");
    // Agreeing to the offer does not put the avatar on by itself.
    EXPECT_NE(UserSaveData::Ins().avatarID, 7);
    Click("avatarItem2");
    EXPECT_EQ(UserSaveData::Ins().avatarID, 2);

    // Nothing has been typed yet, so the first click must leave the name alone.
    const QString before = UserProperty::Name();
    Click("changeNameButton");
    EXPECT_EQ(UserProperty::Name(), before);
    Type("nameField", "Zed");
    Click("changeNameButton");
    EXPECT_EQ(UserProperty::Name(), "Zed");
}

TEST_F(PremiumPagesJourney, TheReloadViewStartsOverWithoutTheThemeEvenWhenHidden) {
    OpenPage("Account");
    // Set to something other than 0, so that the 0 expected at the end can only come from the
    // start over.
    UserProperty::SetDarkTheme(1);
    const QString before = CloudAuth::Ins().CurrentUser()->userId;
    Click("showReload");
    ASSERT_TRUE(Appears("Reload"));
    // 1 + 9.5 seconds passes the ten that the view waits, and the view is hidden for most of them.
    Advance(1);
    Find<zemko::UIView>("Reload")->HideView();
    Advance(9.5);
    WaitForGallery();
    EXPECT_EQ(UserProperty::DarkTheme().AsInt(), 0);
    EXPECT_NE(CloudAuth::Ins().CurrentUser().value_or(CloudUser{}).userId, before);
}

// Its start over is the session's: the app starting again first ends it, and the next user is not
// forgotten ten seconds on.
TEST_F(PremiumPagesJourney, TheReloadViewsStartOverGoesWithTheSession) {
    OpenPage("Account");
    Click("showReload");
    ASSERT_TRUE(Appears("Reload"));
    // Taken before the reboot, while the view's delayed call is still waiting, so that the check
    // afterwards knows which calls belonged to the old session.
    const std::vector<zemko::Clock::PendingCall> pending = zemko::Clock::Ins().Pending();
    Reboot(RebootCause::SignIn);
    EXPECT_THAT(zemko::test::OutlivedTheSession(pending), testing::IsEmpty());
    WaitForGallery();
    const QString user = CloudAuth::Ins().CurrentUser()->userId;
    // Eleven seconds outlast the view's ten: a call left from the old session would have run by
    // now and changed the user id.
    Advance(11);
    WaitForGallery();
    EXPECT_EQ(CloudAuth::Ins().CurrentUser().value_or(CloudUser{}).userId, user);
}

} // namespace
} // namespace vela::test
