#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>

/// A reader of outside bytes, as a libFuzzer target when built with VELA_FUZZ, and otherwise as
/// a function that the corpus replay test calls with each file of corpus/<name>/.
#ifdef VELA_FUZZING
#define VELA_FUZZ_TARGET(name)                                                                     \
    static void Fuzz##name(const QByteArray& input);                                               \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {            \
        Fuzz##name(QByteArray::fromRawData(reinterpret_cast<const char*>(data),                    \
                                           static_cast<qsizetype>(size)));                         \
        return 0;                                                                                  \
    }                                                                                              \
    static void Fuzz##name(const QByteArray& input)
#else
#define VELA_FUZZ_TARGET(name)                                                                     \
    static void Fuzz##name(const QByteArray& input);                                               \
    static const bool registered##name = zemko::fuzz::Register(#name, Fuzz##name);                 \
    static void Fuzz##name(const QByteArray& input)
#endif

namespace zemko::fuzz {

using Target = void (*)(const QByteArray& input);

bool Register(const char* name, Target target);

/// A runtime for the targets that need one, made once. It has no window.
void NeedRuntime();

/// Ends the run when `condition` is false, as a finding.
void Require(bool condition, const char* what);

} // namespace zemko::fuzz
