/*
 * Checks that a profile's servicesUrl decides which server is used: the override names a second
 * one before the restart, and the anonymous sign-up must reach that one and not the default.
 */
#include "tests/support/journey/journey.h"

namespace vela::test {
namespace {

using namespace zemko;
using ServicesJourney = Journey;

TEST_F(ServicesJourney, TheRemoteProfileUsesTheServerThatItNames) {
    const TestServices remote({.dataDir = dataDir.filePath("remote")});
    const QJsonObject profile{{"id", 1}, {"servicesUrl", remote.Url()}};
    OverrideSettings("Profiles", QJsonObject{{"profiles", QJsonArray{profile}}});
    Restart();
    SignInAnonymously();
    EXPECT_EQ(remote.router.Requests(":signUp").size(), 1);
    EXPECT_TRUE(Services().router.Requests(":signUp").empty());
}

} // namespace
} // namespace vela::test
