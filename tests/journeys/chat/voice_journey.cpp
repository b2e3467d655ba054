/*
 * Drives the voice tab through the app's own controls and checks both directions of speech:
 * answers read aloud, and dictation put into the input. VoiceJourney opens the tab, and the other
 * two fixtures derive from it and prepare the sound environment in their constructors. Playback is
 * followed through the shared IvraSpeechController, and use of the backend through the requests
 * that the test services' router has counted. Steps within a test build on each other, since a
 * cached clip or a chosen voice carries over to the next step.
 */
#include "app/backend/records/ivra_local_data.h"
#include "app/chat/speech/ivra_speech_controller.h"
#include "app/chat/speech/text_to_speech.h"
#include "app/chat/voice/chat_sound_manager.h"
#include "platform/base/files.h"
#include "platform/ports/device/speech_recognizer.h"
#include "services/generators/speech.h"
#include "tests/journeys/chat/chat_journey.h"

namespace vela::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class VoiceJourney : public ChatJourney {
protected:
    void SetUp() override {
        ChatJourney::SetUp();
        OpenTab("voice");
    }

    /// Waits until the clip that plays now has ended.
    [[nodiscard]] bool Finishes() {
        // True at once when nothing plays, so a caller first waits for a sign that playback has
        // begun.
        return Eventually([] { return !IvraSpeechController::Ins().IsPlaying(); });
    }
};

TEST_F(VoiceJourney, AnAnswerIsReadAloudFromTheBackendOnceAndThenFromTheCache) {
    EXPECT_FALSE(IsShown("botRow/buttonSoundAi"));
    Screenshot("voice-chat");
    Ask("Tell me about sails");
    ASSERT_TRUE(Appears("botRow/buttonSoundAi"));
    const QString answer = Saved(UIChatTextOSA::kVoiceConversation).last();
    // The file name derives from the answer's text, so the saved message gives the path where the
    // clip must land.
    const QString cached =
        IvraSpeechController::GetAudioPath(IvraCore::TextToSpeech::CacheName(answer, {}));

    Click("botRow/buttonSoundAi");
    ASSERT_TRUE(Appears("soundBubble"));
    EXPECT_THAT(Services().router.Requests("textToVoice"), SizeIs(1));
    EXPECT_TRUE(QFileInfo::exists(cached));
    // The first voice on a new device is the configuration's default.
    EXPECT_EQ(IvraLocalData::Ins().VoiceNameSpeech, "vi-VN-Neural2-A");

    Click("soundBubble");
    ASSERT_TRUE(Appears("btnStop"));
    // A click while the clip is still being read gives a notice.
    Click("botRow/buttonSoundAi");
    EXPECT_TRUE(TextAppears("Vela is speeching!"));
    Screenshot("voice-reading");
    Click("btnStop");
    EXPECT_TRUE(Disappears("soundBubble"));

    Click("botRow/buttonSoundAi");
    ASSERT_TRUE(Appears("soundBubble"));
    // The count runs over the whole test: still 1 after a second reading means that this one came
    // from the file.
    EXPECT_THAT(Services().router.Requests("textToVoice"), SizeIs(1));
    ASSERT_TRUE(Finishes());
    EXPECT_TRUE(Disappears("soundBubble"));

    // The same answer is read from the file also with no connection at all.
    Services().Stop();
    Click("botRow/buttonSoundAi");
    EXPECT_TRUE(Appears("soundBubble"));
    ASSERT_TRUE(Finishes());
}

TEST_F(VoiceJourney, TheVoiceSettingsKeepTheChoiceAndPlayItsSample) {
    Click("btnBotChatOption");
    ASSERT_TRUE(Appears("BotChatOption"));
    EXPECT_EQ(IvraLocalData::Ins().LanguageSpeech, "Vietnamese (Vietnam)");
    Screenshot("voice-settings");

    Click("choice_French (France)");
    // Choosing a language also picks a voice in it: French gives fr-FR-Neural2-A, and MALE then
    // moves to fr-FR-Neural2-B.
    EXPECT_EQ(IvraLocalData::Ins().VoiceNameSpeech, "fr-FR-Neural2-A");
    Click("dropdownGender/choice_MALE");
    EXPECT_EQ(IvraLocalData::Ins().VoiceNameSpeech, "fr-FR-Neural2-B");
    EXPECT_EQ(IvraCore::TextToSpeech::Ins().LanguageCode, "fr-FR");

    Click("btnPreviewSpeech");
    ASSERT_TRUE(Appears("btnStopSpeech"));
    ASSERT_TRUE(Eventually([] { return IvraSpeechController::Ins().IsPlaying(); }));
    ASSERT_TRUE(Finishes());
    EXPECT_THAT(Services().router.Requests("/voice-samples/fr-FR-Neural2-B.wav"), SizeIs(1));
    EXPECT_TRUE(Appears("btnPreviewSpeech"));

    // Closing stops a sample that is playing.
    Click("btnPreviewSpeech");
    // Without this wait, the last check on IsPlaying would pass even if closing stopped nothing.
    ASSERT_TRUE(Eventually([] { return IvraSpeechController::Ins().IsPlaying(); }));
    PressKey(Qt::Key_Escape);
    EXPECT_TRUE(Disappears("BotChatOption"));
    EXPECT_FALSE(IvraSpeechController::Ins().IsPlaying());

    RestartToMain();
    // A fall back to the starting language, Vietnamese, would show here.
    EXPECT_EQ(IvraCore::TextToSpeech::Ins().LanguageCode, "fr-FR");
}

// googletest runs the constructor before SetUp, so the driver is chosen before the journey is set
// up.
class SilentMachineJourney : public VoiceJourney {
protected:
    // Sound goes to the silent driver, as on a machine without a sound card.
    SilentMachineJourney() { qputenv("SDL_AUDIODRIVER", "dummy"); }
};

TEST_F(SilentMachineJourney, WithoutAMicrophoneDictationSaysSo) {
    // Typed first, to show that a dictation that can't start leaves the input as it was.
    Type("chatInput", "Typed");
    Click("uISpeechButton");
    EXPECT_TRUE(TextAppears("No microphone found."));
    EXPECT_FALSE(IsShown("FrameSpeech"));
    EXPECT_FALSE(Find<UISpeechButton>("uISpeechButton")->IsShowEffect());
    EXPECT_EQ(TextOf("chatInput"), "Typed");
}

class DictationJourney : public VoiceJourney {
protected:
    DictationJourney() {
        // Of the synthesised voices, this one is heard best.
        Files::Write(heard, services::SpeakWav("hello world", "en-US", "en-US-Neural2-I"));
        OverrideSettings("DeviceSettings",
                         QJsonObject{{"dictation", QJsonObject{{"models", Models()},
                                                               {"microphoneFile", heard}}}});
    }

    // The one entry is en-US, which is what leaves the Vietnamese voice without a model. The files
    // must be installed in this folder.
    static QJsonArray Models() {
        const QString folder = "/usr/share/pocketsphinx/model/en-us/";
        return {QJsonObject{{"language", "en-US"},
                            {"acousticModel", folder + "en-us"},
                            {"languageModel", folder + "en-us.lm.bin"},
                            {"dictionary", folder + "cmudict-en-us.dict"}}};
    }

    // Initialised before the constructor's body, which writes the clip here and then names it as
    // the microphone's input.
    const QString heard = dataDir.filePath("heard.wav");
};

TEST_F(DictationJourney, WhatIsSaidReplacesTheInputInEnglishWhenTheVoiceHasNoModel) {
    // The default voice is Vietnamese, for which there is no model here.
    Click("btnBotChatOption");
    ASSERT_TRUE(Appears("BotChatOption"));
    Advance(0.5);
    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(Disappears("BotChatOption"));

    int partials = 0;
    SpeechRecognizer::Ins().partialResult.Add(Find("voiceChat"),
                                              [&partials](const QString&) { ++partials; });
    Type("chatInput", "Something else");
    Click("uISpeechButton");
    EXPECT_TRUE(TextAppears("Dictation here is in"));
    ASSERT_TRUE(Appears("FrameSpeech"));
    // No click ends the listening: the frame has to go by itself.
    ASSERT_TRUE(Disappears("FrameSpeech"));
    // One word in lower case is enough, so a slip in the rest of the phrase does not fail the
    // test.
    EXPECT_THAT(TextOf("chatInput").toLower().toStdString(), testing::HasSubstr("hello"));
    EXPECT_GT(partials, 0);
    // Dictation fills the input but sends nothing.
    EXPECT_THAT(Saved(UIChatTextOSA::kVoiceConversation), IsEmpty());

    // An English voice, chosen while the tab is open, has a model of its own.
    Advance(4);
    Click("btnBotChatOption");
    // The en-US model serves the UK voice too, so the region need not match.
    Click("choice_English (UK)");
    Advance(0.5);
    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(Disappears("BotChatOption"));
    Click("uISpeechButton");
    ASSERT_TRUE(Appears("FrameSpeech"));
    // The four seconds let pass earlier give the first notice time to go, so one seen here would
    // be new.
    EXPECT_FALSE(ShowsText("Dictation here is in"));
    ASSERT_TRUE(Disappears("FrameSpeech"));
}

} // namespace
} // namespace vela::test
