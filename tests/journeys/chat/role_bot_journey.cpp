#include "app/backend/records/file_handler.h"
#include "framework/ui/tabs/ui_tab_item.h"
#include "platform/engine/scene/page_field.h"
#include "tests/journeys/chat/chat_journey.h"
#include "tests/support/deadline.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

namespace vela::test {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kAda = "Professor Ada";
constexpr auto kAdaGreets = "Bring me any maths problem and we will untangle it together.";

TEST_F(ChatJourney, EachRoleBotKeepsItsOwnHistoryAndItsPictureIsFetchedOnce) {
    OpenTab("bots");
    ASSERT_TRUE(Disappears("LoadingPopup"));
    EXPECT_FALSE(IsShown("roleBotSelector/closeButton"));
    Screenshot("bots");
    Click("card Professor Ada");
    ASSERT_TRUE(Disappears("roleBotSelector"));
    Ask("What is a prime?");
    EXPECT_EQ(TextOf("nameBot"), kAda);
    Screenshot("bot-chat");

    Click("botChat/backButton");
    Click("chip Work");
    EXPECT_FALSE(IsShown("card Professor Ada"));
    Screenshot("bots-category");
    Click("card Byte the Coder");
    ASSERT_TRUE(Disappears("roleBotSelector"));
    EXPECT_FALSE(ShowsText("What is a prime?"));
    EXPECT_TRUE(QFile::exists(FileHandler::PathOf(kAda)));

    Services().router.ClearRequests();
    RestartToMain();
    OpenTab("bots");
    ASSERT_TRUE(Disappears("LoadingPopup"));
    Click("trending Professor Ada");
    EXPECT_TRUE(TextAppears("What is a prime?"));
    EXPECT_THAT(Saved(kAda), ElementsAre(kAdaGreets, "What is a prime?", _, kAdaGreets));
    EXPECT_THAT(Saved(), IsEmpty());
    EXPECT_THAT(Services().router.Requests("/art/avatars/"), IsEmpty());
}

/// Types as a user does, into whatever has the keyboard.
void TypeKeys(const QString& text) {
    for (const QChar character : text)
        QTest::keyClick(zemko::Stage::Ins().Window(), character.toLatin1());
}

/// The page's one field that is in sight, or none.
QQuickItem* FieldInSight() {
    for (QQuickItem* item : zemko::FindInTree<QQuickItem>(zemko::Stage::Ins().Root())) {
        const auto* field = qobject_cast<zemko::PageField*>(
            qmlAttachedPropertiesObject<zemko::PageField>(item, false));
        if (field && field->Main() && item->isVisible())
            return item;
    }
    return nullptr;
}

// Enter on a bot's card, and a question typed and sent while its chat opens: the question goes to
// the bot once the chat is there.
TEST_F(ChatJourney, WhatIsTypedWhileABotsChatOpensIsSentOnceItIsThere) {
    OpenTab("bots");
    ASSERT_TRUE(Disappears("LoadingPopup"));
    Find("card Professor Ada")->forceActiveFocus(Qt::TabFocusReason);
    PressKey(Qt::Key_Return);
    ASSERT_TRUE(Appears("LoadingPopup"));
    Advance(0.5);
    TypeKeys("What is a prime?");
    PressKey(Qt::Key_Return);
    ASSERT_TRUE(Disappears("LoadingPopup"));
    EXPECT_TRUE(TextAppears("What is a prime?"));
    ASSERT_TRUE(Appears("chatInput"));
    Screenshot("bot-chat-typed-while-opening");
    EXPECT_THAT(Saved(kAda), ElementsAre(kAdaGreets, "What is a prime?", _));
}

// Each page of the main screen that has one text field gives it the keyboard as it opens.
TEST_F(ChatJourney, TheFirstKeyAfterAPageOpensGoesIntoItsField) {
    QStringList withField;
    for (const zemko::UITabItem* tab :
         zemko::FindInTree<zemko::UITabItem>(zemko::Stage::Ins().Root())) {
        if (!tab->isVisible())
            continue;
        const QString name = tab->objectName();
        Click(name);
        Advance(0.6);
        ASSERT_TRUE(Disappears("LoadingPopup"));
        QQuickItem* field = FieldInSight();
        if (!field)
            continue;
        withField << name;
        const QString before = field->property("text").toString();
        TypeKeys("x");
        EXPECT_EQ(field->property("text").toString(), before + 'x') << name.toStdString();
    }
    EXPECT_THAT(withField, testing::IsSupersetOf({"chatTab", "imageTab"}));
}

// A FIFO among the bots' pictures, at a picture's name or at one that a picture reader tries beside
// it, is never opened, so no worker waits on it for good, nor taken for a picture: the bots show,
// the picture is fetched, and the FIFO stays as it is.
TEST_F(ChatJourney, AFifoAmongTheBotsPicturesIsNeitherOpenedNorTakenForAPicture) {
    const zemko::test::Deadline deadline("the app, or a worker it waits for, waited on a FIFO");
    ASSERT_TRUE(QDir().mkpath(FileHandler::pathTexture()));
    const QString picture = FileHandler::PathOf(kAda);
    for (const QString& fifo : {picture, picture + ".png"})
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    OpenTab("bots");
    ASSERT_TRUE(Disappears("LoadingPopup"));
    EXPECT_TRUE(IsShown("card Professor Ada"));
    EXPECT_THAT(Services().router.Requests("/art/avatars/"), testing::Not(IsEmpty()));
    for (const QString& fifo : {picture, picture + ".png"}) {
        struct stat found {};
        ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &found), 0);
        EXPECT_TRUE(S_ISFIFO(found.st_mode)) << fifo.toStdString();
    }
}

TEST_F(ChatJourney, ACatalogueThatFailsSaysSoAndNothingIsSentWithoutABot) {
    Services().router.Override("getBotList", {.body = R"({"code": 0})", .times = 1});
    OpenTab("bots");
    ASSERT_TRUE(TextAppears("The bots could not be loaded"));
    Screenshot("bots-failed");

    OpenTab("chat");
    OpenTab("bots");
    Click("roleBotSelector/closeButton");
    Say("Anyone?");
    ASSERT_TRUE(Appears("roleBotSelector"));
    EXPECT_THAT(Saved(), IsEmpty());

    Click("roleBotSelector/placeholderAction");
    EXPECT_TRUE(Appears("card Professor Ada"));
}

} // namespace
} // namespace vela::test
