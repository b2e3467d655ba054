/*
 * Fills the current runtime with device ports that a test can steer: a launcher that keeps
 * addresses in a list, and a gallery that answers each pick with a preset value. The free
 * functions find these objects again through the runtime, so the recording launcher must be in
 * place before its list is read or its refusal is set.
 */
#include "tests/support/device/test_device.h"

#include "platform/desktop/device/desktop_device.h"
#include "platform/ports/device/image_gallery.h"
#include "platform/ports/device/launcher.h"

namespace zemko::test {
namespace {

struct RecordingLauncher : Launcher {
    bool OpenUrl(const QString& address, std::function<void()> shown) override {
        opened.append(address);
        if (!refuse && shown)
            shown();
        return !refuse;
    }

    QStringList opened;
    bool refuse = false;
};

/// Answers as the user in the test chose.
struct ScriptedGallery : ImageGallery {
    Task<std::optional<QString>> PickImage(QString, QString) override { co_return answer; }

    std::optional<QString> answer;
};

} // namespace

void ProvideTestDevice() {
    ProvideDesktopDevice();
    RecordOpenedAddresses();
    AnswerImagePicks(std::nullopt);
}

void AnswerImagePicks(std::optional<QString> path) {
    auto* gallery = dynamic_cast<ScriptedGallery*>(Runtime::Current().Find<ImageGallery>());
    // A scripted gallery already in place is kept and only its answer changes, so whoever holds it
    // sees the new one.
    if (!gallery) {
        const auto made = std::make_shared<ScriptedGallery>();
        Runtime::Current().Provide<ImageGallery>(made);
        gallery = made.get();
    }
    gallery->answer = std::move(path);
}

void RecordOpenedAddresses() {
    Runtime::Current().Provide<Launcher>(std::make_shared<RecordingLauncher>());
}

QStringList OpenedAddresses() {
    return dynamic_cast<RecordingLauncher&>(Launcher::Ins()).opened;
}

void RefuseAddresses(bool refuse) {
    dynamic_cast<RecordingLauncher&>(Launcher::Ins()).refuse = refuse;
}

} // namespace zemko::test
