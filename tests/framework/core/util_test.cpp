/*
 * Pins down the edge cases of the general helpers: texts, numbers, random picks, lists, ranges,
 * timers, profiles and image files. Many tests are tables of inputs and exact results, which makes
 * them the plainest record of how ties, empty lists, missing elements and bad input are treated.
 * Random results are tested either where one answer is possible or over enough draws that chance
 * hardly matters. The timer, profile and picture tests also need the running engine and its clock.
 */
#include "framework/core/settings/global_config.h"
#include "framework/core/util/asset_reference.h"
#include "framework/core/util/dictionary_ext.h"
#include "framework/core/util/fast_random.h"
#include "framework/core/util/helper.h"
#include "framework/core/util/list_ext.h"
#include "framework/core/util/number_ext.h"
#include "framework/core/util/range.h"
#include "framework/core/util/texture_2d_ext.h"
#include "framework/core/util/tick_interval.h"
#include "tests/support/ui_test.h"

namespace zemko {
namespace {

using namespace testing;
using UtilTest = test::EngineTest;
using PictureUtilTest = test::UiTest;
using Ints = std::vector<int>;

TEST_F(UtilTest, ShortNumbers) {
    // Each row holds the value, the digits allowed before a suffix is used, the decimals and the
    // text. Surplus digits are cut, not rounded: 1999 gives 1.9K. A seven digit number does not
    // fit into 6 and becomes 1,234K, but fits into 7 whole. With only 2 digits allowed the number
    // stays plain.
    const std::tuple<qint64, int, int, const char*> cases[] = {{0, 3, 1, "0"},
                                                               {999, 3, 2, "999"},
                                                               {1999, 3, 1, "1.9K"},
                                                               {123456, 3, 0, "123K"},
                                                               {1234567, 3, 2, "1.23M"},
                                                               {1234567, 6, 0, "1,234K"},
                                                               {1234567, 7, 0, "1,234,567"},
                                                               {123456, 6, 2, "123,456.00"},
                                                               {5'000'000'000'000'000, 3, 0, "5aa"},
                                                               {1234567, 2, 0, "1234567"},
                                                               {-123456, 3, 0, "-123K"}};
    for (const auto& [value, digits, decimals, text] : cases)
        EXPECT_EQ(NumberExt::ToShortString(value, digits, decimals), text);
    // A float is first rounded to a whole number, here 1000; cutting it would have given 999.
    EXPECT_EQ(NumberExt::ToShortString(999.6f, 3, 1), "1K");
}

TEST_F(UtilTest, Texts) {
    // The numbers of an address are not checked for their range, so 999 passes.
    for (const char* valid : {"a.b+c@mail.example.de", "x@10.0.0.999"})
        EXPECT_TRUE(StringExt::ValidateEmail(valid)) << valid;
    // The last part of a domain may be neither one letter nor six, and a trailing line break
    // counts as part of the text.
    for (const char* invalid : {"", "a@b.c", "a@b.museum", "a@b.de\n", "a..b@c.de"})
        EXPECT_FALSE(StringExt::ValidateEmail(invalid)) << invalid;

    // Spaces stay as they are, a word all in capitals is kept, a hyphen starts a new word and an
    // apostrophe does not.
    EXPECT_EQ(StringExt::ToTitleCase("the  AI o'neil sci-fI"), "The  AI O'neil Sci-Fi");
    EXPECT_EQ(StringExt::SplitTitleCase("TokenCredit"), "Token Credit");
    // Inserted text is not searched for placeholders again, and a placeholder without an argument
    // stays in the text.
    EXPECT_EQ(StringExt::Format("{1} {0} {2}", "{1}", 1.5f), "1.5 {1} {2}");
    // The emoji takes two UTF-16 units, so a cut after two units would split it; it is left out
    // whole.
    EXPECT_EQ(StringExt::Left("a😀", 2), "a");
    EXPECT_EQ(StringExt::ToLocalized("TXT_CONTROL_BACK"), "Back");
    EXPECT_EQ(StringExt::ToLocalized("TXT_MISSING"), "TXT_MISSING");

    // Negative times show as zero and fractions are cut. 93784 is 86400 + 2 * 3600 + 3 * 60 + 4,
    // hence one day and 02:03:04.
    const std::pair<double, const char*> times[] = {
        {-5, "00:00"}, {3599.9, "59:59"}, {3600, "01:00:00"}, {93784, "1d 02:03:04"}};
    for (const auto& [seconds, text] : times)
        EXPECT_EQ(Helper::ToHourFormat(seconds), text);
}

TEST_F(UtilTest, RandomPicksHonourExclusions) {
    EXPECT_EQ(ListExt::Random(Ints{1, 2, 3}, {1, 2}), 3);
    // As many exclusions as elements give 0 even if none of them matches, while a 0 among the
    // exclusions does not count, as the next line shows.
    EXPECT_EQ(ListExt::Random(Ints{1, 2, 3}, {7, 8, 9}), 0);
    EXPECT_EQ(ListExt::Random(Ints{1}, {0}), 1);
    EXPECT_EQ(ListExt::Random(Ints{1}, {2}), 0);
    EXPECT_EQ(ListExt::Random(Ints{1, 1}, {1}), 0);
    EXPECT_EQ(ListExt::Random(Ints{1, 2, 3}, 2, {2}), (Ints{1, 3}));
    EXPECT_THAT(ListExt::Random(Ints{1, 2, 3}, 2), AllOf(SizeIs(2), IsSubsetOf({1, 2, 3})));
    EXPECT_EQ(ArrayExt::Random(std::array{4, 5}, 4), 5);
    // Without an exclusion, a null is never the pick; a zero is a number like any other.
    int one = 1;
    // Repeated because one draw could hit the only valid pointer by luck, with a chance of one in
    // three.
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(ArrayExt::Random(std::array<int*, 3>{nullptr, &one, nullptr}), &one);
    EXPECT_EQ(ArrayExt::Random(std::array<int*, 2>{nullptr, nullptr}), nullptr);
    EXPECT_EQ(ArrayExt::Random(std::array{0, 0}), 0);
    EXPECT_THAT(FakeName::RandomName(), SizeIs(AllOf(Ge(1), Le(18))));
}

TEST_F(UtilTest, ListEdges) {
    int first = 1;
    int second = 2;
    const std::vector<int*> pointers{&first, nullptr, &second};
    // The first match is the null at index 1, and it is reported as not found; the search does not
    // go on to index 2. For plain numbers a 0 is an ordinary match.
    EXPECT_EQ(ListExt::IndexOf(pointers, [](int* element) { return !element || *element > 1; }),
              -1);
    EXPECT_EQ(ListExt::IndexOf(pointers, [](int* element) { return element && *element > 1; }), 2);
    EXPECT_EQ(ListExt::IndexOf(Ints{0, 0}, [](int element) { return element == 0; }), 0);

    Ints list{1, 2, 1};
    EXPECT_EQ(ListExt::Pop(list), 1);
    EXPECT_EQ(list, (Ints{2, 1}));
    // The removed elements are returned and the list is left empty, which the next check relies
    // on.
    EXPECT_EQ(ListExt::RemoveAll(list, [](int) { return true; }), (Ints{2, 1}));
    EXPECT_THAT([&] { ListExt::PopRandom(list); },
                ThrowsMessage<std::out_of_range>(StrEq("List is empty!")));

    const Ints four{1, 2, 3, 4};
    // Next looks for the value, not for an index. After the last element it gives 0, and for a
    // value not in the list it gives the first element.
    EXPECT_EQ(ListExt::Next(four, 4), 0);
    EXPECT_EQ(ListExt::Next(four, 9), 1);
    // With a projection the value is compared in its projected form, and passing false gives -4
    // back at the end of the list.
    EXPECT_EQ(ListExt::Next(four, -4, std::negate(), false), -4);
    EXPECT_EQ(ListExt::Prev(four, 1, true), 4);
    // Unlike Next, Prev throws for a value that is not in the list.
    EXPECT_THROW(ListExt::Prev(four, 9), std::out_of_range);
    EXPECT_EQ(ListExt::SubList(four, 2, 3), (Ints{3, 4}));
    // Wrapping round stops after one full turn, so a count of 9 still yields four elements.
    EXPECT_EQ(ListExt::SubList(four, 1, 9, true), (Ints{2, 3, 4, 1}));

    const auto parity = [](int value) { return value % 2; };
    // 1 and 3 tie with a remainder of 1, and the earlier one wins.
    EXPECT_EQ(ListExt::MaxBy(four, parity), 1);
    // For equal keys the last value stays, but the keys keep the order in which they were first
    // met, 1 before 0.
    EXPECT_THAT(ListExt::ToMap(four, parity), ElementsAre(Pair(1, 3), Pair(0, 4)));
    auto groups = ListExt::ToListMap(four, parity);
    EXPECT_EQ(DictionaryExt::GetOrCreate(groups, 0, [] { return Ints{9}; }), (Ints{2, 4}));
    EXPECT_THAT(DictionaryExt::ConvertValue(groups, std::ranges::ssize),
                ElementsAre(Pair(1, 2), Pair(0, 2)));
}

TEST_F(UtilTest, NumbersThatOthersRelyOn) {
    FastRandom random(0);
    // These values fix the sequence for seed 0, so a change to the generator's arithmetic shows up
    // here.
    EXPECT_EQ(random.NextUInt(), 273327012u);
    EXPECT_EQ(random.NextUInt(), 2660065245u);
    EXPECT_THROW(random.Next(3, 2), std::out_of_range);
    // Each of the four channels gets 6 bits: 64^4 - 1 = 16777215, which a float holds exactly.
    // Half of 63 is cut to 31, and the first channel takes the lowest place.
    EXPECT_EQ(Packer::ToFloat(1, 1, 1, 1), 16777215);
    EXPECT_EQ(Packer::ToFloat(0.5f, 0, 0, 0), 31);
    EXPECT_EQ(Range::By(2.5f, 2.5f).RandomInt(), 2);
    EXPECT_EQ(Range::By(0, 10).IntersectValue({5, 20}), 5);

    int middles = 0;
    for (int draw = 0; draw < 4000; ++draw)
        middles += Range::By(1, 3).RandomInt() == 2;
    // The drawn number is rounded, so 1 and 3 each get half the width that 2 gets. An even split
    // would give about 1333. The tolerance is more than four standard deviations of about 32.
    EXPECT_NEAR(middles, 2000, 150);
}

TEST_F(UtilTest, ATickKeepsItsRemainingTimeAcrossAPause) {
    auto* timer = Component::Create<TickInterval>(Stage::Ins().LayerItem(Stage::Layer::Managers));
    int ticks = 0;
    timer->onTick.Add(nullptr, [&] { ++ticks; });
    Frames();
    EXPECT_EQ(ticks, 1);

    Advance(0.3);
    timer->Pause();
    Advance(10);
    timer->Resume();
    // 0.3 before the pause and 0.65 after it make 0.95 of the one second interval; the 0.1 that
    // follows completes it. The 10 seconds of pause do not count.
    Advance(0.65);
    EXPECT_EQ(ticks, 1);
    Advance(0.1);
    EXPECT_EQ(ticks, 2);

    // A jump over several intervals gives one tick, not one for each interval missed.
    Clock::Ins().Step(5);
    Frames(3);
    EXPECT_EQ(ticks, 3);
}

TEST_F(UtilTest, TheProfileDecidesTheSwitches) {
    // Both profiles have the same id, and the debug switch comes from the second. Cheats are on
    // with it although no profile here names them.
    OverrideSettings(
        "Profiles",
        R"({"profiles": [{"id": 1, "storeRemoteData": true}, {"id": 1, "debugLog": true}]})");
    Restart();
    GlobalConfig& config = GlobalConfig::Ins();
    EXPECT_TRUE(config.DebugLog() && config.CheatEnabled());

    // Called without an id, this leaves all three switches off.
    config.SelectProfile();
    EXPECT_FALSE(config.DebugLog() || config.CheatEnabled() || config.StoreRemoteData());
}

TEST_F(PictureUtilTest, AnItemBecomesAFileAndAnAsset) {
    QQuickItem* item = Load(R"(Rectangle { width: 8; height: 4; color: "red" })");
    Await(Texture2DExt::WriteToFile(Await(Texture2DExt::ToTexture(item)), "/shots/a.png"));
    // The last pixel of the 8 by 4 item shows that the whole item was captured.
    EXPECT_EQ(Await(Texture2DExt::CreateFromFile("/shots/a.png")).pixelColor(7, 3), Qt::red);
    EXPECT_THROW(Await(Texture2DExt::CreateFromFile("/missing.png")), Error);

    // The file was written below the data directory, so once that is an asset root the same path
    // works without its leading slash. The restart is needed for the new root to be used.
    options.assetRoots << dataDir.path();
    Restart();
    const AssetReference reference("shots/a.png");
    EXPECT_EQ(Await(AssetReferenceExt::GetOrLoadAsync<QImage>(reference)).width(), 8);
    // Without a type the result is null, while asking for a type that the file does not hold
    // throws.
    EXPECT_EQ(AssetReferenceExt::GetOrLoadAsync(reference).Result(), nullptr);
    EXPECT_THROW(AssetReferenceExt::GetOrLoadAsync<AudioClipPtr>(reference).Result(), Error);
}

} // namespace
} // namespace zemko
