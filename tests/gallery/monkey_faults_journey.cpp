/*
 * Lets random input loose on the gallery while services fail, then checks that the main window is
 * still visible.
 */
#include "tests/support/gallery/gallery_journey.h"
#include "tests/support/services/monkey.h"

namespace vela::test {
namespace {

using MonkeyFaultsGallery = WithMonkey<GalleryJourney>;

TEST_F(MonkeyFaultsGallery, RandomUseWithFailingServicesBreaksNothing) {
    WaitForGallery();
    Romp(SoakOr(120, 20'000));
    EXPECT_TRUE(zemko::Stage::Ins().Window()->isVisible());
}

} // namespace
} // namespace vela::test
