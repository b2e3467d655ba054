/*
 * Checks the history page against answers made up here: its paging, its picture cache, the pages
 * of an image-to-image job, and how it reads and lays out the chat log. The helpers build JSON
 * pages whose pictures are plain swatches, so a test can tell pictures apart by hue. Most tests
 * put these answers into the router before they open the page, because its first read would
 * otherwise get the default answer. Results are then judged by row counts, recorded requests, log
 * lines and the items on screen.
 */
#include "app/image/history/history_tab.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/engine/scene/stage.h"
#include "tests/journeys/chat/chat_journey.h"

#include <QBuffer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

namespace vela::test {
namespace {

/// A small PNG of its own colour, as Base64 text.
QString Swatch(int hue) {
    QImage image(24, 24, QImage::Format_RGB32);
    // Qt takes hues from 0 to 359 only, hence the remainder: picture 29 gives 667, which becomes
    // 307. The fixed saturation keeps the colour from being grey, which has no hue to read back.
    image.fill(QColor::fromHsv(hue % 360, 160, 220));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // PNG loses nothing, so a test can compare the hue of a decoded pixel with the one asked for
    // here.
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

/// Page `page` of a history of `total` pictures, in which the pictures `broken` do not load.
QByteArray Page(int page, int total, const QList<int>& broken) {
    QJsonArray docs;
    // Ids count from 0 across all pages: of 30 pictures, page 3 holds 24 to 29. A page past the
    // end has no docs.
    for (int id = (page - 1) * 12; id < std::min(total, page * 12); ++id) {
        const QString picture =
            broken.contains(id) ? "http://127.0.0.1:1/gone.png" : Swatch(id * 23);
        docs.append(QJsonObject{{"_id", QString::number(id)},
                                {"imageData", picture},
                                {"imagePrompt", QString("Picture %1").arg(id)},
                                {"createDate", "2026-12-01T10:00:00Z"}});
    }
    // The page count is rounded up: 30 pictures give 41 / 12 = 3 pages, and 72 give 83 / 12 = 6.
    const QJsonObject data{{"docs", docs},
                           {"totalDocs", total},
                           {"totalPages", (total + 11) / 12},
                           {"limit", 12},
                           {"page", page}};
    return QJsonDocument(QJsonObject{{"code", 0}, {"data", data}}).toJson(QJsonDocument::Compact);
}

/// One image-to-image job: the user's picture in one colour, the result in another.
QByteArray ImageToImagePage(int sourceHue, int resultHue) {
    const QJsonObject entry{{"_id", "i2i"},
                            {"imageData", Swatch(resultHue)},
                            {"imagePrompt", "Paint it"},
                            {"imageOrigin", Swatch(sourceHue)},
                            {"createDate", "2026-12-01T10:00:00Z"}};
    const QJsonObject data{{"docs", QJsonArray{entry}},
                           {"totalDocs", 1},
                           {"totalPages", 1},
                           {"limit", 12},
                           {"page", 1}};
    return QJsonDocument(QJsonObject{{"code", 0}, {"data", data}}).toJson(QJsonDocument::Compact);
}

class HistoryJourney : public ChatJourney {
protected:
    int Listed() {
        auto* history = qobject_cast<HistoryTab*>(Find("History"));
        // With no history page to ask, -1 keeps "not there" apart from a list that is there but
        // empty.
        return history ? history->TextGrid()->rowCount() : -1;
    }
};

TEST_F(HistoryJourney, PagesFollowOnDragAndReplaceABrokenPicture) {
    for (int page = 1; page <= 3; ++page) {
        // The pages hold 12, 12 and 6 pictures. As picture 5 never loads, the list can only grow
        // to 11, 23 and then 29.
        Services().router.Override(QString("getUserTxt2ImageLog/page=%1&").arg(page),
                                   {.body = Page(page, 30, {5})});
    }
    Click("historyButton");
    ASSERT_TRUE(Appears("OSAText"));
    Click("tabTextToImage");
    // The broken picture leaves 11 of the first page, so the second follows at once.
    ASSERT_TRUE(Eventually([&] { return Listed() == 23; }));
    Screenshot("history-pictures");

    Advance(3);
    Drag("historyTextToImageOSA", {0, -600});
    ASSERT_TRUE(Eventually([&] { return Listed() == 29; }));
    Advance(3);
    // The last page is already in, so this drag must add nothing and ask for nothing: three
    // requests in all, although the list is one short of the 30 that the server reports.
    Drag("historyTextToImageOSA", {0, -600});
    Advance(1);
    EXPECT_EQ(Listed(), 29);
    EXPECT_EQ(Services().router.Requests("getUserTxt2ImageLog").size(), 3u);

    Click("historyCell");
    ASSERT_TRUE(Appears("historyImage"));
    EXPECT_FALSE(IsShown("deleteButton"));
    Screenshot("history-picture");
}

// A link put at the page's cache while the app runs leads to a folder of the user's: the pictures
// are not written through it, and closing the page does not empty that folder.
TEST_F(HistoryJourney, ALinkAtItsCacheIsNeitherWrittenThroughNorEmptied) {
    Services().router.Override("getUserTxt2ImageLog/page=1&", {.body = Page(1, 3, {})});
    const QTemporaryDir elsewhere;
    const QString users = elsewhere.filePath("photos");
    zemko::Files::Write(users + "/beach.png", "the user's own\n");
    const QString cache = dataDir.filePath("HistoryCache");
    // A link cannot be made at a path that is taken, so the real cache folder has to go first.
    QDir(cache).removeRecursively();
    ASSERT_TRUE(QFile::link(users, cache));
    // The profile that the journeys run keeps the log quiet; a refused write is told there.
    zemko::Log::SetEnabled(true);

    Click("historyButton");
    ASSERT_TRUE(Appears("OSAText"));
    Click("tabTextToImage");
    ASSERT_TRUE(
        Eventually([&] { return !Services().router.Requests("getUserTxt2ImageLog").empty(); }));
    // Each of the three pictures is fetched, and its write is tried and refused.
    ASSERT_TRUE(Eventually([&] {
        // Waiting for all three refusals matters: closing the page earlier could pass the checks
        // below before a write had even been tried.
        return log.Lines().filter("not the user's own: " + cache + " is a link").size() == 3;
    }));
    Advance(1);
    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(Disappears("OSAText"));
    // Leaves time for whatever the page clears on closing, so that a deletion through the link
    // would show in the checks.
    Advance(1);

    // The link itself must survive, and the folder must list only the user's file: an extra name
    // would mean a write went through, a missing one that the folder was emptied.
    EXPECT_TRUE(zemko::Files::IsLink(cache));
    EXPECT_EQ(QDir(users).entryList(QDir::Files), QStringList{"beach.png"});
    EXPECT_EQ(zemko::Files::Read(users + "/beach.png"), "the user's own\n");
}

TEST_F(HistoryJourney, AnImageToImageJobOpensOnItsResult) {
    // Hues 0 and 200 lie far apart, so a single pixel tells the user's picture from the result.
    Services().router.Override("getUserImg2ImageLog/page=1&", {.body = ImageToImagePage(0, 200)});
    Click("historyButton");
    ASSERT_TRUE(Appears("OSAText"));
    Click("tabImageToImage");
    ASSERT_TRUE(Appears("historyCell"));
    Advance(1);
    Click("historyCell");
    ASSERT_TRUE(Appears("historyPages"));
    Advance(1);
    const auto hueOfCurrent = [&] {
        // Reads the image that the page holds as current, not the one drawn, at a point well
        // inside the 24-pixel swatch.
        return Find("HistoryImageToImage")
            ->property("current")
            .value<QImage>()
            .pixelColor(4, 4)
            .hsvHue();
    };
    // Page 0 is the user's picture and page 1 the result. The button of the page in view is
    // disabled and the other enabled, so the two swap after the drag.
    EXPECT_EQ(Find("historyPages")->property("currentIndex").toInt(), 1);
    EXPECT_NEAR(hueOfCurrent(), 200, 2) << "Share and Save act on the result";
    EXPECT_FALSE(Find("buttonAIDraw")->isEnabled());
    EXPECT_TRUE(Find("buttonOrigin")->isEnabled());
    Screenshot("history-image-to-image-390");

    // A drag to the right goes back to page 0, where the hue is that of the source.
    Drag("historyPages", {180, 0});
    ASSERT_TRUE(Eventually([&] { return hueOfCurrent() < 2; }));
    EXPECT_TRUE(Find("buttonAIDraw")->isEnabled());
    EXPECT_FALSE(Find("buttonOrigin")->isEnabled());
    Stage::Ins().Window()->resize(320, 568);
    Screenshot("history-image-to-image-320");
}

TEST_F(HistoryJourney, ALongHistoryKeepsOnlyTheThumbnailsNearSight) {
    for (int page = 1; page <= 6; ++page) {
        Services().router.Override(QString("getUserTxt2ImageLog/page=%1&").arg(page),
                                   {.body = Page(page, 72, {})});
    }
    Click("historyButton");
    ASSERT_TRUE(Appears("OSAText"));
    Click("tabTextToImage");
    // Stops as soon as all 72 are listed; the limit of 12 drags makes a list that no longer grows
    // fail below instead of looping for ever.
    for (int drag = 0; drag < 12 && Listed() < 72; ++drag) {
        Advance(3);
        Drag("historyTextToImageOSA", {0, -700});
    }
    ASSERT_TRUE(Eventually([&] { return Listed() == 72; }));
    Advance(3);

    const auto cells = Find("historyTextToImageOSA")->findChildren<QQuickItem*>("historyCell");
    // All 72 rows are listed by now, so fewer than 48 cells shows that rows far from sight have
    // none.
    EXPECT_LT(cells.size(), 48);
    const QQuickItem* seen = FindNow("historyThumbnail");
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->property("status").toInt(), 2) << "the cell in sight is decoded";
}

TEST_F(HistoryJourney, TheChatLogIsReadOnceUntilAMessageIsSent) {
    Ask("Name a colour");
    Click("historyButton");
    ASSERT_TRUE(Appears("userChatBox"));
    Screenshot("history-chat");
    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(Disappears("OSAText"));
    Click("historyButton");
    ASSERT_TRUE(Appears("OSAText"));
    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(Disappears("OSAText"));
    // Two openings but one request: the second opening made do with what the first had read.
    EXPECT_EQ(Services().router.Requests("getUserChatLog").size(), 1u);

    Ask("And another");
    Click("historyButton");
    ASSERT_TRUE(Eventually([&] {
        auto* history = qobject_cast<HistoryTab*>(FindNow("History"));
        // Two questions and their two answers make four rows. The page may not be up yet on an
        // early try, so a null lookup just means another try.
        return history && history->TextList()->rowCount() == 4;
    }));
    EXPECT_EQ(Services().router.Requests("getUserChatLog").size(), 2u);
    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(Disappears("OSAText"));

    // A message said in the voice chat is news to the history too.
    OpenTab("voice");
    Ask("Tell me about sails");
    Click("historyButton");
    ASSERT_TRUE(Appears("OSAText"));
    EXPECT_TRUE(
        Eventually([&] { return Services().router.Requests("getUserChatLog").size() == 3; }));
}

/// The longest text that one text item under `item` lays out.
qsizetype LongestText(QQuickItem* item) {
    // A hidden item ends the search of its whole branch, so text that is not on screen does not
    // count.
    if (!item->isVisible())
        return 0;
    // The class is matched by name, which also takes in types derived from it. The result is the
    // longest single text, not a sum, so splitting an answer over several items lowers it.
    qsizetype longest = item->inherits("QQuickText") ? item->property("text").toString().size() : 0;
    for (QQuickItem* child : item->childItems())
        longest = std::max(longest, LongestText(child));
    return longest;
}

// As in the chat, where one item laid out an answer of 128 KiB without a space for half a minute.
TEST_F(HistoryJourney, ALongAnswerInTheChatLogIsLaidOutInBlocks) {
    // 122,880 letters without a space: no word boundary offers a place to cut, so the blocks have
    // to be cut by length.
    const QString answer(120 * 1024, 'w');
    const QJsonArray log{QJsonObject{{"role", "user"}, {"content", "Spell it out"}},
                         QJsonObject{{"role", "assistant"}, {"content", answer}}};
    Services().router.Override(
        "getUserChatLog",
        {.body = QJsonDocument(QJsonObject{{"code", 0}, {"data", log}}).toJson()});
    Click("historyButton");
    ASSERT_TRUE(TextAppears("Spell it out"));
    Screenshot("history-long-answer");
    // No item may hold more than 2000 letters, and the next check wants a run of 2000 in sight;
    // together they pin the block size.
    EXPECT_LE(LongestText(Find("OSAText")), 2000);
    EXPECT_TRUE(ShowsText(QString(2000, 'w')));
}

} // namespace
} // namespace vela::test
