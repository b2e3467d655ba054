/*
 * Loads speech clips from the cache folder, a local path or the web, and plays one at a time.
 * isPlaying is the gate: LoadAndPlay and LoadAndPlayWithPath refuse while it is set, set it before
 * the load begins, and keep the running Play in `loading`. Play waits for the clip, starts it and
 * sets a timer for its length, which leads to End; Stop cuts this short during the load or the
 * sound.
 */
#include "app/chat/speech/ivra_speech_controller.h"

#include "app/common/dialogs/mini_notification_popup.h"
#include "app/common/pictures/ivra_utilities.h"
#include "platform/base/files.h"
#include "platform/engine/background.h"
#include "platform/engine/net/addresses.h"
#include "platform/engine/net/web_request.h"

#include <string_view>

namespace vela {
namespace {

/// The sounds that the speech plays.
constexpr auto kSpeechGroup = "Speech";

QString SpeechFolder() {
    // The folder that the start's check declares as IvraSpeechController::kFolder.
    constexpr char kSpeechPath[] = "/Speech/";
    // Position 1 skips the slash, and the six letters after it must equal kFolder, so renaming
    // kFolder alone does not compile.
    static_assert(std::string_view(kSpeechPath).substr(1, 6) == IvraSpeechController::kFolder);
    return Runtime::Current().Options().dataDir + kSpeechPath;
}

} // namespace

IvraSpeechController::IvraSpeechController() {
    try {
        Files::OwnFolder(Runtime::Current().Options().dataDir, kFolder);
    } catch (const Error& error) {
        // A failure here costs only a warning, and the controller is still made; SaveAudioClip
        // asks for the folder again on each write.
        Log::Warning(error.Message());
    }
}

QString IvraSpeechController::GetAudioPath(const QString& name) {
    return SpeechFolder() + name + ".mp3";
}

bool IvraSpeechController::IsExitsAudio(const QString& name) {
    return QFileInfo::exists(GetAudioPath(name));
}

Task<> IvraSpeechController::SaveAudioClip(QByteArray bytes, QString name) {
    // A link put at the folder while the app runs is not written through.
    co_await RunInBackground([bytes, root = Runtime::Current().Options().dataDir, name] {
        Files::Write(Files::OwnFolder(root, IvraSpeechController::kFolder) + '/' + name + ".mp3",
                     bytes);
    });
}

void IvraSpeechController::LoadAndPlay(const QString& name,
                                       std::function<void(const AudioClipPtr&)> callback) {
    if (isPlaying) {
        MiniNotificationPopup::Show(qtTrId("TXT_SPEECH_BUSY"));
        return;
    }
    // Set before the load, so that a second request meanwhile is refused and Play finds it true
    // once the clip is there.
    SetPlaying(true);
    loading = Play(GetAudioPath(name), std::move(callback));
}

void IvraSpeechController::LoadAndPlayWithPath(const QString& path) {
    if (isPlaying) {
        MiniNotificationPopup::Show(qtTrId("TXT_SPEECH_BUSY"));
        return;
    }
    SetPlaying(true);
    loading = Play(path, nullptr);
}

// Leaves isPlaying alone, so it can run while another clip plays.
Task<> IvraSpeechController::LoadClipFromMp3(std::function<void(const AudioClipPtr&)> onClipLoaded,
                                             QString name) {
    if (const AudioClipPtr clip = co_await Load(GetAudioPath(name)))
        onClipLoaded(clip);
}

Task<AudioClipPtr> IvraSpeechController::Load(QString path) {
    try {
        QByteArray bytes;
        if (IvraUtilities::IsHttpLink(path)) {
            WebRequest request(HttpRequest::Get(path));
            const HttpResponse response = co_await request.Send();
            if (response.status != 200) {
                Log::Warning(
                    QString("A voice sample could not be fetched: %1").arg(response.error));
                co_return nullptr;
            }
            bytes = response.body;
        } else {
            bytes = co_await RunInBackground(
                [path] { return Files::Read(path, Files::kMostClipBytes); });
        }
        co_return co_await Audio::Ins().Decode(QFileInfo(path).fileName(), bytes);
    } catch (const std::exception& error) {
        Log::Warning(QString("A speech clip could not be loaded: %1").arg(error.what()));
        co_return nullptr;
    }
}

Task<> IvraSpeechController::Play(QString path, std::function<void(const AudioClipPtr&)> callback) {
    const AudioClipPtr clip = co_await Load(Addresses::Resolve(path));
    // Stop may have come during the load; it has raised onStop already, so nothing is left to do
    // here.
    if (!isPlaying)
        co_return;
    // A failed load has to go through End too, or isPlaying would stay true and later plays would
    // be refused.
    if (!clip)
        co_return End();
    if (callback)
        callback(clip);
    sound = Audio::Ins().Play(clip, {.group = kSpeechGroup});
    const auto length = static_cast<float>(clip->Length());
    onPlay(length);
    tweenAudio = Clock::Ins().After(this, length, TimeBase::Real, [this] { End(); });
}

void IvraSpeechController::Stop() {
    // The load and the timer are cancelled first, so that neither a late clip nor End follows and
    // raises onStop a second time.
    loading.Cancel();
    tweenAudio.Cancel();
    if (const auto playing = std::exchange(sound, nullptr))
        playing->Stop();
    SetPlaying(false);
    onStop();
}

// Drops the sound without stopping it, since its length has run out or it was never started.
void IvraSpeechController::End() {
    sound = nullptr;
    SetPlaying(false);
    onStop();
}

void IvraSpeechController::SetPlaying(bool playing) {
    // exchange stores the new value and returns the old one, so the signal goes out only on a real
    // change.
    if (std::exchange(isPlaying, playing) != playing)
        emit playingChanged();
}

} // namespace vela
