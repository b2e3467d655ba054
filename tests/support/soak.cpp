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
    if (given)
        return seed;
    // The short forms run with every change, so they take the same path each time; the long
    // forms look for new faults.
    constexpr std::uint32_t kQuickSeed = 17;
    return qEnvironmentVariableIntValue("VELA_SOAK") ? QRandomGenerator::system()->generate()
                                                     : kQuickSeed;
}

QString ReplayHint(std::uint32_t seed) {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    return QString("seed %1; replay with VELA_SEED=%1 scripts/test%2 '%3.%4'")
        .arg(seed)
        .arg(qEnvironmentVariableIntValue("VELA_SOAK") ? " --soak" : "")
        .arg(test->test_suite_name(), test->name());
}

} // namespace zemko::test
