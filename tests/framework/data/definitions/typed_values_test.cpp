/*
 * Checks the two typed values, StatValue for numbers and AttributeValue for text, sprites and
 * templates, and the property definitions built on them. Both values remember their type: the
 * strict conversions throw on a mismatch, the As functions convert or fall back, and the type must
 * survive saving. The last tests cover the seeding of a new user table and the order in which
 * edited properties are stored.
 */
#include "framework/data/definitions/stat_data.h"
#include "framework/data/definitions/user_property_asset.h"
#include "tests/support/engine_test.h"

#include <cfloat>

namespace zemko::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(StatValue, ArithmeticSaturates) {
    EXPECT_TRUE(StatValue(5) - 7 == -2);
    EXPECT_TRUE(StatValue(INT_MAX) + 1 == INT_MAX);
    EXPECT_TRUE(StatValue(INT_MIN) - 1 == INT_MIN);
    // INT_MIN has no positive counterpart in an int, so this cannot be worked out by negating the
    // operand and adding it. The exact result is one above INT_MAX and is held there.
    EXPECT_TRUE(StatValue(0) - INT_MIN == INT_MAX);
    // The sum would be 6e38, beyond the float range of about 3.4e38, and would become infinity
    // without the limit.
    EXPECT_TRUE(StatValue(3e38f) + 3e38f == FLT_MAX);
    EXPECT_TRUE(StatValue(-3e38f) - 3e38f == -FLT_MAX);
}

TEST(StatValue, TypesDoNotMix) {
    // The left value sets the type, and the right one fails to convert to it. Here the left is an
    // integer, so the message complains about the float; below it is the other way round.
    EXPECT_THAT([] { StatValue(1) + 1.0f; },
                ThrowsMessage<InvalidCastError>(
                    testing::StrEq("Cannot cast this StatValue instance into an integer, because "
                                   "it contains a Float value.")));
    EXPECT_THAT([] { StatValue(1.0f) + 1; }, ThrowsMessage<Error>(HasSubstr("into a float")));
    EXPECT_THROW(SafeStatData(3.0f), InvalidCastError);
    // Comparing different types does not throw; the values are simply unequal, even when both are
    // zero.
    EXPECT_TRUE(StatValue(0.0f) != StatValue(0));
    // AsInt converts where the operators refuse. It cuts towards zero, so -2.9 gives -2 and not
    // -3, and it stops at the int limits.
    EXPECT_EQ(StatValue(-2.9f).AsInt(), -2);
    EXPECT_EQ(StatValue(1e30f).AsInt(), INT_MAX);
    EXPECT_EQ(StatValue(0.1f).ToString(), "0.1");
    EXPECT_EQ(StatValue(1000000.0f).ToString(), "1000000");
}

TEST(TypedValues, KeepTheirTypeWhenSaved) {
    // 3 and 3.0f are both listed because a bare JSON number could lose the difference. The
    // comparison tells the types apart, so a lost type fails the test.
    for (const StatValue value : std::vector<StatValue>{3, 3.0f, 0.1f, INT_MIN, FLT_MAX})
        EXPECT_TRUE(Json::Deserialize<StatValue>(Json::Serialize(value)) == value);
    for (const auto& value : std::vector<AttributeValue>{"a", Sprite{"a.svg"}, Template{"A"}})
        EXPECT_TRUE(Json::Deserialize<AttributeValue>(Json::Serialize(value)) == value);
}

TEST(AttributeValue, RefusesOtherTypes) {
    AttributeValue picture = Sprite{"a.svg"};
    // The conversion operator throws on a sprite, while AsString below returns an empty string for
    // the same value.
    EXPECT_THAT([&] { return picture.operator QString(); },
                ThrowsMessage<InvalidCastError>(
                    HasSubstr("into a string, because it contains a Sprite value.")));
    // The type is fixed once the value is made. The refused call also leaves the old path in
    // place, as the last check shows.
    EXPECT_THROW(picture.SetValue("text"), InvalidCastError);
    EXPECT_EQ(picture.AsString(), "");
    EXPECT_EQ(picture.AsSprite().path, "a.svg");
}

using Properties = EngineTest;

TEST_F(Properties, ANewTableIsSeededOnce) {
    UserPropertyDefinition definition;
    // The result tells whether anything was seeded, so a second call must return false and add
    // nothing.
    EXPECT_TRUE(definition.Init());
    EXPECT_FALSE(definition.Init());

    QStringList seeded;
    // Prints each property as name, a plus or minus for drawSync, and type, so one string checks
    // the order and the flags together.
    for (const PropertyDefinition& property : definition.propertyDefinitions)
        seeded.append(property.Name() + (property.drawSync ? "+" : "-") + property.ValueType());
    EXPECT_EQ(seeded.join(' '), "Vip+Int UserId-String Name+String Language+String");
}

TEST_F(Properties, EditsAreStoredRegroupedByKind) {
    BaseObjectDefinition edited;
    auto& properties = edited.propertyDefinitions;
    properties.emplace_back(AttributeDefinition("Face", AttributeType::Sprite));
    // A reference shows a fixed label, so the name given here is expected to vanish.
    properties.emplace_back(ReferenceDefinition("Pet")).SetDisplayName("ignored");
    properties.emplace_back(StatDefinition("Power")).SetDisplayName("Might");
    // Applies to Power, the property added last, so another emplace_back must not come in between.
    properties.back().SetSync(false);

    // The properties were added as sprite, reference, stat and come back as stat, attribute,
    // reference. The order of editing is not kept.
    const auto stored = Json::Read<BaseObjectDefinition>(Json::Write(edited));
    QStringList shown;
    for (const PropertyDefinition& property : stored.propertyDefinitions)
        shown.append(property.Name() + ':' + property.DisplayName());
    EXPECT_EQ(shown.join(' '), "Power:Might Face: Pet:Item Id");
    EXPECT_FALSE(stored.FindStat("Power")->sync);
}

} // namespace
} // namespace zemko::test
