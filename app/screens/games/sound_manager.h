#pragma once

#include "app/backend/namespace.h"
#include "framework/core/audio/sound_players.h"
#include "framework/core/singleton.h"

namespace vela {

/// The music and the effects of the mini games. Of the effects that its tracked operations start,
/// only the last sounds: each stops the one before.
class SoundManager : public zemko::Component, public SingletonMono<SoundManager> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zemko::SoundyPlayer* bgSound MEMBER bgSound)

public:
    static constexpr auto kSfx = "Sfx";
    static constexpr auto kGameSfx = "Game Sfx";

    /// Stops every sound, and starts the music 0.2 s later, unless it plays already.
    void PlayBGMusic();
    void StopBGMusic();
    /// The next tracked effect leaves the last one playing.
    void ResetSound() { prevSound.reset(); }

    /// After `delay` seconds of real time, in place of the last tracked effect.
    void PlaySoundGameSfx(const QString& sfxName, float delay = 0);
    void PlaySoundSfx(const QString& sfxName, float delay = 0);
    std::shared_ptr<Sound> PlaySoundSfxReturn(const QString& sfxName);
    /// These leave the last tracked effect alone.
    std::shared_ptr<Sound> PlaySoundSfxReturnValue(const QString& sfxName);
    void PlayOneShot(const QString& sfxName, float delay = 0);

    bool IsPlaying() const { return isPlaying; }

private:
    void OnCreate() override { setObjectName("SoundManager"); }
    void PlayTracked(const QString& database, const QString& sfxName, float delay);
    std::shared_ptr<Sound> PlayTrackedNow(const QString& database, const QString& sfxName);
    void After(float delay, std::function<void()> call);

    QPointer<zemko::SoundyPlayer> bgSound;
    std::shared_ptr<Sound> prevSound;
    bool isPlaying = false;
};

/// Fires its animated objects one after another, `delay` seconds apart, for as long as it is
/// shown. Each object has a bool property `isPlay` that starts its animation.
class Firework : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float delay MEMBER delay)
    Q_PROPERTY(QQmlListProperty<QQuickItem> fireAnimators READ FireAnimators)

public:
    QQmlListProperty<QQuickItem> FireAnimators() { return {this, &fireAnimators}; }

    float delay = 0.3f;

private:
    void OnEnable() override { SetUpdating(true); }
    void OnDisable() override { SetUpdating(false); }
    void OnFrame() override;

    QList<QQuickItem*> fireAnimators;
    float currentDelay = 0;
};

} // namespace vela
