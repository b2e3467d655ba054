/*
 * Turns speech into text with PocketSphinx on a worker thread. Samples from an SDL capture
 * callback, or from a WAV file queued in one go, enter a mutex-guarded session; the worker takes
 * them out in chunks and decodes them. Everything it reports goes through the main thread's clock,
 * ending with a step that closes the microphone, drops the session and joins the worker. The
 * microphone callback holds a bare pointer to the session, so the device has to be closed before
 * the session is let go.
 */
#include "platform/desktop/device/sphinx_recognizer.h"

#include "platform/base/files.h"
#include "platform/engine/clock.h"

#include <SDL.h>
#include <pocketsphinx.h>

#include <condition_variable>
#include <deque>
#include <mutex>

namespace zemko {

namespace {

// Both the WAV reader and the microphone deliver this rate, which makes a chunk 1600 samples.
constexpr int kSampleRate = 16000;
/// A tenth of a second, which is how often a partial result can change.
constexpr std::size_t kChunk = kSampleRate / 10;
/// Ten minutes of 48 kHz stereo.
constexpr qint64 kMostWavBytes = 10 * 60 * 48000 * 4;

using Samples = std::vector<qint16>;

/// Any WAV file as 16 kHz mono. Empty when it cannot be read.
Samples ReadWav(const QString& path) {
    const QByteArray bytes = Files::ReadChosen(path, kMostWavBytes);
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // SDL reads straight from `bytes` without copying it, so that array has to outlive this call.
    // The 1 makes SDL close the reader itself, also on failure.
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.constData(), int(bytes.size())), 1, &spec, &buffer,
                        &length))
        return {};
    const std::unique_ptr<Uint8, void (*)(Uint8*)> wav(buffer,
                                                       [](Uint8* data) { SDL_FreeWAV(data); });
    const std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> stream(
        SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1, kSampleRate),
        SDL_FreeAudioStream);
    // The flush releases the tail that the converter holds back while it waits for more input.
    if (!stream || SDL_AudioStreamPut(stream.get(), buffer, int(length)) != 0 ||
        SDL_AudioStreamFlush(stream.get()) != 0)
        return {};
    // SDL counts in bytes, so 32000 available bytes make 16000 samples, one second.
    Samples samples(SDL_AudioStreamAvailable(stream.get()) / sizeof(qint16));
    SDL_AudioStreamGet(stream.get(), samples.data(), int(samples.size() * sizeof(qint16)));
    return samples;
}

} // namespace

/// What the worker and the main thread share during one recording.
struct SphinxRecognizer::Session {
    std::mutex mutex;
    std::condition_variable heard;
    std::deque<qint16> samples;
    /// No more samples will come.
    bool ended = false;

    void Add(const qint16* first, std::size_t count, bool last) {
        {
            // The lock ends before the notify, so that the woken worker does not run straight into
            // a held mutex. Once `ended` is set, a later call cannot clear it.
            const std::scoped_lock lock(mutex);
            samples.insert(samples.end(), first, first + count);
            ended = ended || last;
        }
        heard.notify_one();
    }

    void End() { Add(nullptr, 0, true); }

    /// Waits for a chunk; empty once it has all been taken and no more will come.
    Samples Take() {
        std::unique_lock lock(mutex);
        // After the end, what is left is handed out without waiting for a full chunk: 3500 samples
        // come as 1600, 1600 and 300, and then as the empty chunk that stops the decoder.
        heard.wait(lock, [this] { return ended || samples.size() >= kChunk; });
        const std::size_t count = std::min(samples.size(), kChunk);
        Samples chunk(samples.begin(), samples.begin() + qsizetype(count));
        samples.erase(samples.begin(), samples.begin() + qsizetype(count));
        return chunk;
    }
};

namespace {

/// Runs on the worker: decodes what the session hears until the speech ends or the samples do.
/// `post` hands a step to the main thread.
void Decode(const DeviceSettings::DictationModel& model, SphinxRecognizer::Session& session,
            const std::function<void(std::function<void(SpeechRecognizer&)>)>& post) {
    cmd_ln_t* config =
        cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", qPrintable(model.acousticModel), "-lm",
                    qPrintable(model.languageModel), "-dict", qPrintable(model.dictionary),
                    "-logfn", "/dev/null", nullptr);
    ps_decoder_t* decoder = config ? ps_init(config) : nullptr;
    if (!decoder) {
        if (config)
            cmd_ln_free_r(config);
        session.End();
        return post([](SpeechRecognizer& recognizer) {
            recognizer.failed(SpeechRecognizer::Failure::NoModel);
        });
    }
    ps_start_utt(decoder);
    QString partial;
    bool speaking = false;
    for (Samples chunk = session.Take(); !chunk.empty(); chunk = session.Take()) {
        ps_process_raw(decoder, chunk.data(), chunk.size(), FALSE, FALSE);
        const bool inSpeech = ps_get_in_speech(decoder) != 0;
        // The decoder returns its whole hypothesis each time, so it is posted only when it differs
        // from the last one.
        if (const char* hypothesis = ps_get_hyp(decoder, nullptr);
            hypothesis && partial != hypothesis) {
            partial = QString::fromUtf8(hypothesis);
            post([partial](SpeechRecognizer& recognizer) { recognizer.partialResult(partial); });
        }
        // Speech has ended only when a quiet chunk follows a spoken one. With quiet, speech,
        // speech, quiet, the loop stops at the fourth chunk; leading quiet never stops it.
        if (speaking && !inSpeech) {
            post([](SpeechRecognizer& recognizer) { recognizer.endOfSpeech(); });
            break;
        }
        speaking = speaking || inSpeech;
    }
    // Ending the utterance settles the final hypothesis, so it is asked for again. The decoder
    // owns that string, which is why it is copied before the decoder is freed.
    ps_end_utt(decoder);
    const char* hypothesis = ps_get_hyp(decoder, nullptr);
    const QString text = hypothesis ? QString::fromUtf8(hypothesis) : QString();
    ps_free(decoder);
    cmd_ln_free_r(config);
    post([text](SpeechRecognizer& recognizer) {
        static_cast<SphinxRecognizer&>(recognizer).Finish(text);
    });
}

// Called on SDL's audio thread. `length` is in bytes, so 2048 of them are 1024 samples.
void Heard(void* data, Uint8* stream, int length) {
    static_cast<SphinxRecognizer::Session*>(data)->Add(reinterpret_cast<const qint16*>(stream),
                                                       length / sizeof(qint16), false);
}

} // namespace

SphinxRecognizer::SphinxRecognizer(DeviceSettings::Dictation settings)
    : settings(std::move(settings)) {
    SetLanguage({});
}

// The microphone goes first, so that no callback can reach the session. Ending the session wakes a
// worker that waits for samples, without which the join could block forever; the worker still
// decodes what is queued. Steps it has posted but that have not run find `alive` expired and do
// nothing.
SphinxRecognizer::~SphinxRecognizer() {
    CloseMicrophone();
    if (session)
        session->End();
    if (worker.joinable())
        worker.join();
}

// Prefers the exact language, then one with the same primary part, then the first model. With
// models en-GB and de-DE, "de-AT" picks de-DE and "fr" picks en-GB. The result points into
// `settings.models`, which therefore must not change afterwards.
QString SphinxRecognizer::SetLanguage(const QString& languageCode) {
    const auto& models = settings.models;
    const QString primary = languageCode.section('-', 0, 0).toLower();
    const auto same = std::ranges::find_if(models, [&](const auto& each) {
        return each.language.compare(languageCode, Qt::CaseInsensitive) == 0;
    });
    const auto related = std::ranges::find_if(models, [&](const auto& each) {
        return each.language.section('-', 0, 0).toLower() == primary;
    });
    model = same != models.end()      ? &*same
            : related != models.end() ? &*related
            : models.empty()          ? nullptr
                                      : &models.front();
    return model ? model->language : QString();
}

void SphinxRecognizer::StartRecording(const QString&) {
    if (session)
        return;
    if (!model)
        return failed(Failure::NoModel);
    session = std::make_shared<Session>();
    // The whole file is queued before the worker starts, and the last Add marks the end. A
    // one-second file with half a second of quiet on either side gives 32000 samples, or 20
    // chunks.
    if (!settings.microphoneFile.isEmpty()) {
        // A room is quiet before and after what is said, and the recogniser needs that quiet to
        // tell where speech ends.
        const Samples quiet(kSampleRate / 2);
        const Samples samples = ReadWav(settings.microphoneFile);
        session->Add(quiet.data(), quiet.size(), false);
        session->Add(samples.data(), samples.size(), false);
        session->Add(quiet.data(), quiet.size(), true);
    } else if (!OpenMicrophone()) {
        session = nullptr;
        return failed(Failure::NoMicrophone);
    }
    // Assigning to a std::thread that is still joinable would terminate the program.
    if (worker.joinable())
        worker.join();
    // The worker may outlive the wish for its results, so `alive` is checked on the main thread,
    // when the step runs, and not when it is posted. The busy mark lasts as long as the worker's
    // copy of this function.
    const auto post = [&clock = Clock::Ins(), alive = std::weak_ptr(alive), this,
                       busy = Runtime::Current().MarkBusy()](auto step) {
        clock.Post([alive, this, step] {
            if (alive.lock())
                step(*this);
        });
    };
    // The worker gets its own copy of the model, so SetLanguage can be called during a recording,
    // and its own share of the session, which Finish lets go before it joins.
    worker =
        std::thread([model = *model, session = session, post] { Decode(model, *session, post); });
}

// Only ends the input. The session stays set, and IsRecording true, until the worker has decoded
// the rest and Finish has run.
void SphinxRecognizer::StopRecording() {
    CloseMicrophone();
    if (session)
        session->End();
}

// On success the audio subsystem stays initialised until CloseMicrophone; each failure after the
// initialisation undoes it here.
bool SphinxRecognizer::OpenMicrophone() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    // The silent driver, which stands in when there is no sound card, offers a capture device that
    // hears nothing.
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!driver || std::string_view(driver) == "dummy" || SDL_GetNumAudioDevices(1) <= 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    wanted.callback = Heard;
    wanted.userdata = session.get();
    // With no place given for the obtained format, SDL converts to the wanted one, so the callback
    // can count on 16 kHz mono.
    microphone = SDL_OpenAudioDevice(nullptr, 1, &wanted, nullptr, 0);
    if (microphone == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(microphone, 0);
    return true;
}

// Does nothing when no device is open, so stopping, finishing and destroying may each call it, and
// the subsystem is still quit once per opening.
void SphinxRecognizer::CloseMicrophone() {
    if (microphone == 0)
        return;
    // Closing waits for the callback to return, so the session is no longer written after this.
    SDL_CloseAudioDevice(std::exchange(microphone, 0));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The session and worker are cleared before `result` is told, so a listener may start the next
// recording from within it.
void SphinxRecognizer::Finish(const QString& text) {
    CloseMicrophone();
    session = nullptr;
    if (worker.joinable())
        worker.join();
    result(text);
}

} // namespace zemko
