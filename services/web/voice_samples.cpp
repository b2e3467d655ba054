/*
 * Speaks a fixed greeting in the voice that the requested file name describes. The name is checked
 * against a pattern and the table of texts before speech is made, and a miss in either ends as a
 * 404.
 */
#include "services/generators/speech.h"
#include "services/web/web_services.h"

namespace zemko::services {
namespace {

/// What a voice says to introduce itself, by language.
const QMap<QString, QString> kSampleTexts = {
    {"de", "Hallo! So klinge ich, wenn ich dir deine Antworten vorlese."},
    {"en", "Hello! This is how I sound when I read your answers aloud."},
    {"es", "¡Hola! Así sueno cuando te leo tus respuestas en voz alta."},
    {"fr", "Bonjour ! Voici ma voix quand je vous lis vos réponses."},
    {"it", "Ciao! Questa è la mia voce quando leggo ad alta voce le tue risposte."},
    {"vi", "Xin chào! Đây là giọng của tôi khi tôi đọc câu trả lời cho bạn."},
};

} // namespace

void AddVoiceSamples(Host& host) {
    // "/voice-samples/en-US-Neural2-C.wav": the language is the name's first two parts.
    host.router.Get("/voice-samples/*", [](const Request& request) {
        // Anchored at both ends, so a name with further path parts does not match. The one group
        // takes "en", the key into kSampleTexts.
        static const QRegularExpression name(R"(^([a-z]{2})-[A-Z]{2}-[A-Za-z0-9]+-[A-Z]\.wav$)");
        const QRegularExpressionMatch match = name.match(request.rest);
        if (!match.hasMatch() || !kSampleTexts.contains(match.captured(1)))
            throw HttpError(404, "There is no such voice");
        // Dropping ".wav" leaves "en-US-Neural2-C", whose sections 0 to 1 are "en-US".
        const QString voice = request.rest.chopped(4);
        return Response::Bytes("audio/wav", SpeakWav(kSampleTexts.value(match.captured(1)),
                                                     voice.section('-', 0, 1), voice));
    });
}

} // namespace zemko::services
