/*
 * Plays sound effects and background music for two kinds of player with a common start path: the
 * base decides when to start, and each player's PlayOwnSound() decides whether and how. Blocked
 * effect ids and the one current music live in Playback, so all players share them. Starting music
 * first stops the old music through Stop(), then records the new one and may fade it in.
 */
#include "framework/core/audio/sound_players.h"

#include "framework/core/audio/sound_database.h"
#include "framework/core/settings/global_config.h"
#include "platform/engine/tween.h"

namespace zemko {
namespace {

struct Playback : Service<Playback> {
    std::map<QString, bool> playingChannels;
    QString playingMusicId;
    std::shared_ptr<Sound> playingMusicController;
    Tween musicFadeIn;
};

bool IsAlive(const std::shared_ptr<Sound>& controller) {
    return controller && controller->IsPlaying();
}

Tween Fade(Sound* sound, float volume, float duration, std::function<void()> onComplete = {}) {
    return Tween::To(
        sound, sound->Volume(), volume,
        {.duration = duration, .ease = QEasingCurve::Linear, .onComplete = std::move(onComplete)},
        std::bind_front(&Sound::SetVolume, sound));
}

} // namespace

void SoundPlayerBase::Play() {
    Guarded([this] { PlayOwnSound(); });
}

std::shared_ptr<Sound> SoundPlayerBase::Play(const SoundyData& data) const {
    if (data.source == SoundyData::Named)
        return SoundDatabase::Ins().Play(data.databaseName, data.soundName);
    if (data.source == SoundyData::Clip)
        return SoundDatabase::PlayClip(data.audioClip,
                                       {data.outputMixerGroup, volume, pitch, loop});
    if (data.source == SoundyData::OutsidePackage && GlobalConfig::Ins().VerboseLog())
        Log::Info(
            QString("The sound %1 is played by an outside audio package").arg(data.soundName));
    return nullptr;
}

// An enable before this point does nothing, so the first start is made here; later enables start
// on their own.
void SoundPlayerBase::OnFirstFrame() {
    initialized = true;
    OnEnable();
}

void SoundPlayerBase::OnEnable() {
    if (!initialized || !playOnStart)
        return;
    if (delayOnStart > 0)
        Clock::Ins().After(WhileActive(), delayOnStart, TimeBase::Real, [this] { Play(); });
    else
        Play();
}

bool SoundyPlayer::CheckSingleChannel(const QString& key) {
    return Playback::Ins().playingChannels[key];
}

void SoundyPlayer::UpdateSingleChannel(const QString& key, bool playing) {
    Playback::Ins().playingChannels[key] = playing;
}

void SoundyPlayer::PlayOwnSound() {
    if (IsAlive(soundController) || (singleChannel && CheckSingleChannel(Id())))
        return;
    soundController = Play(soundyData);
    if (singleChannel && soundController) {
        UpdateSingleChannel(Id(), true);
        // The block ends on a timer, not with the sound: with `skipDuration` 0.1, a 2-second
        // effect frees its id after 0.1 seconds. Another player may then start it, while this one
        // still waits for its own sound to end.
        const Outliving unblock{"the block must end even when this player, or the session, does"};
        // The id is copied, so a later change of `soundyData` cannot leave the old id blocked.
        Clock::Ins().After(unblock, skipDuration, TimeBase::Game,
                           [key = Id()] { UpdateSingleChannel(key, false); });
    }
}

void SoundyPlayer::Stop() {
    if (IsAlive(soundController))
        soundController->Stop();
}

void MusicPlayer::PlayOwnSound() {
    Playback& playback = Playback::Ins();
    std::shared_ptr<Sound>& music = playback.playingMusicController;
    // The id alone is not enough: after a failed start it names music that is not playing, and the
    // next call must try again.
    if (IsAlive(music) && playback.playingMusicId == musicData.Id())
        return;
    Stop(playWithFading);
    playback.playingMusicId = musicData.Id();
    music = Play(musicData);
    if (music && playWithFading)
        FadeIn(music, music->Volume(), fadingDuration);
}

void MusicPlayer::Stop(bool withFading) {
    const auto music = std::exchange(Playback::Ins().playingMusicController, nullptr);
    // A fade-in left running would go on raising the volume against the fade-out.
    Playback::Ins().musicFadeIn.Kill();
    if (IsAlive(music))
        FadeOut(music, withFading ? fadingDuration : 0);
}

void MusicPlayer::FadeIn(const std::shared_ptr<Sound>& controller, float endValue, float duration) {
    controller->SetVolume(0);
    Playback::Ins().musicFadeIn = Fade(controller.get(), endValue, duration);
}

void MusicPlayer::FadeOut(const std::shared_ptr<Sound>& controller, float duration) {
    Fade(controller.get(), 0, duration, [sound = controller.get()] { sound->Stop(); });
}

} // namespace zemko
