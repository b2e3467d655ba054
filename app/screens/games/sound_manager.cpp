/*
 * Plays the background music and the effects of the mini games, and switches the animated items of
 * a firework on and off. Tracked effects all pass through PlayTrackedNow, which stops the one held
 * in prevSound before it starts the next; the others go straight to the sound database. Delays
 * count real time, so they do not depend on game time.
 */
#include "app/screens/games/sound_manager.h"

#include "framework/core/audio/sound_database.h"

namespace vela {
namespace {

constexpr double kMusicStartDelay = 0.2;
constexpr double kFireworkSwitchOff = 0.5;
constexpr float kLongestFireworkDelay = 10;

} // namespace

void SoundManager::PlayBGMusic() {
    if (isPlaying || !bgSound)
        return;
    StopBGMusic();
    // The session's: the music of a game that was left does not start over the next session.
    Clock::Ins().After(kMusicStartDelay, TimeBase::Real, [self = QPointer(this)] {
        if (!self || !self->bgSound)
            return;
        self->bgSound->loop = true;
        self->bgSound->Play();
        self->isPlaying = true;
    });
}

void SoundManager::StopBGMusic() {
    // A copy: a sound leaves the list as it stops.
    const std::vector<std::shared_ptr<Sound>> playing = Audio::Ins().Playing();
    for (const std::shared_ptr<Sound>& sound : playing)
        sound->Stop();
    if (bgSound)
        bgSound->Stop();
    isPlaying = false;
}

void SoundManager::PlaySoundGameSfx(const QString& sfxName, float delay) {
    PlayTracked(kGameSfx, sfxName, delay);
}

void SoundManager::PlaySoundSfx(const QString& sfxName, float delay) {
    PlayTracked(kSfx, sfxName, delay);
}

std::shared_ptr<Sound> SoundManager::PlaySoundSfxReturn(const QString& sfxName) {
    return PlayTrackedNow(kSfx, sfxName);
}

std::shared_ptr<Sound> SoundManager::PlaySoundSfxReturnValue(const QString& sfxName) {
    return SoundDatabase::Ins().Play(kSfx, sfxName);
}

void SoundManager::PlayOneShot(const QString& sfxName, float delay) {
    After(delay, [sfxName] { SoundDatabase::Ins().Play(kSfx, sfxName); });
}

// The earlier effect is stopped when the delay ends, not when the call is made: with a delay of
// 0.5 it may sound for another half second.
void SoundManager::PlayTracked(const QString& database, const QString& sfxName, float delay) {
    After(delay, [this, database, sfxName] { PlayTrackedNow(database, sfxName); });
}

std::shared_ptr<Sound> SoundManager::PlayTrackedNow(const QString& database,
                                                    const QString& sfxName) {
    if (prevSound)
        prevSound->Stop();
    prevSound = SoundDatabase::Ins().Play(database, sfxName);
    return prevSound;
}

void SoundManager::After(float delay, std::function<void()> call) {
    // Without a delay the effect starts before this returns.
    if (delay <= 0)
        call();
    else
        Clock::Ins().After(delay, TimeBase::Real, [self = QPointer(this), call = std::move(call)] {
            // The call may hold a bare pointer to the manager, as the one from PlayTracked does,
            // so it must not run once the manager is gone.
            if (self)
                call();
        });
}

void Firework::OnFrame() {
    // The offset carries over between frames. With a delay of 0.3 and three items, the first frame
    // books 0, 0.3 and 0.6 s and leaves 0.9 for the next; past 10 it falls back to one delay, not
    // to zero.
    if (currentDelay > kLongestFireworkDelay)
        currentDelay = delay;
    Clock& clock = Clock::Ins();
    for (QQuickItem* animator : std::as_const(fireAnimators)) {
        // Owned by the effect and not by its showing: a switch-on that is due still happens.
        clock.After(this, currentDelay, TimeBase::Real, [animator = QPointer(animator)] {
            if (animator)
                animator->setProperty("isPlay", true);
        });
        currentDelay += delay;
    }
    clock.After(WhileActive(), kFireworkSwitchOff, TimeBase::Real, [animators = fireAnimators] {
        for (QQuickItem* animator : animators)
            animator->setProperty("isPlay", false);
    });
}

} // namespace vela
