/*
 * Drives the older chat screen through its modes and its ways of starting, then the lobby's first
 * check. The helpers pick a mode, send a prompt and close the result, while Sent counts requests
 * at the router to prove which road each mode took. Counts run on through a test, so a second chat
 * message is expected to give 2. Animations and picture jobs need the clock to advance, so several
 * waits move it inside their condition.
 */
#include "app/image/share/image_saver.h"
#include "app/legacy/chat_v1/chat_controller.h"
#include "tests/support/gallery/gallery_journey.h"

#include <QDir>

namespace vela::test {
namespace {

class LegacyJourney : public GalleryJourney {
protected:
    void Choose(int mode) {
        Click("chatController/modeButton");
        ASSERT_TRUE(Appears("chatController/pnlOptions/option" + QString::number(mode)));
        // The panel takes its buttons only once it has unfolded.
        Advance(0.5);
        if (mode == 1)
            Screenshot("legacy-chat-modes");
        Click("chatController/pnlOptions/option" + QString::number(mode));
        // Each try advances the clock by 0.1 seconds, so the panel keeps folding while the test
        // waits for it.
        ASSERT_TRUE(Eventually([this] {
            Advance(0.1);
            return !IsShown("chatController/pnlOptions");
        }));
    }

    void SendPrompt(const QString& text) {
        // The text is set as a property and replaces whatever was there, which also lets a test
        // send blank or empty prompts.
        Find("chatController/input")->setProperty("text", text);
        Click("chatController/sendButton");
    }

    /// Waits for the result, and closes it.
    void ExpectResult() {
        // A picture takes a while to arrive, so each try lets a whole second pass before looking
        // for the viewer.
        ASSERT_TRUE(Eventually([this] {
            Advance(1);
            return IsShown("Image/resultPages");
        }));
        Click("Image/closeButton");
        ASSERT_TRUE(Disappears("resultPages"));
    }

    std::size_t Sent(const QString& action) { return Services().router.Requests(action).size(); }

    ChatController* Screen() { return Find<ChatController>("chatController"); }
};

TEST_F(LegacyJourney, EachOfTheSixModesSendsItsOwnRequest) {
    OpenPage("LegacyChat");
    ASSERT_TRUE(Appears("chatController/input"));
    ChatController& screen = *Screen();

    // A prompt of blanks alone is dropped: neither a question nor an answer row is added.
    SendPrompt(" \t\n");
    EXPECT_EQ(screen.CollectionChat()->rowCount(), 0);
    SendPrompt("Hello there");
    // The stop button shows while an answer is coming in, so its absence is used as the sign that
    // the answer has ended.
    ASSERT_TRUE(Eventually([&] { return !IsShown("chatController/stopButton"); }));
    // One row for the prompt and one for the answer.
    ASSERT_EQ(screen.CollectionChat()->rowCount(), 2);
    EXPECT_TRUE(screen.CollectionChat()->Data().back().text.contains("built-in reply"));
    EXPECT_EQ(Sent("/ai/chatWithBot"), 1U);
    // The answer shows the time it came.
    const QDateTime answered = screen.CollectionChat()->Data().back().time;
    ASSERT_TRUE(answered.isValid());
    EXPECT_EQ(TextOf("chatController/chatList/botChatBox/TimeAi"), GetTime(answered));

    // A press outside the open mode panel closes it, and the next tap on the mode button opens it.
    Click("chatController/modeButton");
    ASSERT_TRUE(Appears("chatController/pnlOptions/option0"));
    Advance(0.5);
    Click("chatController/input");
    ASSERT_TRUE(Eventually([this] {
        Advance(0.1);
        return !IsShown("chatController/pnlOptions");
    }));
    EXPECT_FALSE(screen.property("optionShow").toBool());
    Click("chatController/modeButton");
    EXPECT_TRUE(Appears("chatController/pnlOptions/option0"));
    Advance(0.5);
    // The mode button works both ways: the tap before opened the panel, and this one closes it.
    Click("chatController/modeButton");
    ASSERT_TRUE(Eventually([this] {
        Advance(0.1);
        return !IsShown("chatController/pnlOptions");
    }));

    Choose(1);
    // The role is picked in the app's own catalogue.
    ASSERT_TRUE(Appears("chatController/roleBotSelector"));
    // The catalogue can still be loading when the selector appears, so the cards are left alone
    // until the popup has gone.
    ASSERT_TRUE(Disappears("LoadingPopup"));
    Advance(1);
    Screenshot("legacy-chat-roles");
    const QString role = "Professor Ada";
    Click("card " + role);
    ASSERT_TRUE(Disappears("chatController/roleBotSelector"));
    SendPrompt("Who are you?");
    ASSERT_TRUE(Eventually([&] { return !IsShown("chatController/stopButton"); }));
    // A role talks through the same address as the plain chat, so the count rises from 1 to 2.
    EXPECT_EQ(Sent("/ai/chatWithBot"), 2U);
    EXPECT_EQ(screen.property("title").toString(), role);

    Choose(2);
    EXPECT_EQ(screen.BotOptions().CurrentOption(), 2);
    EXPECT_EQ(Find("chatController/modeButton")->property("iconName").toString(), "image");
    ASSERT_TRUE(Appears("chatController/imagePanel"));
    // Typing in a basic picture mode offers the prompts that others wrote.
    Find("chatController/input")->setProperty("text", "a whale");
    ASSERT_TRUE(Appears("chatController/hintPanel"));
    // An empty prompt is refused here with a notice that has to be closed first. The single
    // txt2img request counted later shows that the refusal sent nothing.
    SendPrompt("");
    EXPECT_TRUE(Disappears("chatController/hintPanel"));
    ASSERT_TRUE(TextAppears("input cannot be empty!"));
    Click("yesButton");
    ASSERT_TRUE(Disappears("yesButton"));
    SendPrompt("a whale under the moon");
    ExpectResult();
    EXPECT_EQ(Sent("/ai/txt2img"), 1U);
    Screenshot("legacy-chat-basic-picture");
    // The answer's picture has its own save button under it.
    Click("chatController/chatList/botChatBox/GrButtons/saveButton");
    // Exactly one picture in the album means that the tap saved it once and that showing the
    // result had saved nothing by itself.
    EXPECT_TRUE(Eventually([] {
        return QDir(ImageSaver::AlbumPath()).entryList({"*.png"}, QDir::Files).size() == 1;
    }));

    Choose(3);
    // The picture is handed straight to the panel as a loaded 64 by 64 image, so no file dialog is
    // involved.
    QImage upload(64, 64, QImage::Format_RGB32);
    upload.fill(Qt::darkCyan);
    screen.ImageToImagePanel()->PictureLoaded("snow.png", upload);
    ASSERT_TRUE(Appears("chatController/imagePanel/categoryRow"));
    Advance(0.5);
    Screenshot("legacy-chat-image-panel");
    SendPrompt("make it snow");
    ExpectResult();
    EXPECT_EQ(Sent("/ai/img2img"), 1U);
    // The upload and the answer show in the list from files of the screen's own.
    const std::vector<ChatData>& rows = screen.CollectionChat()->Data();
    // The size is unsigned, so this check keeps size() - 2 from wrapping round when there are
    // fewer than two rows.
    ASSERT_GE(rows.size(), 2U);
    for (const ChatData& row : {rows[rows.size() - 2], rows.back()})
        EXPECT_TRUE(QFile::exists(row.generateSprite.toLocalFile())) << row.text.toStdString();
    // A result puts the options away, and typing the next prompt brings them back.
    EXPECT_FALSE(IsShown("chatController/imagePanel"));
    Click("chatController/input");
    EXPECT_TRUE(Appears("chatController/imagePanel"));

    Choose(4);
    SendPrompt("a castle above the clouds");
    ExpectResult();
    EXPECT_EQ(Sent("/ai/txt2img_v3"), 1U);
    // The result is asked for separately and perhaps several times, so only a minimum is fixed.
    EXPECT_GE(Sent("/ai/getImageResultV3"), 1U);

    Choose(5);
    // This road alone sends an empty prompt.
    SendPrompt("");
    ExpectResult();
    EXPECT_EQ(Sent("/ai/img2img_v3"), 1U);
    Screenshot("legacy-chat-six-modes");
}

TEST_F(LegacyJourney, TheWelcomePageABotsOpeningARoleAndAPictureChatEachStartTheScreen) {
    OpenPage("LegacyChat");
    ASSERT_TRUE(Appears("chatController/input"));
    // The reference is kept through all the starts below, since each one reuses this same screen.
    ChatController& screen = *Screen();

    Click("startWelcome");
    ASSERT_TRUE(Appears("chatController/welcome"));
    EXPECT_FALSE(IsShown("chatController/input"));
    Screenshot("legacy-chat-welcome");
    Click("chatController/welcome/placeholderAction");
    ASSERT_TRUE(Appears("chatController/input"));

    // The opening streams into a bubble of its own.
    Click("startBot");
    ASSERT_TRUE(Eventually([&] { return !IsShown("chatController/stopButton"); }));
    // A bot's opening has no user prompt before it, so the list holds one row, on side 1, and the
    // "Generating" text must have been replaced.
    ASSERT_EQ(screen.CollectionChat()->rowCount(), 1);
    EXPECT_EQ(screen.CollectionChat()->Data()[0].side, 1);
    EXPECT_FALSE(screen.CollectionChat()->Data()[0].text.contains("Generating"));
    EXPECT_EQ(Sent("/ai/selectBot"), 1U);

    Click("startRole");
    // The request is awaited first. The stop button is also hidden before an answer begins, so the
    // next wait alone could pass too early.
    ASSERT_TRUE(Eventually([&] { return Sent("/ai/chatWithBot") == 1; }));
    ASSERT_TRUE(Eventually([&] { return !IsShown("chatController/stopButton"); }));
    EXPECT_TRUE(Disappears("LoadingPopup"));
    EXPECT_EQ(screen.property("title").toString(), "Storyteller");

    // A new start ends an answer still streaming, whose end would empty the new prompt.
    Services().router.Override("selectBot", {.delay = std::chrono::milliseconds(300), .times = 1});
    Click("startBot");
    // The delay of 300 ms keeps the bot's answer open here. Without this check the test could pass
    // with nothing left to interrupt.
    ASSERT_TRUE(IsShown("chatController/stopButton"));
    Click("startPicture");
    ASSERT_TRUE(Appears("chatController/imagePanel"));
    // Two seconds outlast the 300 ms delay, so a late end of the old answer would have done its
    // damage before the prompt is read.
    Advance(2);
    EXPECT_FALSE(IsShown("chatController/stopButton"));
    // The picture loads in its own time and must be there before sending, because img2img needs
    // it.
    EXPECT_TRUE(Eventually(
        [&] { return !screen.ImageToImagePanel()->GetTextToImageData().sprite.isNull(); }));
    Advance(0.5);
    Screenshot("legacy-chat-handed-picture");
    EXPECT_EQ(TextOf("chatController/input"), "make it a winter morning");
    // The title must no longer carry the name of an earlier bot or role.
    EXPECT_EQ(screen.property("title").toString(), "AI Assistant App");
    Click("chatController/sendButton");
    ExpectResult();
    EXPECT_EQ(Sent("/ai/img2img"), 1U);
}

TEST_F(LegacyJourney, TheLobbyAsksForAPictureAndAPromptFirst) {
    OpenPage("Lobby");
    ASSERT_TRUE(Appears("lobby/sendButton"));
    // Nothing has been filled in, so both picture and prompt are missing, and the picture is the
    // one asked for first.
    Click("lobby/sendButton");
    EXPECT_TRUE(TextAppears("Please add image"));
}

} // namespace
} // namespace vela::test
