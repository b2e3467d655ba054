#include "tests/support/soak.h"

#include <QRandomGenerator>

#include <execinfo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <csignal>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define VELA_SANITIZED 1
#endif
#endif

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

namespace {

// Written from a signal handler, so set up in advance.
std::array<char, 1024> crashNote{};
std::size_t crashNoteLength = 0;
struct sigaction previousActions[NSIG];

void WriteCrashNote() {
    [[maybe_unused]] const auto written = write(STDERR_FILENO, crashNote.data(), crashNoteLength);
}

void OnFatalSignal(int signal) {
    WriteCrashNote();
    // Where it happened, for addr2line where the names are missing.
    std::array<void*, 64> frames{};
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), int(frames.size())),
                         STDERR_FILENO);
    // On return the fault happens again, or abort() raises again, under the handler from before.
    sigaction(signal, &previousActions[signal], nullptr);
}

} // namespace

void NoteOnCrash(const QString& note) {
    const QByteArray text = '\n' + note.toUtf8().left(int(crashNote.size()) - 2) + '\n';
    std::copy(text.begin(), text.end(), crashNote.begin());
    crashNoteLength = std::size_t(text.size());
#ifdef VELA_SANITIZED
    // The sanitizers take the faults themselves, and call this after their report.
    __sanitizer_set_death_callback(WriteCrashNote);
    const std::initializer_list<int> fatalSignals = {SIGABRT};
#else
    const std::initializer_list<int> fatalSignals = {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};
#endif
    [[maybe_unused]] static const bool installed = [&] {
        // The first call loads what it needs, which a signal handler must not.
        void* frame = nullptr;
        backtrace(&frame, 1);
        struct sigaction action {};
        action.sa_handler = OnFatalSignal;
        sigemptyset(&action.sa_mask);
        for (const int signal : fatalSignals)
            sigaction(signal, &action, &previousActions[signal]);
        return true;
    }();
}

} // namespace zemko::test
