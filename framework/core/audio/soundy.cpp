/*
 * Reads, sets and fades mixer group volumes through Audio, with the group names taken from
 * GlobalConfig. Fades keeps one tween per group, so groups fade independently while a new fade
 * replaces the old one of its group.
 */
#include "framework/core/audio/soundy.h"

#include "framework/core/settings/global_config.h"
#include "platform/engine/audio/audio.h"
#include "platform/engine/tween.h"

namespace zemko::Soundy {
namespace {

constexpr float kSilence = -80;

struct Fades : Service<Fades> {
    std::map<QString, Tween> dts;
};

void FadeTo(const QString& volumeParam, float target, float duration) {
    Tween& fade = Fades::Ins().dts[volumeParam];
    // Without this, the old tween would keep writing to the same group. An unmute at -40 over 1
    // second runs from -40 to 0 and still takes the full second.
    fade.Kill();
    fade = Tween::To(nullptr, GetVolume(volumeParam), target,
                     {.duration = duration, .ease = QEasingCurve::Linear},
                     [volumeParam](float volume) { SetVolume(volumeParam, volume); });
}

} // namespace

QString MusicParam() {
    return GlobalConfig::Ins().musicParam;
}

QString SfxParam() {
    return GlobalConfig::Ins().sfxParam;
}

QString IngameSfxParam() {
    return GlobalConfig::Ins().ingameSfxParam;
}

void ToMute(const QString& volumeParam, float duration) {
    FadeTo(volumeParam, kSilence, duration);
}

void ToUnmute(const QString& volumeParam, float duration) {
    FadeTo(volumeParam, 0, duration);
}

void SetVolume(const QString& volumeParam, float volume) {
    Audio::Ins().SetGroupVolume(volumeParam, volume);
}

float GetVolume(const QString& volumeParam) {
    return Audio::Ins().GroupVolume(volumeParam);
}

} // namespace zemko::Soundy
