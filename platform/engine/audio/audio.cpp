/*
 * Plays decoded clips through SDL_mixer and lets the clock end them. Load and Decode turn bytes
 * into 16-bit stereo samples; Play puts a Sound into `sounds` and starts it; a clock timer or a
 * caller then runs Stop, which takes it out again and raises `stopped`. Pausing and group volumes
 * walk that same list. The device must be open before a clip is decoded, since decoding converts
 * to the device's format.
 */
#include "platform/engine/audio/audio.h"

#include "platform/engine/assets.h"
#include "platform/engine/background.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

namespace zemko {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;

// A failed open shuts the subsystem down again, because SDL picks its driver when the subsystem
// starts; otherwise the constructor's second try could not switch to the dummy driver.
bool OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferFrames, nullptr, 0) == 0)
        return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

AudioClipPtr DecodeClip(const QString& name, const QByteArray& bytes) {
    const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(
        Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.constData(), int(bytes.size())), 1), Mix_FreeChunk);
    if (!chunk)
        throw Error(QString("Cannot decode the sound %1: %2").arg(name, Mix_GetError()));
    // OpenDevice allows the device no changes, so the samples come in exactly the format it asks
    // for. `alen` counts bytes: 176400 of them make 88200 samples, or one second of stereo.
    const auto* first = reinterpret_cast<const qint16*>(chunk->abuf);
    return std::make_shared<AudioClip>(name,
                                       std::vector(first, first + chunk->alen / sizeof(qint16)));
}

// The mixer has no pitch control, so the clip itself is played faster or slower.
AudioClipPtr WithPitch(AudioClipPtr clip, double pitch) {
    if (pitch == 1 || pitch <= 0)
        return clip;
    // At pitch 2, 44100 frames become 22050, and frame 10 copies source frame 20. Whole frames are
    // copied, so left and right stay in step.
    const auto frames = static_cast<std::size_t>(clip->samples.size() / kSpeakers / pitch);
    std::vector<qint16> samples(frames * kSpeakers);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const auto source = static_cast<std::size_t>(frame * pitch);
        std::copy_n(&clip->samples[source * kSpeakers], kSpeakers, &samples[frame * kSpeakers]);
    }
    return std::make_shared<AudioClip>(clip->name, std::move(samples));
}

} // namespace

double AudioClip::Length() const {
    return static_cast<double>(samples.size()) / kSpeakers / kSampleRate;
}

Sound::Sound(AudioClipPtr clip, PlayOptions options)
    : clip(WithPitch(std::move(clip), options.pitch)), options(std::move(options)) {}

Sound::~Sound() {
    ReleaseChunk();
}

void Sound::SetVolume(float volume) {
    options.volume = volume;
    ApplyVolume();
}

void Sound::Stop() {
    if (!std::exchange(playing, false))
        return;
    ReleaseChunk();
    auto& sounds = Audio::Ins().sounds;
    const auto entry = std::ranges::find(sounds, this, &std::shared_ptr<Sound>::get);
    // The list may hold the last reference, so this copy keeps the object alive while `stopped` is
    // raised.
    const std::shared_ptr<Sound> kept = *entry;
    sounds.erase(entry);
    stopped();
}

void Sound::Start() {
    playing = true;
    // The mixer only reads the samples, although it asks for a changeable pointer.
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<qint16*>(clip->samples.data()));
    chunk = Mix_QuickLoad_RAW(bytes, clip->samples.size() * sizeof(qint16));
    if (chunk) {
        ApplyVolume();
        Mix_PlayChannel(-1, chunk, options.loop ? -1 : 0);
    }
    endsAt = clip->Length();
    SetPaused(false);
}

// Switches `endsAt` between its two meanings, so pausing and resuming must alternate;
// Audio::SetPaused ignores a repeat for that reason. A 3-second clip started at 10 ends at 13;
// paused at 11 it has 2 left; resumed at 20 it ends at 22.
void Sound::SetPaused(bool paused) {
    Clock& clock = Clock::Ins();
    end.Cancel();
    if (!paused && !options.loop)
        end = clock.After(this, endsAt, TimeBase::Real, [this] { Stop(); });
    endsAt += paused ? -clock.RealTime() : clock.RealTime();
}

void Sound::ApplyVolume() {
    if (!chunk)
        return;
    // Decibels become a factor: -20 gives 0.1, which at volume 1 is 12.8 of 128, rounded to 13. A
    // gain above 1 is cut to 1.
    const float gain =
        options.volume * std::pow(10.0f, Audio::Ins().GroupVolume(options.group) / 20);
    Mix_VolumeChunk(chunk,
                    static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void Sound::ReleaseChunk() {
    // Freeing a chunk also halts the channel that plays it.
    if (chunk)
        Mix_FreeChunk(std::exchange(chunk, nullptr));
}

Audio::Audio() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!OpenDevice()) {
        Log::Info("No sound card was found; sound plays silently");
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!OpenDevice())
            throw Error(QString("Cannot start sound: %1").arg(Mix_GetError()));
    }
    Mix_AllocateChannels(kChannels);
}

Audio::~Audio() {
    // Chunks go while the mixer is still open, since a Sound held elsewhere may outlive this
    // object. With `playing` cleared, a later Stop on it returns before it reaches for Audio.
    for (const auto& sound : sounds) {
        sound->playing = false;
        sound->ReleaseChunk();
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioClipPtr Audio::Load(const QString& assetName) {
    // When reading or decoding throws, the entry stays empty and the next Load tries again.
    AudioClipPtr& clip = clips[assetName];
    if (!clip)
        clip = DecodeClip(assetName, Assets::Read(assetName));
    return clip;
}

Task<AudioClipPtr> Audio::Decode(QString name, QByteArray bytes) {
    return RunInBackground([name, bytes] { return DecodeClip(name, bytes); });
}

std::shared_ptr<Sound> Audio::Play(AudioClipPtr clip, PlayOptions options) {
    const auto sound =
        sounds.emplace_back(std::make_shared<Sound>(std::move(clip), std::move(options)));
    sound->Start();
    // A channel starts unpaused even while the others are held, so it is paused right after.
    if (paused) {
        Mix_Pause(-1);
        sound->SetPaused(true);
    }
    return sound;
}

void Audio::SetPaused(bool pause) {
    if (std::exchange(paused, pause) == pause)
        return;
    (pause ? Mix_Pause : Mix_Resume)(-1);
    for (const auto& sound : sounds)
        sound->SetPaused(pause);
}

float Audio::GroupVolume(const QString& group) const {
    const auto found = groupVolumes.find(group);
    return found == groupVolumes.end() ? 0 : found->second;
}

void Audio::SetGroupVolume(const QString& group, float decibels) {
    groupVolumes[group] = decibels;
    for (const auto& sound : sounds)
        sound->ApplyVolume();
}

} // namespace zemko
