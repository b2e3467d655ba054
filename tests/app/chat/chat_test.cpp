/*
 * Checks the chat's models and text rules: message rows and their shared history, the cutting of a
 * growing answer into blocks, bot identities, length limits, the merging of the bot catalogue and
 * the packing of chips. The block tests feed TextBlocks through SetText and read it back through
 * its model roles and signals, as a view would, with CutFrom comparing the pieces to the source
 * text. Rows in UIChatTextOSA are written through a list but also read through the static History,
 * which the lists share.
 */
#include "app/backend/records/user_chat_save_data.h"
#include "app/backend/records/user_save_data.h"
#include "app/chat/bots/role_bot_catalogue.h"
#include "app/chat/chips/text_chips.h"
#include "app/chat/companions/ai_lovers_manager.h"
#include "framework/core/util/list_ext.h"
#include "tests/support/engine_test.h"

namespace vela {
namespace {

using testing::ElementsAre;
using ChatTest = zemko::test::EngineTest;

std::vector<QString> Texts(const std::vector<ChatTextData>& rows) {
    return ListExt::Map(rows, &ChatTextData::Text);
}

TEST_F(ChatTest, AnAnswerGoesIntoItsOwnRowWhateverIsAddedAfterIt) {
    UIChatTextOSA list;
    UIChatTextOSA other;
    // This row is the one that UpdateLastText fills, although "Hello" is added after it.
    const QString id = list.AddNewtext("...", StyleChat::Bot, "", true);
    list.AddNewtext("Hello", StyleChat::Bot, "", false, true);
    other.AddNewtext("Elsewhere", StyleChat::User, "Ada");

    list.UpdateLastText("Answer");
    EXPECT_THAT(Texts(list.Data()), ElementsAre("Answer", "Hello"));
    // "Hello" is in the list's data but not in the history; it was added with the last argument
    // true.
    EXPECT_THAT(Texts(UIChatTextOSA::History("")), ElementsAre("Answer"));

    list.DeleteItem(id);
    // With its row deleted, a late answer has to be dropped; falling back to the last row would
    // overwrite "Hello".
    list.UpdateLastText("Too late");
    EXPECT_THAT(Texts(list.Data()), ElementsAre("Hello"));
    EXPECT_TRUE(UIChatTextOSA::History("").empty());
    EXPECT_THAT(Texts(UIChatTextOSA::History("Ada")), ElementsAre("Elsewhere"));
}

/// Whether `blocks` are `whole` cut into pieces, each cut dropping a space or a line break, or
/// nothing, and never splitting a character.
testing::AssertionResult CutFrom(const QStringList& blocks, const QString& whole) {
    // Position in `whole` up to which the blocks have been matched.
    qsizetype at = 0;
    for (const QString& block : blocks) {
        // A separator is skipped only when the block does not match as it stands, so one that was
        // kept at the front of a block is not lost. For "a b" cut into "a" and "b", the position
        // goes from 1 to 2 before "b" is compared.
        if (!whole.mid(at).startsWith(block) && at < whole.size() &&
            (whole[at] == ' ' || whole[at] == '\n'))
            ++at;
        if (!whole.mid(at).startsWith(block))
            return testing::AssertionFailure() << "a block that is not the text at " << at;
        // Looking at the front is enough: a pair cut in two leaves its second half at the start of
        // the next block.
        if (!block.isEmpty() && block.front().isLowSurrogate())
            return testing::AssertionFailure() << "a character split at " << at;
        at += block.size();
    }
    // Catches blocks that stop early, and also a separator dropped at the very end, where no cut
    // follows it.
    if (at != whole.size())
        return testing::AssertionFailure() << "blocks end at " << at << " of " << whole.size();
    return testing::AssertionSuccess();
}

QStringList Blocks(const TextBlocks& blocks) {
    QStringList texts;
    for (int row = 0; row < blocks.rowCount(); ++row)
        texts.append(blocks.data(blocks.index(row), TextBlocks::Block).toString());
    return texts;
}

TEST_F(ChatTest, AGrowingAnswerIsCutIntoBlocksOfWhichOnlyTheLastChanges) {
    // Paragraphs, then a long run without a line break, then one without a space, with a
    // character of two units on the way.
    QString whole;
    // The loop stops after 29 paragraphs, at 5053 units. With the 4500 units of words and the 4002
    // of the unbroken run, the whole text has 13,555.
    for (int paragraph = 0; whole.size() < 5000; ++paragraph)
        whole += QString("Paragraph %1 goes on. ").arg(paragraph).repeated(8) + '\n';
    whole += QString("word ").repeated(900) + QString(1500, 'x') +
             QString::fromUtf8("\xF0\x9F\x98\x80") + QString(2500, 'y');

    TextBlocks blocks;
    QStringList finished;
    int changedBeforeLast = 0;
    QObject::connect(&blocks, &TextBlocks::dataChanged, [&](const QModelIndex& first) {
        // The row is compared with the row count at the time of the signal, so a block counts as
        // finished only if the next one is already in the model when its change is announced.
        changedBeforeLast += first.row() < blocks.rowCount() - 1 ? 1 : 0;
    });
    const auto shown = [&] { return Blocks(blocks); };
    // Growing by 37 units at a time imitates an answer that arrives in pieces, whose ends fall
    // anywhere in a word or line.
    for (qsizetype size = 0; size <= whole.size(); size += 37) {
        blocks.SetText(whole.left(size));
        const QStringList now = shown();
        // A finished block never changes again, and none is long.
        EXPECT_EQ(now.mid(0, finished.size()), finished);
        // All but the last block count as finished, and the next round compares them with what is
        // shown then.
        finished = now.mid(0, now.size() - 1);
        EXPECT_TRUE(
            std::ranges::all_of(now, [](const QString& block) { return block.size() <= 2000; }));
    }
    // The steps end at 13,542 units, so the last 13 are still to be set.
    blocks.SetText(whole);
    const QStringList all = shown();
    // Follows from the limit: six blocks of 2000 units could not hold 13,555.
    EXPECT_GT(all.size(), 6);
    EXPECT_TRUE(CutFrom(all, whole));
    // The last block is never finished, hence one change fewer than there are blocks.
    EXPECT_EQ(changedBeforeLast, all.size() - 1) << "each block changed once, as it was finished";

    // This text does not extend the previous one, so none of the old blocks may stay.
    blocks.SetText("Anew");
    EXPECT_EQ(shown(), QStringList{"Anew"});
}

// A piece of many blocks at once makes each new block with its own text: made with all that
// followed, a block of a long run took seconds to lay out, once for each block.
TEST_F(ChatTest, BlocksComeWithTheirOwnTextAndSayWhichMayBreakAnywhere) {
    const QString words = QString("word ").repeated(1000);
    const QString run(60'000, 'x');
    TextBlocks blocks;
    qsizetype longestMade = 0;
    QObject::connect(
        &blocks, &TextBlocks::rowsInserted, [&](const QModelIndex&, int first, int last) {
            // The text is read inside the signal, since that is what a view gets when it makes the
            // row; a block shortened afterwards would still have been laid out at full length.
            for (int row = first; row <= last; ++row)
                longestMade =
                    std::max(longestMade,
                             blocks.data(blocks.index(row), TextBlocks::Block).toString().size());
        });
    // A first short text puts one block in place, so that the next call extends it by nearly
    // 65,000 units at once.
    blocks.SetText(words.left(10));
    blocks.SetText(words.left(10) + words.mid(10) + run);
    EXPECT_LE(longestMade, 2 * TextBlocks::kBlock);

    std::vector<bool> unbroken;
    for (int row = 0; row < blocks.rowCount(); ++row)
        unbroken.push_back(blocks.data(blocks.index(row), TextBlocks::Unbroken).toBool());
    EXPECT_TRUE(CutFrom(Blocks(blocks), words + run));
    EXPECT_FALSE(unbroken.front()) << "Words wrap at words";
    EXPECT_TRUE(unbroken.back());
}

// Blocks that were finished are kept only for a text that goes on from the one they came from.
TEST_F(ChatTest, BlocksAreKeptOnlyForATextThatExtendsTheLastOne) {
    const QString before = QString("old words ").repeated(400);
    // `before` has 4000 units. The case "other near the end" has 4000 too and shares the first
    // 3000, so neither the length nor the beginning is enough to tell that the text is another
    // one.
    const struct {
        const char* name;
        QString after;
    } cases[] = {
        {"the same", before},
        {"longer", before + QString("more words ").repeated(300)},
        {"shorter", before.left(1500)},
        {"as long, but other", QString("new words ").repeated(400)},
        {"longer, but other", QString("new words ").repeated(700)},
        {"other near the end", before.left(3000) + QString(1000, 'z')},
        {"empty", {}},
    };
    for (const auto& [name, after] : cases) {
        SCOPED_TRACE(name);
        TextBlocks blocks;
        blocks.SetText(before);
        int reset = 0;
        // Connected after the first SetText, so that only the change to `after` is counted.
        QObject::connect(&blocks, &TextBlocks::modelReset, [&] { ++reset; });
        blocks.SetText(after);
        // A model that never saw `before` gives the expected blocks: keeping old ones must not
        // alter where the cuts fall.
        TextBlocks fresh;
        fresh.SetText(after);
        EXPECT_EQ(Blocks(blocks), Blocks(fresh));
        EXPECT_EQ(reset, after.startsWith(before) ? 0 : 1);
    }
}

TEST_F(ChatTest, ABotThatIsUnknownOrHasNoAvatarGetsTheDefaults) {
    EXPECT_EQ(BotIdentity::Of(StyleChat::BotAssistant, "Nobody").name, "Vela");
    // The ids stand for an avatar that is not given, one that is not a number and one that has no
    // picture.
    for (const QString avatarId : {"", "two", "999"}) {
        AILoverDataConfig companion;
        // Each round needs its own id, as the records of earlier rounds stay in UserSaveData while
        // the loop runs.
        companion.botId = "id" + avatarId;
        companion.botName = QString(30, 'n');
        companion.avatarId = avatarId;
        UserSaveData::Ins().AddAILoverDatas(companion);
        const BotIdentity identity = BotIdentity::Of(StyleChat::BotAILover, companion.botId);
        EXPECT_EQ(identity.name, QString(18, 'n') + "...");
        EXPECT_TRUE(identity.icon.isEmpty());
    }
}

TEST(ChatTexts, AreCutAtTheirLimits) {
    EXPECT_EQ(Shortened("abc", 4), "abc");
    // A text exactly as long as the limit already gets the dots; only a shorter one is left alone.
    EXPECT_EQ(Shortened("abcd", 4), "abcd...");
    // The emoji takes units 4 and 5, so a cut at 4 would split it and moves back to 3.
    EXPECT_EQ(Shortened("abc😀", 4), "abc...");
    // With 107 units, ", b" brings the description to exactly 110, which still fits. ", bc" makes
    // 111 and is cut to 110 before the dots. The emoji also makes 111, but a cut at 110 would fall
    // inside it, so the text ends at 109, after the comma and space.
    const QString longest(107, 'a');
    EXPECT_EQ(AILoversManager::GetDescription({longest, "b"}), longest + ", b");
    EXPECT_EQ(AILoversManager::GetDescription({longest, "bc"}), longest + ", b ...");
    // Never inside a pair.
    EXPECT_EQ(AILoversManager::GetDescription({longest, "😀"}), longest + ",  ...");
}

TEST(RoleBotCatalogue, FollowsTheBackendAndKeepsWhatWasThereInPlace) {
    RoleBotCategories categories;
    MergeRoleBots(categories,
                  {{"Work", "Byte"}, {"Art", "Wren"}, {"Work", "Nia"}, {"Old", "Hugo"}});
    // Kept to compare the object itself after the second merge, not just its name.
    const auto byte = categories[0]->RoleBots[0];

    // Places and ids part ways here. Work and Art keep their places, Old goes and New is added at
    // the end, while the ids follow the new list: New 0, Art 1, Work 2. In Art, Wren stays ahead
    // of Nia but has id 1, because the list names Nia first.
    MergeRoleBots(categories, {{"New", "Max"}, {"Art", "Nia"}, {"Art", "Wren"}, {"Work", "Byte"}});
    QStringList found;
    for (const auto& category : categories) {
        for (const auto& bot : category->RoleBots)
            found.append(QString("%1 %2 %3 %4")
                             .arg(category->name, QString::number(category->id), bot->Personality,
                                  QString::number(bot->id)));
    }
    EXPECT_THAT(found, ElementsAre("Work 2 Byte 0", "Art 1 Wren 1", "Art 1 Nia 0", "New 0 Max 0"));
    EXPECT_EQ(categories[0]->RoleBots[0], byte);
}

TEST(TextChips, ArePackedByCountAndWidth) {
    const QStringList texts{"aaaa", "bb", "cc", "dd", "eeee"};
    // The width of 50 is ample, so the break after "cc" comes from the limit of three chips a row.
    EXPECT_THAT(GroupTextHandler::PackRows(texts, 50),
                ElementsAre(QStringList{"aaaa", "bb", "cc"}, QStringList{"dd", "eeee"}));
    // At width 6, "bb" and "cc" share a row with four letters, but "aaaa" and "bb" with six do
    // not.
    EXPECT_THAT(GroupTextHandler::PackRows(texts, 6),
                ElementsAre(QStringList{"aaaa"}, QStringList{"bb", "cc"}, QStringList{"dd"},
                            QStringList{"eeee"}));
}

} // namespace
} // namespace vela
