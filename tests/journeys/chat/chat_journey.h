/*
 * Gives the chat tests their start on the main screen and the steps they share, from switching
 * tabs to reading the saved history.
 */
#pragma once

#include "app/chat/messages/ui_chat_text_osa.h"
#include "tests/support/journey/journey.h"

namespace vela::test {

/// Begins on the main screen's first tab.
class ChatJourney : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        WaitForMain();
    }

    void RestartToMain() {
        Restart();
        WaitForMain();
    }

    void OpenTab(const QString& name) {
        Click(name + "Tab");
        Advance(0.6);
    }

    void Say(const QString& message) {
        ASSERT_TRUE(Disappears("LoadingPopup"));
        Type("chatInput", message);
        PressKey(Qt::Key_Return);
    }

    /// Waits for the end of the answer.
    void Ask(const QString& message) {
        Say(message);
        // The input is away while an answer is written, so its return marks the end.
        ASSERT_TRUE(Appears("chatInput"));
    }

    // Without a key this is the general chat; a role bot's name or a companion's botId picks that
    // history.
    static QStringList Saved(const QString& key = {}) {
        QStringList texts;
        for (const ChatTextData& row : UIChatTextOSA::History(key))
            texts.append(row.Text);
        return texts;
    }
};

} // namespace vela::test
