#include "tests/support/journey/journey.h"
#include "tests/support/services/monkey.h"

namespace vela::test {
namespace {

using MonkeyFaultsJourney = WithMonkey<Journey>;

TEST_F(MonkeyFaultsJourney, RandomUseWithFailingServicesBreaksNothing) {
    WaitForMain();
    Romp(SoakOr(120, 20'000));
    // Whatever happened, the app is still there and answers.
    EXPECT_TRUE(zemko::Stage::Ins().Window()->isVisible());
}

} // namespace
} // namespace vela::test
