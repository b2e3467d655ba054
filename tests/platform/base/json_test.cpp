/*
 * Checks how described structs and enums pass to JSON and back, what the reader does with input
 * that does not fit, and how dates follow the machine's zone. A record is written, read and
 * written again, and the two texts must agree. Values that do not fit leave the field as it was
 * and are gathered by the reader as problems with their path, while text that is not JSON throws.
 */
#include "platform/base/json.h"
#include "tests/support/printers.h"

#include <QDeadlineTimer>

#include <gmock/gmock.h>

#include <thread>

namespace zemko {
namespace {

using namespace testing;

// Written as its number, so Monthly becomes 1, but read from its number or its name.
enum class Plan { Weekly, Monthly };
BOOST_DESCRIBE_ENUM(Plan, Weekly, Monthly)

struct Named {
    QString name = "none";
};
BOOST_DESCRIBE_STRUCT(Named, (), (name))

struct Account : Named {
    int level = 7;
    quint64 score = 0;
    float ratio = 0;
    // The trailing underscore keeps the name clear of the keyword, and the key is written without
    // it.
    bool default_ = false;
    Plan plan = Plan::Weekly;
    std::optional<Named> friend_;
    std::vector<int> ids;
    std::map<int, QString> stats;
    // Written as an array of pairs, since an object's sorted keys would lose the order: z stays
    // before a.
    OrderedMap<QString, int> order;
};
BOOST_DESCRIBE_STRUCT(Account, (Named),
                      (level, score, ratio, default_, plan, friend_, ids, stats, order))

TEST(Json, RoundTripsARecordExactly) {
    Account account;
    account.name = "Ada";
    // Beyond 2^53 a double cannot hold every whole number, so this one is written as a string.
    account.score = UINT64_MAX;
    account.ratio = 0.1f;
    account.plan = Plan::Monthly;
    account.stats = {{-3, "low"}};
    account.order = {{"z", 1}, {"a", 2}};

    const QByteArray text = Json::Serialize(account);

    EXPECT_EQ(text, R"({"default":false,"friend":null,"ids":[],"level":7,"name":"Ada",)"
                    R"("order":[["z",1],["a",2]],"plan":1,"ratio":0.1,)"
                    R"("score":"18446744073709551615","stats":{"-3":"low"}})");
    EXPECT_EQ(Json::Serialize(Json::Deserialize<Account>(text)), text);
}

TEST(Json, KeepsDefaultsForWhatDoesNotFitAndSaysWhere) {
    Account account;
    Json::Reader reader;
    reader.Read(
        Json::Parse(R"({"name": 12, "level": 1e12, "score": 9007199254740993, "plan": "Monthly",
                                "ids": [1, "2", {}], "friend": {"name": []}})"),
        account);

    EXPECT_EQ(account.name, "12");
    // 1e12 is whole but too large for an int, so the default stays.
    EXPECT_EQ(account.level, 7);
    // This is 2^53 + 1, which a reader going through double would round to 9007199254740992.
    EXPECT_EQ(account.score, 9007199254740993u);
    EXPECT_EQ(account.plan, Plan::Monthly);
    // The string "2" is converted, and the object at index 2 is left out and reported by that
    // index.
    EXPECT_THAT(account.ids, ElementsAre(1, 2));
    EXPECT_THAT(reader.Problems(),
                ElementsAre("level: expected a whole number", "friend/name: expected a text",
                            "ids/2: expected a whole number"));
}

TEST(Json, ParsesAnyValueAndRefusesTheRest) {
    EXPECT_EQ(Json::Parse(" \"text\" "), QJsonValue("text"));
    EXPECT_THAT([] { Json::Parse(" "); }, ThrowsMessage<Json::ParseError>(StrEq("No input")));
    EXPECT_THAT([] { Json::Parse("{\n  \"a\": oops\n}"); },
                ThrowsMessage<Json::ParseError>(HasSubstr("line 2")));
    // The first of these would pass as an array if the parser merely put brackets around its
    // input.
    for (const char* broken : {"1, 2", "1],[2", "{\"a\":", "<html>"})
        EXPECT_THROW(Json::Parse(broken), Json::ParseError) << broken;
}

// Each test runs in a program of its own: TZ is set here before the first date that it reads.
TEST(Json, ADateIsReadAtItsInstantInTheMachinesZoneAndFollowsItsChange) {
    qputenv("TZ", "Europe/Berlin");
    struct Case {
        const char* written;
        const char* wallTime;
    };
    for (const auto& [written, wallTime] : {
             Case{"2026-01-15T10:00:00.000Z", "2026-01-15 11:00"},
             Case{"2026-07-01T22:30:00.250Z", "2026-07-02 00:30"},
             // Either side of the hour that summer time skips.
             Case{"2026-03-29T00:59:59.999Z", "2026-03-29 01:59"},
             Case{"2026-03-29T01:00:00.000Z", "2026-03-29 03:00"},
         }) {
        const auto value = Json::Read<QDateTime>(QJsonValue(written));
        EXPECT_EQ(value.toString("yyyy-MM-dd hh:mm"), wallTime) << written;
        EXPECT_EQ(value, QDateTime::fromString(written, Qt::ISODateWithMs)) << written;
        EXPECT_EQ(Json::Write(value), QJsonValue(written));
    }
    EXPECT_FALSE(Json::Read<QDateTime>(QJsonValue::Null).isValid());

    // A change of zone during a run is seen, at most a second later.
    qputenv("TZ", "America/New_York");
    const QJsonValue written("2026-07-01T16:00:00.000Z");
    const QDeadlineTimer limit(5000);
    // New York is four hours behind UTC in July, so 16:00 becomes 12:00 there, where Berlin would
    // still give 18:00.
    while (Json::Read<QDateTime>(written).toString("hh:mm") != "12:00" && !limit.hasExpired())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(Json::Read<QDateTime>(written).toString("hh:mm"), "12:00");
}

} // namespace
} // namespace zemko
