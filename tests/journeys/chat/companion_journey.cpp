/*
 * Makes a companion through the form, chats with it and deletes it, and checks that the app's own
 * companions stay apart. CompanionJourney adds the steps for this tab to those of ChatJourney. The
 * form is filled in the order of its refusals, name, interactions, personality and hobby, so each
 * press of the next button meets the first thing still missing.
 */
#include "app/backend/records/user_save_data.h"
#include "tests/journeys/chat/chat_journey.h"

namespace vela::test {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;

class CompanionJourney : public ChatJourney {
protected:
    void OpenList() {
        OpenTab("companions");
        ASSERT_TRUE(Appears("companion Luna"));
        ASSERT_TRUE(Disappears("LoadingPopup"));
    }

    void OpenCompanion(const QString& name) {
        Click("companion " + name);
        ASSERT_TRUE(Appears("profileButton"));
        ASSERT_TRUE(Disappears("LoadingPopup"));
    }

    // Also closes the dialog, which would otherwise lie over the form for the next step.
    void ExpectRefusal(const QString& message) {
        Click("nextButton");
        EXPECT_TRUE(TextAppears(message));
        Click("yesButton");
        ASSERT_TRUE(Disappears("ConfirmDialog"));
    }

    void Choose(const QString& what, const QStringList& chips) {
        Click(what + "Button");
        for (const QString& chip : chips)
            Click("chip " + chip);
        Screenshot("companion-" + what);
        Click("saveButton");
        ASSERT_TRUE(Disappears("saveButton"));
    }

    // Does not wait for the outcome, because the backend may refuse; the test checks what follows.
    void Delete() {
        Click("deleteButton");
        ASSERT_TRUE(TextAppears("Do you want to delete Nova?"));
        Click("yesButton");
    }
};

TEST_F(CompanionJourney, ANewCompanionKeepsItsOwnHistoryUntilTheBackendHasDeletedIt) {
    OpenList();
    Screenshot("companions");
    Click("createAiButton");
    Screenshot("companion-introduction");
    Click("confirmButton");
    ASSERT_TRUE(Eventually([&] { return Find("nameInput")->hasActiveFocus(); }));

    ExpectRefusal("Name cannot be empty!");
    Type("nameInput", "Nova");
    Click("option Female");
    Click("avatar 7");
    // A picture of one's own shows on the form only; the companion keeps the avatar.
    QImage photo(300, 400, QImage::Format_RGB32);
    QPainter painter(&photo);
    QLinearGradient dusk(0, 0, 300, 400);
    dusk.setColorAt(0, QColor("#FFC857"));
    dusk.setColorAt(1, QColor("#6C4DF0"));
    painter.fillRect(photo.rect(), dusk);
    painter.end();
    ASSERT_TRUE(photo.save(dataDir.filePath("me.png")));
    // Has to be set before the tap below, which asks for a picture.
    AnswerImagePicks(dataDir.filePath("me.png"));
    Click("AvatarUpLoadLoverItem");
    ASSERT_TRUE(Appears("pickedPicture"));
    ExpectRefusal("You haven't chosen Interactions!");
    // One role can be chosen at a time: "Mentor" replaces "Friend" and is the one found in the
    // record later.
    Choose("interactions", {"Friend", "Mentor"});
    ExpectRefusal("You haven't chosen personality!");
    Choose("character", {"Witty", "Shy", "Calm"});
    // A second tap takes a chip away, so "Witty, Calm" is left of the three.
    Choose("character", {"Shy"});
    ExpectRefusal("You haven't chosen hobby!");
    Choose("hobbies", {"Travel", "Music"});
    Screenshot("companion-form");

    // Spoils one reply only. The form keeps its entries, so the next tap on the button creates the
    // companion.
    Services().router.Override("createLover", {.body = "Not JSON", .times = 1});
    ExpectRefusal("Something went wrong");
    Click("nextButton");
    ASSERT_TRUE(TextAppears("Hello! How can I assist you today?"));
    Ask("Nice to meet you");
    Screenshot("companion-chat");

    RestartToMain();
    // A copy, since its botId is still needed after the record has been deleted.
    const AILoverDataConfig nova = UserSaveData::Ins().AILoverDatas.at(0);
    EXPECT_EQ(std::tie(nova.role, nova.avatarId, nova.gender), std::tuple("Mentor", "7", 1));
    OpenList();
    EXPECT_TRUE(ShowsText("Character: Witty, Calm"));
    OpenCompanion("Nova");
    EXPECT_TRUE(ShowsText("Nice to meet you"));
    Click("profileButton");
    Screenshot("companion-profile");

    Services().router.Override("deleteLover", {.body = R"({"code": 4})", .times = 1});
    Delete();
    ASSERT_TRUE(TextAppears("Something went wrong"));
    // After the refusal all four rows are still there: the history may go only when the backend
    // has deleted the companion.
    EXPECT_THAT(Saved(nova.botId), ElementsAre(_, "Nice to meet you", _, _));
    Advance(1);
    Click("yesButton");
    ASSERT_TRUE(Disappears("ConfirmDialog"));

    Delete();
    ASSERT_TRUE(Appears("companion Luna"));
    EXPECT_TRUE(Disappears("companion Nova"));
    EXPECT_THAT(Saved(nova.botId), IsEmpty());
    EXPECT_THAT(UserSaveData::Ins().AILoverDatas, IsEmpty());
}

TEST_F(CompanionJourney, TheAppsOwnCompanionsAreApartAndCannotBeDeleted) {
    OpenList();
    OpenCompanion("Luna");
    Ask("Only for Luna");
    Click("profileButton");
    ASSERT_TRUE(Appears("chip Stargazing"));
    EXPECT_FALSE(IsShown("deleteButton"));
    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(Disappears("InforAiLover"));

    // One reply without a list: going back asks for the companions and fails, and the
    // placeholder's button then loads them.
    Services().router.Override("getUserLoverList", {.body = R"({"code": 0})", .times = 1});
    Click("companionChat/backButton");
    ASSERT_TRUE(TextAppears("Your companions could not be loaded"));
    ASSERT_TRUE(Disappears("LoadingPopup"));
    Click("placeholderAction");
    ASSERT_TRUE(Disappears("LoadingPopup"));
    OpenCompanion("Leo");
    EXPECT_FALSE(ShowsText("Only for Luna"));
    // Nor has the message to Luna ended up in the general chat.
    EXPECT_THAT(Saved(), IsEmpty());
}

} // namespace
} // namespace vela::test
