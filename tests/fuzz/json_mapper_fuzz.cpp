#include "platform/base/json.h"
#include "tests/fuzz/fuzz_target.h"

namespace {

struct Inner {
    int count = 0;
    std::optional<QString> label;
};
BOOST_DESCRIBE_STRUCT(Inner, (), (count, label))

enum class Shade { Dark, Light };
BOOST_DESCRIBE_ENUM(Shade, Dark, Light)

struct Outer {
    qint64 id = 0;
    float ratio = 0;
    double weight = 0;
    bool flag = false;
    QString name;
    Shade shade = Shade::Dark;
    std::vector<int> numbers;
    std::vector<Inner> inners;
    std::optional<Inner> maybe;
    QStringList tags;
};
BOOST_DESCRIBE_STRUCT(Outer, (),
                      (id, ratio, weight, flag, name, shade, numbers, inners, maybe, tags))

} // namespace

// An answer from a server, read into a record. It is a value or a refusal, and what the record
// writes, it reads back the same.
VELA_FUZZ_TARGET(json_mapper) {
    using namespace zemko;
    QJsonValue value;
    try {
        value = Json::Parse(input);
    } catch (const Json::ParseError&) {
        return;
    }
    Outer record;
    Json::ReadInto(value, record);
    const QJsonValue written = Json::Write(record);
    Outer again;
    fuzz::Require(Json::ReadInto(written, again), "A record cannot read what it wrote");
    fuzz::Require(Json::Write(again) == written, "A record reads back differently");
}
