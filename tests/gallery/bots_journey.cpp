/*
 * Taps the older speak button twice and checks that each tap sends its own textToVoice request,
 * that a non-empty cache/temp.mp3 results, and that IvraSpeechController is not playing.
 */
#include "app/chat/speech/ivra_speech_controller.h"
#include "platform/engine/runtime.h"
#include "tests/support/gallery/gallery_journey.h"

#include <QFile>

namespace vela::test {
namespace {

using testing::SizeIs;

TEST_F(GalleryJourney, TheEarlierSpeakButtonAsksForEachReadingInItsOneVoice) {
    OpenPage("Bots");
    const QString temporary = Runtime::Current().DataPath("cache/temp.mp3");
    for (int tap = 1; tap <= 2; ++tap) {
        Click("olderSpeakButton");
        // Waiting for the count before tapping again keeps the two requests apart.
        ASSERT_TRUE(Eventually(
            [&] { return Services().router.Requests("textToVoice").size() == std::size_t(tap); }));
    }
    ASSERT_TRUE(Eventually([&] { return QFile::exists(temporary); }));
    EXPECT_GT(QFile(temporary).size(), 0);
    EXPECT_FALSE(IvraSpeechController::Ins().IsPlaying());
}

} // namespace
} // namespace vela::test
