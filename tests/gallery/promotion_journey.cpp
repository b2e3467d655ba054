/*
 * Fetches the list of promoted apps and checks that two different ones are shown, then that their
 * buttons lead to the store and to the privacy page. The list, the pictures and the saved image
 * files arrive some time after the click, so the test waits for each before it goes on.
 */
#include "framework/cloud/promotion/igp.h"
#include "platform/engine/storage/save_store.h"
#include "tests/support/gallery/gallery_journey.h"

namespace vela::test {
namespace {

using PromotionJourney = GalleryJourney;

TEST_F(PromotionJourney, TwoDifferentAppsShowOnceTheListArrives) {
    OpenPage("Promotion");
    EXPECT_FALSE(IsShown("gameSelection"));
    Click("fetchButton");
    ASSERT_TRUE(Appears("gameSelection/game2/nameText"));
    ASSERT_TRUE(Eventually([this] { return !IsShown("gameSelection/game1/Spinner"); }));
    EXPECT_NE(TextOf("gameSelection/game1/nameText"), TextOf("gameSelection/game2/nameText"));
    EXPECT_EQ(TextOf("gameSelection/game1/storeText"), "Google Play");
    ASSERT_TRUE(Eventually([] {
        return zemko::SaveStore::Ins().Exists("igp_img_" +
                                              zemko::IGP::GameSelectionInfos()->back().Id);
    }));
    Screenshot("gallery-promotion-apps");

    Click("gameSelection/game1/openButton");
    Click("gameSelection/game1/policyButton");
    // Both entries are indexed below, in the order of the two clicks.
    ASSERT_EQ(OpenedAddresses().size(), 2);
    EXPECT_TRUE(OpenedAddresses()[0].startsWith("market://details?id=org.example."));
    EXPECT_TRUE(OpenedAddresses()[1].endsWith("/igp/privacy"));
}

} // namespace
} // namespace vela::test
