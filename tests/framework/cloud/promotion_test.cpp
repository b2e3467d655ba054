/*
 * Checks the promoted-games list, its picture cache, the addresses it opens and the star rating.
 * The fixture installs the test device and the address recorder before the services start, then
 * selects profile 1. Pictures pass through `IGPResourceManager`, which keeps them in `SaveStore`
 * under a prefix, the kind of picture and the app's id, and drops them after a week.
 */
#include "framework/cloud/promotion/igp.h"
#include "framework/cloud/promotion/ui_game_selection.h"
#include "framework/core/device/application_helper.h"
#include "framework/core/settings/global_config.h"
#include "platform/engine/storage/save_store.h"
#include "tests/support/device/test_device.h"
#include "tests/support/services/services_test.h"

namespace zemko::test {
namespace {

using namespace testing;

class PromotionTest : public WithServices<EngineTest> {
protected:
    void OnRuntimeStarted() override {
        ProvideTestDevice();
        RecordOpenedAddresses();
        WithServices::OnRuntimeStarted();
        GlobalConfig::Ins().selectedProfileId = 1;
        GlobalConfig::Ins().SelectProfile();
    }

    // Icon and image share one path and differ only in the query, so a single server route can
    // serve both.
    static IGPGameInfo App(QString id, QString image) {
        return {.Id = std::move(id), .IconUrl = image + "?icon", .ImageUrl = image};
    }
};

TEST_F(PromotionTest, TheCountryAndTheListComeFromTheGameServiceServer) {
    const auto country = Await(ApplicationHelper::GetGeoCountry());
    ASSERT_TRUE(country);
    EXPECT_EQ(country->country, "US");
    EXPECT_THAT(country->range, ElementsAre(0x7F000000, 0x7FFFFFFF));

    EXPECT_FALSE(IGP::HaveGameSelection());
    Await(IGP::GetGameSelectionAsync());
    ASSERT_TRUE(IGP::HaveGameSelection());
    EXPECT_EQ(IGP::GameSelectionInfos()->at(0).Name, "Harbour Lights (sample)");

    Services().Stop();
    // With the services down the fetch still ends without throwing and three entries are
    // available, whereas the country comes back empty.
    Await(IGP::GetGameSelectionAsync());
    EXPECT_THAT(*IGP::GameSelectionInfos(), SizeIs(3));
    EXPECT_FALSE(Await(ApplicationHelper::GetGeoCountry()));
}

TEST_F(PromotionTest, PicturesAreCachedForSevenDaysAndOnlyWhole) {
    const IGPGameInfo app = App("a", Services().Url("/prompt-search/md2/0"));
    Await(IGP::GetGameSelectionAsync());
    // Forgets the requests made for the list, so that the count below covers the picture alone.
    Services().router.ClearRequests();
    // Both loads start before either is awaited. They must join one download, which the single
    // recorded request proves.
    const Task<QImage> first = IGPResourceManager::LoadTextureAsync(app, "img");
    const Task<QImage> shared = IGPResourceManager::LoadTextureAsync(app, "img");
    EXPECT_FALSE(Await(first).isNull());
    EXPECT_EQ(Await(shared), Await(first));
    EXPECT_EQ(Services().router.Requests("/prompt-search/md2/0").size(), 1U);
    EXPECT_TRUE(IGPResourceManager::IsAvailableCached(app, "img"));
    // The cache goes by kind as well as by app: having "img" of app "a" says nothing about its
    // "ic".
    EXPECT_FALSE(IGPResourceManager::IsAvailableCached(app, "ic"));
    EXPECT_EQ(IGPResourceManager::TryReadFromFile("img_a"), Await(first));

    // Exactly seven days already counts as expired. Once the availability check has said no, the
    // stored entry is gone too.
    Clock::Ins().SetNow(Clock::Ins().Now().addDays(7));
    EXPECT_FALSE(IGPResourceManager::IsAvailableCached(app, "img"));
    EXPECT_FALSE(SaveStore::Ins().Exists("igp_img_a"));

    // A 4 x 4 picture at 4 bytes per pixel needs 64 bytes, but four base64 characters hold only 3.
    // Such a cut entry must read as a null image, not as a partial picture.
    TextureData cut{.base64 = "AAAA", .width = 4, .height = 4, .format = QImage::Format_RGB32};
    SaveStore::Ins().Save("igp_ic_a", cut);
    EXPECT_TRUE(IGPResourceManager::TryReadFromFile("ic_a").isNull());

    // A local file, an address without a host and a scheme other than the web's all give a null
    // image.
    for (const char* address : {"file:///etc/hostname", "/prompt-search/md2/0", "ftp://x/y"})
        EXPECT_TRUE(Await(IGPResourceManager::LoadTextureFromCached("img_b", address)).isNull());
}

TEST_F(PromotionTest, OnlyWebPoliciesAndNamedStoresOpen) {
    // The `&` and `=` in the identifier are escaped, so they cannot add parameters to the store
    // address. An app without an identifier opens nothing, and neither does a policy that is not a
    // web address.
    IGP::OpenStore({.Identifier = "org.example.a&b=c"});
    IGP::OpenStore({});
    IGP::OpenPolicy({.PolicyLink = "https://example.org/privacy"});
    IGP::OpenPolicy({.PolicyLink = "javascript:alert(1)"});
    EXPECT_THAT(OpenedAddresses(), ElementsAre("market://details?id=org.example.a%26b%3Dc",
                                               "https://example.org/privacy"));
}

TEST_F(PromotionTest, StarsFillFromTheLeftByTheRating) {
    UIGameRankPoint stars;
    // Each star takes what the stars to its left leave over, at most 1: a rating of 3.5 fills
    // three, half of the fourth and none of the fifth. These values are exact in binary, so they
    // compare equal; 4.2f is not, hence the tolerance below.
    const std::pair<float, QList<qreal>> cases[] = {
        {0, {0, 0, 0, 0, 0}}, {5, {1, 1, 1, 1, 1}}, {3.5f, {1, 1, 1, 0.5, 0}}};
    for (const auto& [rating, fills] : cases) {
        stars.SetValue(rating);
        EXPECT_EQ(stars.Fills(), fills) << rating;
    }
    stars.SetValue(4.2f);
    EXPECT_NEAR(stars.Fills().back(), 0.2, 1e-6);
}

} // namespace
} // namespace zemko::test
