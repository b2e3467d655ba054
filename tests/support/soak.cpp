#include "tests/support/soak.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace zemko::test {

int SoakOr(int quick, int soak) {
    return qEnvironmentVariableIntValue("VELA_SOAK") ? soak : quick;
}

std::uint32_t TestSeed() {
    bool given = false;
    const auto seed = qEnvironmentVariable("VELA_SEED").toUInt(&given);
    return given ? seed : QRandomGenerator::system()->generate();
}

QString ReplayHint(std::uint32_t seed) {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    return QString("seed %1; replay with VELA_SEED=%1 scripts/test%2 '%3.%4'")
        .arg(seed)
        .arg(qEnvironmentVariableIntValue("VELA_SOAK") ? " --soak" : "")
        .arg(test->test_suite_name(), test->name());
}

} // namespace zemko::test
