#include "examples/gallery/shell/gallery_view.h"
#include "platform/engine/scene/popups.h"
#include "tests/support/gallery/gallery_journey.h"

namespace vela::test {
namespace {

TEST_F(GalleryJourney, EveryPageOpensAndCloses) {
    WaitForGallery();
    Screenshot("gallery");
    ASSERT_FALSE(GalleryView::PageNames().isEmpty());
    for (const QString& name : GalleryView::PageNames()) {
        SCOPED_TRACE(name.toStdString());
        OpenPage(name);
        EXPECT_FALSE(Find("Gallery/page")->childItems().isEmpty());
        Screenshot("gallery-" + name);
        EXPECT_FALSE(ShowsText("TXT_"));

        zemko::Popups::Ins().HideAll();
        Advance(0.5);
        PressKey(Qt::Key_Escape);
        ASSERT_TRUE(Appears("Gallery/index"));
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

} // namespace
} // namespace vela::test
