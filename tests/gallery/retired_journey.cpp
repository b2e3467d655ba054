/*
 * Goes through the Retired page in one long test: the older avatar, the two image generators, the
 * attack and steal effects and the leaderboard tab. Results are read from the nodes and texts that
 * appear, and for the image-to-image test also from the requests that the test server's router has
 * kept.
 */
#include "app/legacy/screens/test_screens.h"
#include "tests/support/gallery/gallery_journey.h"

namespace vela::test {
namespace {

using RetiredJourney = GalleryJourney;

TEST_F(RetiredJourney, TheTestScreensAndTheEffectsWork) {
    OpenPage("Retired");
    // The earlier avatar shows nothing until its file is there.
    ASSERT_TRUE(Appears("olderAvatar"));
    EXPECT_FALSE(IsShown("olderAvatarPicture"));
    Click("keepAvatarButton");
    EXPECT_TRUE(Appears("olderAvatarPicture"));

    ASSERT_TRUE(Appears("textToImage2/sendButton"));
    Find("textToImage2/inputField")->setProperty("text", "a tent under the milky way");
    Click("textToImage2/sendButton");
    ASSERT_TRUE(Appears("textToImage2/image"));

    // The image-to-image test sends the server's copy of a picture that it sent before.
    auto* img2Img = Find<Img2ImgV2>("img2ImgV2");
    // Painted in memory, so the test needs no picture file.
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::darkMagenta);
    img2Img->SetPicture(picture);
    Find("img2ImgV2/inputField")->setProperty("text", "autumn");
    // The first send leaves the server's copy in LastInitImage(), which the second can then use.
    // The result must be gone before the next round, or Appears would be satisfied by the old one.
    for (int send = 0; send < 2; ++send) {
        Click("img2ImgV2/sendButton");
        ASSERT_TRUE(Appears("closeResultButton"));
        Click("closeResultButton");
        ASSERT_TRUE(Disappears("closeResultButton"));
    }
    EXPECT_FALSE(img2Img->LastInitImage().isEmpty());
    EXPECT_EQ(Services().router.Requests("/ai/img2img_v2").size(), 2U);

    Click("OnAttackSuccess");
    EXPECT_TRUE(Appears("fxGroup/fxAttackSuccess"));
    Click("OnExitAttack");
    EXPECT_TRUE(Disappears("fxGroup/fxAttackSuccess"));
    Click("OnStealDone");
    EXPECT_TRUE(Appears("fxGroup/fxStealCongratulation"));
    Click("mcShow");
    EXPECT_TRUE(TextAppears("Welcome back to town!"));
    Click("leaderboardTab/addScoreButton");
    EXPECT_TRUE(TextAppears("Score: 20"));
    // The other buttons of the test tab do nothing.
    for (const QString button : {"submitButton", "radioButton2", "centerLeaderboardButton",
                                 "topLeaderboardButton", "leaderboardUIButton"})
        Click("leaderboardTab/" + button);
    // Still 20 after the five clicks, so none of them added to the score.
    EXPECT_TRUE(TextAppears("Score: 20"));
    Screenshot("gallery-retired-screens");
}

} // namespace
} // namespace vela::test
