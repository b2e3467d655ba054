#pragma once

#include "app/backend/records/user_chat_save_data.h"
#include "tests/journeys/chat/chat_journey.h"

namespace vela::test {

/// Begins on the picture tab.
class ImageJourney : public ChatJourney {
protected:
    void SetUp() override {
        ChatJourney::SetUp();
        OpenTab("image");
    }

    void Generate(const QString& prompt) {
        Type("imageInput", prompt);
        Click("imageSendButton");
    }

    static QStringList Saved() {
        QStringList texts;
        for (const ChatImageData& row : UserChatSaveData::Ins().ChatImages)
            texts.append((row.StyleChat == StyleChat::User ? "user: " : "bot: ") + row.Text);
        return texts;
    }
};

} // namespace vela::test
