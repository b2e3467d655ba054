/*
 * Opens the pages listed by GalleryView::PageNames() one after another in a single session and
 * takes a screenshot of each. Both tests go round the same way: open a page, hide its popups,
 * press Escape and wait for the index, from where the next page is opened.
 */
#include "examples/gallery/shell/gallery_view.h"
#include "platform/engine/scene/popups.h"
#include "platform/engine/scene/stage.h"
#include "tests/support/gallery/gallery_journey.h"

namespace vela::test {
namespace {

TEST_F(GalleryJourney, EveryPageOpensAndCloses) {
    WaitForGallery();
    Screenshot("gallery");
    // With an empty list the loop below would pass without having opened a page.
    ASSERT_FALSE(GalleryView::PageNames().isEmpty());
    for (const QString& name : GalleryView::PageNames()) {
        SCOPED_TRACE(name.toStdString());
        OpenPage(name);
        EXPECT_FALSE(Find("Gallery/page")->childItems().isEmpty());
        Screenshot("gallery-" + name);
        EXPECT_FALSE(ShowsText("TXT_"));

        // Popups are hidden and given half a second to go, so that Escape is left for the page
        // itself.
        zemko::Popups::Ins().HideAll();
        Advance(0.5);
        PressKey(Qt::Key_Escape);
        ASSERT_TRUE(Appears("Gallery/index"));
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(GalleryJourney, EveryPageOpensInTheNarrowestWindow) {
    WaitForGallery();
    zemko::Stage::Ins().Window()->resize(320, 640);
    for (const QString& name : GalleryView::PageNames()) {
        SCOPED_TRACE(name.toStdString());
        OpenPage(name);
        Screenshot("walk-gallery-" + name + "-320");
        zemko::Popups::Ins().HideAll();
        Advance(0.5);
        PressKey(Qt::Key_Escape);
        ASSERT_TRUE(Appears("Gallery/index"));
    }
}

} // namespace
} // namespace vela::test
