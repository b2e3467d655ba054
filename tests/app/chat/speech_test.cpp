/*
 * Checks spoken answers from cache name to player to bubble: how the time left is written, where a
 * clip is stored, which notices the player sends and how the bubble tells a tap from a drag. The
 * player is a single shared object that reports through onPlay and onStop, so its test collects
 * both in one list to check their order. Loading and holding take time, which the tests pass with
 * Advance or Eventually.
 */
#include "app/chat/speech/ivra_speech_controller.h"
#include "app/chat/speech/sound_bubble.h"
#include "app/chat/speech/text_to_speech.h"
#include "platform/base/files.h"
#include "tests/support/engine_test.h"

#include <QDataStream>

namespace vela {
namespace {

using testing::ElementsAre;
using SpeechTest = zemko::test::EngineTest;

/// Silence as a WAV file.
QByteArray Wav(double seconds) {
    constexpr int kRate = 8000;
    const auto samples = static_cast<quint32>(seconds * kRate);
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    // WAV numbers are little-endian, while QDataStream writes big-endian unless told otherwise.
    out.setByteOrder(QDataStream::LittleEndian);
    // Raw writing matters for the tags, because the stream operators would put a length in front
    // of them.
    out.writeRawData("RIFF", 4);
    // The RIFF size leaves out its own field and the tag before it: 36 bytes of header and two for
    // each sample, so half a second gives 36 + 8000 = 8036.
    out << quint32(36 + 2 * samples);
    out.writeRawData("WAVEfmt ", 8);
    // Uncompressed sound in one channel of 16 bits, hence two bytes a sample and 16,000 a second.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(kRate) << quint32(2 * kRate)
        << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(2 * samples);
    for (quint32 sample = 0; sample < samples; ++sample)
        out << qint16(0);
    return wav;
}

TEST_F(SpeechTest, TheTimeLeftIsShownInMinutesAndSeconds) {
    // Halves go to the even second, 2.5 to 2 and 3.5 to 4. Whole hours are dropped: 3725 seconds
    // are 62 minutes and 5 seconds, shown as 02:05.
    const std::pair<float, QString> cases[] = {
        {65.4f, "01:05"}, {2.5f, "00:02"}, {3.5f, "00:04"}, {3725, "02:05"}, {0, "00:00"}};
    SoundBubbleController controller;
    for (const auto& [seconds, shown] : cases) {
        controller.SetTimeAndCountdown(seconds);
        EXPECT_EQ(controller.TextTime(), shown) << seconds;
    }
    controller.SetProgressWave(0.25f);
    EXPECT_FLOAT_EQ(controller.FillWave(), 0.75f);
}

TEST_F(SpeechTest, ACacheNameDependsOnlyOnTheChannelAndTheText) {
    const QString digest = "117ae605a3a02bf47978fba60ef2bf4a08a73eb34b0124d9a1a088c8cab6d9de";
    // Both names carry the same digest, so the channel may enter only the part before the
    // underscore.
    EXPECT_EQ(IvraCore::TextToSpeech::CacheName("Xin chào", {}), "_" + digest);
    EXPECT_EQ(IvraCore::TextToSpeech::CacheName("Xin chào", "quiz"), "quiz_" + digest);
    EXPECT_EQ(IvraSpeechController::GetAudioPath("quiz_" + digest),
              dataDir.path() + "/Speech/quiz_" + digest + ".mp3");
}

TEST_F(SpeechTest, EveryAcceptedPlayEndsAndFreesThePlayerAlsoWhenItsClipIsMissing) {
    IvraSpeechController& player = IvraSpeechController::Ins();
    QObject owner;
    QStringList told;
    player.onPlay.Add(&owner, [&told](float length) { told << QString("play %1").arg(length); });
    player.onStop.Add(&owner, [&told] { told << "stop"; });

    player.LoadAndPlayWithPath(dataDir.filePath("missing.mp3"));
    // The play is accepted before the file is looked for, so a missing clip shows up later, as a
    // stop without a play.
    EXPECT_TRUE(player.IsPlaying());
    ASSERT_TRUE(Eventually([&] { return !player.IsPlaying(); }));
    EXPECT_THAT(told, ElementsAre("stop"));

    Await(player.SaveAudioClip(Wav(0.5), "_clip"));
    player.LoadAndPlay("_clip");
    // Stopped while the clip may still be loading: the stop is told once, and the second that
    // follows would bring out a late "play".
    player.Stop();
    Advance(1);
    EXPECT_THAT(told, ElementsAre("stop", "stop"));

    player.LoadAndPlay("_clip");
    ASSERT_TRUE(Eventually([&] { return told.size() == 3; }));
    EXPECT_TRUE(player.IsPlaying());
    // Just past the end of the half-second clip, which must free the player without a call to
    // Stop.
    Advance(0.6);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_THAT(told, ElementsAre("stop", "stop", "play 0.5", "stop"));
}

TEST_F(SpeechTest, TheBubbleIsTappedInPlaceAndDraggedOnlyAfterAHold) {
    QQuickItem area;
    area.setSize({390, 600});
    auto* bubble = Component::Create<ButtonSoundBubble>(&area);
    bubble->setSize({56, 56});
    int taps = 0;
    QObject::connect(bubble, &ButtonSoundBubble::clicked, [&taps] { ++taps; });
    bubble->MoveRight();
    // The right edge is at 390 - 56 = 334.
    EXPECT_EQ(bubble->Place(), QPointF(334, 56));

    bubble->OnPointerDown({350, 80});
    bubble->OnPointerUp({350.5, 80});
    bubble->OnPointerDown({350, 80});
    bubble->OnPointerUp({350.2, 80});
    // Of the two presses only the one that moved 0.2 is a tap; a move of 0.5 is already too far.
    EXPECT_EQ(taps, 1);

    // Too early to drag.
    bubble->OnPointerDown({350, 80});
    bubble->OnDrag({200, 300});
    EXPECT_EQ(bubble->Place(), QPointF(334, 56));
    Advance(0.6);
    bubble->OnDrag({200, 300});
    // The bubble was gripped 16 to the right of and 24 below its corner, and it keeps that grip:
    // 200 - 16 = 184 and 300 - 24 = 276.
    EXPECT_EQ(bubble->Place(), QPointF(184, 276));
    bubble->OnPointerUp({200, 300});
    // Letting go sends it back to the right edge at the height where it was dropped.
    EXPECT_EQ(bubble->Place(), QPointF(334, 276));

    // Dropped above its area, it comes back to one bubble width from the top.
    bubble->OnPointerDown({350, 300});
    Advance(0.6);
    bubble->OnDrag({350, -40});
    bubble->OnPointerUp({350, -40});
    EXPECT_EQ(bubble->Place(), QPointF(334, 56));
    EXPECT_EQ(taps, 1);
}

} // namespace
} // namespace vela
