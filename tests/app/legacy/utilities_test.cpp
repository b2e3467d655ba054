/*
 * Checks small helpers and records of the legacy code by comparing their results with fixed
 * values. Most checks call a function or build a record directly; the random number test instead
 * seeds the shared generator twice, to replay a draw and work out the expected number by hand.
 */
#include "app/legacy/chat_v1/chat_controller.h"
#include "app/legacy/records/earlier_game_records.h"
#include "app/legacy/utilities/utility_handler.h"
#include "tests/support/engine_test.h"

namespace vela {
namespace {

using namespace testing;
using LegacyUtilitiesTest = test::EngineTest;
namespace U = UtilityHandler;

TEST_F(LegacyUtilitiesTest, RoundingSendsTiesToTheEvenNeighbour) {
    // 2.5 goes down to 2 while 3.5 goes up to 4, so rounding halves away from zero would fail
    // here. The 1.26 rows are no ties and test the digits argument.
    const std::tuple<float, int, float> cases[] = {
        {2.5f, 0, 2.f},   {3.5f, 0, 4.f},     {-2.5f, 0, -2.f}, {-3.5f, 0, -4.f},
        {1.26f, 1, 1.3f}, {-1.26f, 1, -1.3f}, {0.4f, 0, 0.f},   {7.f, 0, 7.f}};
    for (const auto& [value, digits, expected] : cases)
        EXPECT_FLOAT_EQ(U::Round(value, digits), expected) << value << " " << digits;
}

TEST_F(LegacyUtilitiesTest, TextHelpersLeaveWhatTheyDoNotKnowAlone) {
    // Only the known escapes turn into control characters; the unknown \x keeps its backslash.
    EXPECT_EQ(U::FormatStringDelimiter("a\\nb\\tc\\x"), "a\nb\tc\\x");
    // Only ASCII letters change case, so the accented and Greek ones pass through.
    EXPECT_EQ(U::ToLowerFast(QString("ÀBC-Ωz")), "Àbc-Ωz");
    EXPECT_EQ(U::ToUpperFast(QString("àbc-ωZ")), "àBC-ωZ");
    EXPECT_EQ(U::ToLowerFastIf(QChar(0x100)), QChar(0x100));
    EXPECT_EQ(U::FormatMoneyText(1234567), "1,234,567");
    EXPECT_EQ(U::Base64Decode(U::Base64Encode("Grüße")), "Grüße");
    EXPECT_EQ(U::Base64Encode(""), "");
    // The flag decides whether case is ignored: "bottom" matches BOTTOM with true and throws with
    // false.
    EXPECT_EQ(U::ToEnum<U::Direction_Define>("bottom", true), U::Direction_Define::BOTTOM);
    EXPECT_THROW(U::ToEnum<U::Direction_Define>("bottom", false), Error);
    EXPECT_EQ(U::calculatorVecPure({1, 2}, 0, 3, 2, 1), QPointF(7, 0));
}

TEST_F(LegacyUtilitiesTest, TheGeneratorIsTheXorshiftOfItsSeeds) {
    SharedRandom().Seed(7);
    const int first = U::GetARandomNumber();
    const int second = U::GetARandomNumber();
    SharedRandom().Seed(7);
    // This must be the first draw after reseeding, with the same bounds, to get the x that the
    // first number was made from.
    const qint32 x = SharedRandom().Int(1, 213214453);
    // Shifting as unsigned drops the high bits without signed overflow. t is signed again, so t >>
    // 8 below carries its sign down.
    const qint32 t = x ^ static_cast<qint32>(static_cast<quint32>(x) << 11);
    EXPECT_EQ(first, t ^ (t >> 8));
    EXPECT_NE(first, second);
}

TEST_F(LegacyUtilitiesTest, TheEarlierGamesRecordsKeepTheirDefaults) {
    const RoomElement room;
    EXPECT_EQ(room.id, 0);
    ASSERT_EQ(room.colorBar.size(), 4U);
    EXPECT_EQ(room.colorBar[3].name, "Yellow");
    EXPECT_NE(ItemElement().id, 0);
    EXPECT_EQ(SymbolData(SymbolType::BigMoney).name, "BigMoney");

    LocationConfig town;
    town.element.resize(2);
    town.element[1].itemName = "Mill";
    // The result points into the town's own list, not at a copy, so it is good only while that
    // list stays unchanged.
    EXPECT_EQ(town.FindElement("Mill"), &town.element[1]);
    EXPECT_EQ(town.FindElement("Barn"), nullptr);
}

TEST_F(LegacyUtilitiesTest, TheTypingIndicatorCutsLongTexts) {
    LoadingChat typing;
    typing.OnShow(QString(89, 'a'));
    EXPECT_EQ(typing.Text().size(), 89);
    // The cut starts at 90 characters, not after them: 90 already gain the dots although no letter
    // is lost.
    typing.OnShow(QString(90, 'a'));
    EXPECT_EQ(typing.Text(), QString(90, 'a') + "...");
    EXPECT_EQ(CodeOf(ChatOption::Img2ImgPro), "i2ip");
    EXPECT_EQ(CodeOf(static_cast<ChatOption>(9)), "");
    EXPECT_EQ(ChatController::GetLanguaName("de-DE"), "Deutsch");
}

} // namespace
} // namespace vela
