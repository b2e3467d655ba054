#include "tests/support/gallery/gallery_journey.h"

namespace vela::test {
namespace {

using namespace zemko;
using ToolkitJourney = GalleryJourney;

TEST_F(ToolkitJourney, TapsAndSwipesBetweenPages) {
    OpenPage("Tabs");
    Drag("Swipe", {-150, 10});
    ASSERT_TRUE(Disappears("Swipe"));
    EXPECT_EQ(Find("List")->x(), 0);

    Drag("rows", {-10, -200});
    EXPECT_GT(Find("rows")->property("contentY").toReal(), 100);
    EXPECT_FALSE(IsShown("Plain"));
    Advance(3);
    Screenshot("tabs-list");

    Drag("rows", {-150, 0});
    ASSERT_TRUE(Disappears("List"));
    // A swipe that begins on a button does not press it.
    Drag("nightTab", {-50, 0});
    EXPECT_TRUE(IsShown("Day"));
    Click("nightTab");
    EXPECT_TRUE(IsShown("Night") && !IsShown("Day"));
    Screenshot("tabs-plain");

    Click("swipeTab");
    EXPECT_TRUE(IsShown("Swipe") && IsShown("Plain") && !IsShown("List"));
    EXPECT_TRUE(Disappears("Plain"));
}

} // namespace
} // namespace vela::test
