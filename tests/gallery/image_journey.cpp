/*
 * Tries the gallery's chat options, older chat bubbles, visual effects and picture lists. Each
 * test opens one page, acts on it by object name and advances the clock wherever an animation has
 * to move on before the next check.
 */
#include "app/image/effects/ui_effects.h"
#include "tests/support/gallery/gallery_journey.h"

#include <QClipboard>
#include <QGuiApplication>

namespace vela::test {
namespace {

using ImageGalleryJourney = GalleryJourney;

TEST_F(ImageGalleryJourney, TheModePanelUnfoldsPicksAModeAndFoldsOnAPressOutside) {
    OpenPage("ChatOptions");
    Click("toggleOptions");
    ASSERT_TRUE(Appears("option4"));
    Advance(0.5);
    // Each mode shows its own price, the last one too.
    const auto price = [this](int option) {
        return Find("option" + QString::number(option) + "/price")->property("text").toString();
    };
    // The prices start out empty and are filled in later, so the first one is awaited before any
    // is compared.
    ASSERT_TRUE(Eventually([&] { return !price(0).isEmpty(); }));
    EXPECT_EQ(price(0), "(1 credit)");
    EXPECT_EQ(price(4), "(2 credit)");
    EXPECT_EQ(price(5), "(2 credit)");
    Screenshot("gallery-chat-options-open");
    Click("option4");
    Advance(0.5);
    EXPECT_FALSE(IsShown("option4"));
    EXPECT_EQ(Find("botIcon")->property("name").toString(), "auto_awesome");

    Click("toggleOptions");
    Advance(0.5);
    // This one press does two things: it lands outside the panel and folds it, and the button
    // under it still sends the message.
    Click("sayHello");
    Advance(0.5);
    EXPECT_FALSE(IsShown("option0"));
    EXPECT_TRUE(IsShown("userChatBox"));
}

TEST_F(ImageGalleryJourney, TheOlderBubbleShowsTheAnswersTimeAndPicture) {
    OpenPage("ChatOptions");
    ASSERT_TRUE(Appears("olderAiBox"));
    auto* answer = Find("olderAiBox");
    // Both bubbles have children called ImageAi and TimeAi, so each is looked up inside its own
    // bubble.
    EXPECT_TRUE(answer->findChild<QQuickItem*>("ImageAi")->isVisible());
    EXPECT_FALSE(answer->findChild<QQuickItem*>("TimeAi")->property("text").toString().isEmpty());
    auto* question = Find("olderUserBox");
    EXPECT_FALSE(question->findChild<QQuickItem*>("ImageAi")->isVisible());
    EXPECT_FALSE(question->findChild<QQuickItem*>("TimeAi")->isVisible());
    Drag("olderUserBox", {0, -400});
    Advance(1);
    Screenshot("gallery-chat-options-older");
}

TEST_F(ImageGalleryJourney, EffectsSweepSparkleAndTellAPressOutside) {
    OpenPage("Effects");
    auto* glimmer = Find<GlimmerUI>("glimmer");
    // The moment matters: the glimmer is checked part of the way through, with Shine above 0 and
    // Sweep past -1.
    Advance(1.75);
    EXPECT_GT(glimmer->Shine(), 0);
    EXPECT_GT(glimmer->Sweep(), -1);

    auto* touches = Find<TouchEffectController>("touchArea");
    for (int press = 0; press < 4; ++press)
        Click("touchArea");
    // Four presses leave a single entry whose played value is 2, so neither number is a plain
    // count of presses.
    EXPECT_EQ(touches->Count(), 1);
    EXPECT_EQ(touches->Effects().front().toMap()["played"].toInt(), 2);
    // The presses on touchArea fall outside the text's area. Clicking the text itself turns the
    // message to inside.
    EXPECT_EQ(TextOf("outsideText"), "The last press was outside");
    Click("outsideText");
    EXPECT_EQ(TextOf("outsideText"), "The last press was inside");
    Screenshot("gallery-effects");

    Click("shareScreen");
    ASSERT_TRUE(Appears("closeNoticeButton"));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().endsWith(".png"));
}

TEST_F(ImageGalleryJourney, OlderPictureListsOpenTheViewer) {
    OpenPage("PictureLists");
    Click("pictureRow");
    ASSERT_TRUE(Appears("Image/resultPages"));
    Click("Image/closeButton");
    // Both lists open the same viewer, so the first must be gone before the second tap, or the
    // next Appears could be met by the old one.
    ASSERT_TRUE(Disappears("resultPages"));
    Click("pictureCell");
    ASSERT_TRUE(Appears("Image/resultPages"));
    Click("Image/closeButton");
    ASSERT_TRUE(Disappears("resultPages"));
    Click("hideCells");
    EXPECT_TRUE(Disappears("pictureCell"));
    Screenshot("gallery-picture-lists");
}

} // namespace
} // namespace vela::test
