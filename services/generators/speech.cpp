/*
 * Turns text into speech, as MP3 or WAV. Both ways go through Synthesise, where eSpeak passes its
 * sound in pieces to Collect, which appends them to the buffer of the current call; an encoder
 * then packs the whole as a single channel. A lock covers the choice of voice and the synthesis,
 * which belong together, while encoding runs outside it.
 */
#include "services/generators/speech.h"

#include "platform/base/error.h"

#include <QDataStream>

#include <espeak-ng/espeak_ng.h>
#include <lame/lame.h>

#include <mutex>

namespace zemko::services {
namespace {

using Samples = std::vector<short>;

// `user_data` is the pointer given to espeak_Synth. eSpeak marks the end with null samples, and
// returning 0 lets it go on.
int Collect(short* samples, int count, espeak_EVENT* events) {
    if (samples) {
        auto& all = *static_cast<Samples*>(events->user_data);
        all.insert(all.end(), samples, samples + count);
    }
    return 0;
}

// Runs through a static in Synthesise, so once in the process when it succeeds. If it throws, the
// static stays unset and the next call tries again.
int StartSynthesiser() {
    espeak_ng_InitializePath(nullptr);
    // In synchronous mode espeak_Synth returns only after the last callback, so the samples can go
    // into a local of Synthesise.
    if (espeak_ng_Initialize(nullptr) != ENS_OK ||
        espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK)
        throw Error("The speech synthesiser could not start");
    espeak_SetSynthCallback(Collect);
    return espeak_ng_GetSampleRate();
}

void SelectVoice(const QString& language, const QString& voiceName) {
    // eSpeak reads a voice's name as a path, so only a plain language code may reach it.
    static const QRegularExpression code("^[a-z]{2,3}(-[a-z]{2,3})?\\z");
    static const QMap<QString, QString> speakers = {{"A", "+f3"}, {"B", "+m3"}, {"C", "+f4"},
                                                    {"D", "+m2"}, {"E", "+f2"}, {"F", "+f5"},
                                                    {"I", "+m1"}, {"J", "+m7"}};
    // Only the last character of the voice name counts: a name that ends in B gives +m3, and one
    // that is not listed gives +f3.
    const QString speaker = speakers.value(voiceName.right(1), "+f3");
    const QString wanted = language.toLower();
    // "pt-BR" is tried as pt-br, then as pt, and then gives way to en-us, each with the speaker's
    // suffix.
    for (const QString& name : {wanted, wanted.section('-', 0, 0), QString("en-us")}) {
        if (code.match(name).hasMatch() &&
            espeak_ng_SetVoiceByName(qPrintable(name + speaker)) == ENS_OK)
            return;
    }
}

QByteArray EncodeMp3(const Samples& samples, int sampleRate) {
    const std::unique_ptr<lame_global_flags, int (*)(lame_t)> lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), sampleRate);
    lame_set_num_channels(lame.get(), 1);
    lame_set_brate(lame.get(), 40);
    lame_set_quality(lame.get(), 7);
    lame_set_bWriteVbrTag(lame.get(), 0);
    lame_init_params(lame.get());

    // LAME's documented worst case, and room for the last frames.
    const int capacity = static_cast<int>(samples.size() * 5 / 4) + 2 * 7200;
    // For 8,000 samples this is 10,000 + 14,400 = 24,400 bytes, of which left() keeps those
    // written.
    QByteArray mp3(capacity, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(mp3.data());
    const int size = lame_encode_buffer(lame.get(), samples.data(), samples.data(),
                                        static_cast<int>(samples.size()), out, capacity);
    if (size < 0)
        throw Error("The speech could not be encoded");
    // The encoder holds back its last frames until the flush, which writes them behind the first
    // `size` bytes. Without it the speech would lose its end.
    return mp3.left(size + lame_encode_flush(lame.get(), out + size, capacity - size));
}

QByteArray EncodeWav(const Samples& samples, int sampleRate) {
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const auto dataSize = static_cast<quint32>(samples.size() * sizeof(short));
    out.writeRawData("RIFF", 4);
    // Counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for the data
    // chunk's head, and the samples. 100 samples make 200 bytes and a value of 236.
    out << quint32(36 + dataSize);
    out.writeRawData("WAVEfmt ", 8);
    // Plain PCM with one channel. Each sample takes 2 bytes, so a rate of 22,050 gives 44,100
    // bytes a second.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(sampleRate) << quint32(sampleRate * 2)
        << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << dataSize;
    for (const short sample : samples)
        out << qint16(sample);
    return wav;
}

struct Synthesised {
    Samples samples;
    int sampleRate = 0;
};

Synthesised Synthesise(const QString& text, const QString& language, const QString& voiceName) {
    // eSpeak has one voice and one set of buffers for the whole process.
    static std::mutex synthesiser;
    static const int sampleRate = StartSynthesiser();
    Synthesised speech{{}, sampleRate};
    const std::scoped_lock lock(synthesiser);
    SelectVoice(language, voiceName);
    espeak_SetParameter(espeakRATE, 165, 0);
    const QByteArray utf8 = text.toUtf8();
    // The size includes the terminating zero, which QByteArray keeps behind its data.
    espeak_Synth(utf8.constData(), utf8.size() + 1, 0, POS_CHARACTER, 0,
                 espeakCHARS_UTF8 | espeakENDPAUSE, nullptr, &speech.samples);
    return speech;
}

} // namespace

QByteArray Speak(const QString& text, const QString& language, const QString& voiceName) {
    const Synthesised speech = Synthesise(text, language, voiceName);
    return EncodeMp3(speech.samples, speech.sampleRate);
}

QByteArray SpeakWav(const QString& text, const QString& language, const QString& voiceName) {
    const Synthesised speech = Synthesise(text, language, voiceName);
    return EncodeWav(speech.samples, speech.sampleRate);
}

} // namespace zemko::services
