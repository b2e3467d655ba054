/*
 * Runs the prompts browser through its visible controls and checks what the user sees and what the
 * server was asked. A prompt is followed from its card, through the popup, into the input of the
 * picture tab; other journeys walk the grid by keyboard, pull for a further batch and search. Each
 * test opens the prompts tab and waits for the first picture before it acts on the grid. The
 * router's recorded requests, read in order, show which action asked for what.
 */
#include "app/image/prompts/brower_tab.h"
#include "platform/engine/scene/stage.h"
#include "tests/journeys/image/image_journey.h"

#include <QFile>

namespace vela::test {
namespace {

class BrowserJourney : public ChatJourney {
protected:
    // The tab is looked up on each call and dereferenced unchecked, so the prompts tab must be
    // open before this is used.
    UIGuideOSA& Grid() { return *Find<BrowerTab>("browserTab")->Grid(); }

    /// Drags the grid up from its end.
    void PullAtEnd() {
        // Moving to the end only places the view; the upward drag that follows is what pulls
        // beyond it. The two frames let the new position take effect before the pointer goes down.
        QMetaObject::invokeMethod(Find("guideOSA"), "positionViewAtEnd");
        Frames(2);
        Drag("guideOSA", {0, -300});
    }

    bool FirstPictureArrived() {
        // Polled while the grid may still have no rows, so a missing row counts as not arrived.
        const OSAGuideData* first = Grid().Find(0);
        return first && !first->Image.isEmpty();
    }
};

TEST_F(BrowserJourney, APromptGoesFromTheBrowserToThePictureTab) {
    OpenTab("prompts");
    ASSERT_TRUE(Appears("guideCell"));
    ASSERT_TRUE(Eventually([&] { return FirstPictureArrived(); }));
    Screenshot("browser");

    QQuickItem* cell = Find("guideCell");
    // Read before the click, so the later comparison does not depend on a cell whose tab has been
    // left.
    const QString prompt = cell->property("prompt").toString();
    Click(cell);
    ASSERT_TRUE(Appears("btnPro"));
    Screenshot("browser-prompt");
    Click("btnPro");
    ASSERT_TRUE(Disappears("btnPro"));
    ASSERT_TRUE(Appears("imageInput"));
    EXPECT_EQ(TextOf("imageInput"), prompt);

    Click("imageSendButton");
    ASSERT_TRUE(Appears("Image/resultPages"));
    QFile analytics(dataDir.filePath("analytics.jsonl"));
    ASSERT_TRUE(Eventually([&] {
        return analytics.open(QIODevice::ReadOnly) &&
               analytics.readAll().contains("browser_feature");
    }));
}

// From the search field, Tab goes down the grid with each card it stops at whole in sight, and
// Enter opens the prompt of the card that the user sees with the focus.
TEST_F(BrowserJourney, TabScrollsTheGridToEachCardAndEnterOpensTheOneInSight) {
    OpenTab("prompts");
    ASSERT_TRUE(Eventually([&] { return FirstPictureArrived(); }));
    ASSERT_GE(Grid().rowCount(), 12);
    Click("buttonSearch");
    ASSERT_TRUE(Eventually([this] { return Find("inputPrompt")->hasActiveFocus(); }));
    Advance(0.6);
    const QQuickItem* grid = Find("guideOSA");
    QString prompt;
    int cards = 0;
    // Stops outside the grid are skipped, not failed: with 14 presses and at least 10 cards
    // required below, up to four may land elsewhere.
    for (int presses = 1; presses <= 14; ++presses) {
        PressKey(Qt::Key_Tab);
        Frames(2);
        const QQuickItem* focused = Stage::Ins().Window()->activeFocusItem();
        ASSERT_TRUE(focused) << "Tab " << presses;
        if (!grid->isAncestorOf(focused))
            continue;
        ++cards;
        // In the grid's own coordinates, the part in sight runs from 0 to its height; half a pixel
        // is allowed for fractional positions.
        const QRectF place = focused->mapRectToItem(grid, focused->boundingRect());
        EXPECT_TRUE(place.top() >= -0.5 && place.bottom() <= grid->height() + 0.5)
            << "Tab " << presses << ": the card lies at " << place.top() << " to " << place.bottom()
            << " of " << grid->height();
        // Overwritten at each card, so after the loop it holds the prompt of the last card
        // reached, the one Enter must open.
        prompt = focused->property("prompt").toString();
    }
    ASSERT_GE(cards, 10);
    PressKey(Qt::Key_Return);
    ASSERT_TRUE(Appears("btnPro"));
    Click("btnPro");
    ASSERT_TRUE(Appears("imageInput"));
    EXPECT_EQ(TextOf("imageInput"), prompt);
}

TEST_F(BrowserJourney, ASearchAndItsNextBatchAskForTheWordsAndAnOffset) {
    OpenTab("prompts");
    ASSERT_TRUE(Eventually([&] { return FirstPictureArrived(); }));
    ASSERT_GE(Grid().rowCount(), 5);
    PullAtEnd();
    ASSERT_TRUE(
        Eventually([&] { return Services().router.Requests("infinite-prompts").size() == 2; }));
    ASSERT_TRUE(Eventually([&] { return FirstPictureArrived(); }));
    Advance(2);
    // This pull comes too soon and gets a notice to wait. The search below then has to be the
    // third request, which shows that this pull sent none.
    PullAtEnd();
    ASSERT_TRUE(TextAppears("Wait 4 second"));

    // The words go straight into the search as it folds out.
    Click("buttonSearch");
    ASSERT_TRUE(Eventually([&] { return Find("inputPrompt")->hasActiveFocus(); }));
    // The keys go to whatever holds the focus, with no click on the field, so the word arrives
    // only if the field took the focus itself.
    for (const Qt::Key key : {Qt::Key_C, Qt::Key_A, Qt::Key_S, Qt::Key_T, Qt::Key_L, Qt::Key_E})
        PressKey(key);
    EXPECT_EQ(TextOf("inputPrompt"), "castle");
    Click("buttonPrompt");
    ASSERT_TRUE(
        Eventually([&] { return Services().router.Requests("infinite-prompts").size() == 3; }));

    const auto requests = Services().router.Requests("infinite-prompts");
    // The text is the words, a space and the offset. Without words the space still leads, as in "
    // 0" and then " 10"; a new search starts again at 0.
    EXPECT_EQ(requests[0].JsonBody()["text"].toString(), " 0");
    EXPECT_EQ(requests[1].JsonBody()["text"].toString(), " 10");
    EXPECT_EQ(requests[2].JsonBody()["text"].toString(), "castle 0");
}

TEST_F(BrowserJourney, ASearchThatFindsNothingSaysSo) {
    OpenTab("prompts");
    ASSERT_TRUE(Eventually([&] { return FirstPictureArrived(); }));
    Click("buttonSearch");
    Type("inputPrompt", "zebra xylophone");
    Click("buttonPrompt");
    ASSERT_TRUE(TextAppears("Nothing found"));
    // The cards of the opening batch must go as well, not stay behind the message.
    EXPECT_EQ(Grid().rowCount(), 0);
    // It matched nothing, which is all there is to say: nothing reads as a failure.
    EXPECT_FALSE(ShowsText("come back in a moment"));
    EXPECT_EQ(Find("browserEmpty")->property("message").toString(), "");
    // The search folds away, words and all.
    ASSERT_TRUE(Disappears("inputPrompt"));
    Screenshot("browser-nothing-found-390");
    Stage::Ins().Window()->resize(320, 568);
    Screenshot("browser-nothing-found-320");
}

} // namespace
} // namespace vela::test
