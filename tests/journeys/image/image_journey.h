#pragma once

#include "app/backend/records/user_chat_save_data.h"
#include "platform/engine/clock.h"
#include "platform/ports/device/image_gallery.h"
#include "tests/journeys/chat/chat_journey.h"

namespace vela::test {

/// Begins on the picture tab.
class ImageJourney : public ChatJourney {
protected:
    /// Gives the file that the user picks from the gallery.
    struct PickedFile : ImageGallery {
        Task<std::optional<QString>> PickImage(QString, QString) override { co_return path; }

        QString path;
    };

    void OnRuntimeStarted() override {
        ChatJourney::OnRuntimeStarted();
        Runtime::Current().Provide<ImageGallery>(gallery);
    }

    void SetUp() override {
        ChatJourney::SetUp();
        OpenTab("image");
    }

    void Generate(const QString& prompt) {
        Type("imageInput", prompt);
        Click("imageSendButton");
    }

    /// Whether the text is on screen `seconds` after `since`, a reading of the clock's real time.
    bool ShowsTextAt(const QString& text, double since, double seconds) {
        Advance(since + seconds - Clock::Ins().RealTime());
        return ShowsText(text);
    }

    std::shared_ptr<PickedFile> gallery = std::make_shared<PickedFile>();

    /// A picture from words, its result closed, then one from a picture of the user's (a square
    /// that the gallery gives), its result still open.
    void AnswerAPictureAfterAText() {
        QImage picture(600, 600, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        gallery->path = dataDir.filePath("square.png");
        ASSERT_TRUE(picture.save(gallery->path));
        Generate("A lighthouse on a cliff at dawn");
        ASSERT_TRUE(Appears("Image/resultPages"));
        Click("Image/closeButton");
        ASSERT_TRUE(Disappears("resultPages"));
        Click("imageInput");
        Click("imageToImagePage");
        Click("FrameButtonImageDefault");
        ASSERT_TRUE(Appears("uploadedImage"));
        Generate("Make it snowy");
        ASSERT_TRUE(Appears("Image/resultPages"));
    }

    static QStringList Saved() {
        QStringList texts;
        for (const ChatImageData& row : UserChatSaveData::Ins().ChatImages)
            texts.append((row.StyleChat == StyleChat::User ? "user: " : "bot: ") + row.Text);
        return texts;
    }
};

} // namespace vela::test
