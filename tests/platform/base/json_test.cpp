#include "platform/base/json.h"
#include "tests/support/printers.h"

#include <gmock/gmock.h>

namespace zemko {
namespace {

using namespace testing;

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
    bool default_ = false;
    Plan plan = Plan::Weekly;
    std::optional<Named> friend_;
    std::vector<int> ids;
    std::map<int, QString> stats;
    OrderedMap<QString, int> order;
};
BOOST_DESCRIBE_STRUCT(Account, (Named),
                      (level, score, ratio, default_, plan, friend_, ids, stats, order))

TEST(Json, RoundTripsARecordExactly) {
    Account account;
    account.name = "Ada";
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
    EXPECT_EQ(account.level, 7);
    EXPECT_EQ(account.score, 9007199254740993u);
    EXPECT_EQ(account.plan, Plan::Monthly);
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
    for (const char* broken : {"1, 2", "1],[2", "{\"a\":", "<html>"})
        EXPECT_THROW(Json::Parse(broken), Json::ParseError) << broken;
}

} // namespace
} // namespace zemko
