/*
 * Tests sounds from the database, volume fades and the two players declared in QML. Time is moved
 * on by hand with Advance, and the result is read from the list of sounds that Audio reports as
 * playing, so the expected counts depend on the exact times between calls.
 */
#include "framework/core/audio/sound_database.h"
#include "framework/core/audio/sound_players.h"
#include "framework/core/audio/soundy.h"
#include "tests/support/ui_test.h"

namespace zemko::test {
namespace {

class SoundTest : public UiTest {
protected:
    template <class Player>
    Player* Make(const QByteArray& qml) {
        // The cast to a reference throws if the root of the QML is of another type, so a wrong
        // snippet fails here and not later on a null pointer.
        return &dynamic_cast<Player&>(*Load("import Vela.Core\n" + qml));
    }

    static auto Playing() { return Audio::Ins().Playing(); }
};

TEST_F(SoundTest, EverySoundOfTheDatabasePlays) {
    for (const SoundBank& bank : SoundDatabase::Ins().databases) {
        for (const NamedSound& sound : bank.sounds)
            EXPECT_TRUE(SoundDatabase::Ins().Play(bank.name, sound.name))
                << sound.name.toStdString();
    }
    EXPECT_FALSE(SoundDatabase::Ins().Play("General", "Nothing"));
    // The single error belongs to the unknown name, which also shows that the whole database
    // played without one.
    EXPECT_EQ(log.Errors().size(), 1);
}

TEST_F(SoundTest, AFadeTurnsRoundFromWhereItIs) {
    Soundy::ToMute(Soundy::SfxParam(), 0);
    Soundy::ToMute(Soundy::MusicParam(), 1);
    Advance(0.5);
    Soundy::ToUnmute(Soundy::MusicParam(), 0.2f);
    // Half of the one second fade from 0 to -80 has passed. The new fade has to start from there,
    // not jump to either end.
    EXPECT_NEAR(Soundy::GetVolume("music"), -40, 2);
    Advance(1);
    EXPECT_EQ(Soundy::GetVolume("music"), 0);
    EXPECT_EQ(Soundy::GetVolume("sfx"), -80);
}

TEST_F(SoundTest, ASingleChannelIsBlockedBrieflyEvenWhenItsPlayerGoes) {
    const QByteArray qml =
        R"(SoundyPlayer { singleChannel: true; soundyData.soundName: "Reward" })";
    auto* first = Make<SoundyPlayer>(qml);
    auto* second = Make<SoundyPlayer>(qml);
    first->Play();
    second->Play();
    EXPECT_EQ(Playing().size(), 1u);

    Component::DestroyNow(first);
    // The block from the first Play has run out, though its player is gone. The second pass plays
    // again on the same player, and the count stays at 2.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Advance(0.15);
        second->Play();
        EXPECT_EQ(Playing().size(), 2u);
    }
    // What still plays afterwards is the sound of the destroyed player.
    second->Stop();
    EXPECT_EQ(Playing().size(), 1u);
}

TEST_F(SoundTest, OneMusicPlaysAtATime) {
    auto* calm = Make<MusicPlayer>(
        R"(MusicPlayer { musicData { databaseName: "Music"; soundName: "Calm" } })");
    Advance(1);
    calm->Play();
    ASSERT_EQ(Playing().size(), 1u);
    const auto old = Playing().front();

    // This player starts without a call to Play. During the fade both pieces sound, and after 0.25
    // seconds the new one is at about half volume.
    Make<MusicPlayer>(
        R"(MusicPlayer { loop: true; musicData { source: 1; audioClip: "sounds/coin.wav" } })");
    Advance(0.25);
    ASSERT_EQ(Playing().size(), 2u);
    EXPECT_NEAR(Playing().back()->Volume(), 0.5, 0.1);
    Advance(0.5);
    EXPECT_FALSE(old->IsPlaying());

    calm->playWithFading = false;
    // Without fading the other music ends at once, so no time has to pass before the count.
    calm->Play();
    EXPECT_EQ(Playing().size(), 1u);
}

} // namespace
} // namespace zemko::test
