#pragma once

#include <QString>

#include <cstdint>

namespace zemko::test {

/// `quick` in the ordinary run, `soak` under `scripts/test --soak`.
int SoakOr(int quick, int soak);

/// VELA_SEED when it is set, so that a failed run can be replayed; else a fixed seed in the
/// ordinary run and a new one each time under --soak.
std::uint32_t TestSeed();

/// How to run the failed test again with the same seed.
QString ReplayHint(std::uint32_t seed);

/// From now on, a crash or a sanitizer's report in this process ends with `note` on standard
/// error, after the report itself.
void NoteOnCrash(const QString& note);

} // namespace zemko::test
