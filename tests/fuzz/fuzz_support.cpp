/*
 * Supplies what the fuzz targets share: a table of targets by name, a runtime made on demand and a
 * check that ends the process. In a replay build the targets register themselves during static
 * initialisation, and the replay test then walks the table.
 */
#include "platform/engine/runtime.h"
#include "tests/fuzz/fuzz_registry.h"
#include "tests/fuzz/fuzz_target.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace zemko::fuzz {

std::map<std::string, Target>& Targets() {
    // Made at the first call, so targets can register from other files' initialisers in any order.
    static std::map<std::string, Target> targets;
    return targets;
}

bool Register(const char* name, Target target) {
    Targets()[name] = target;
    return true;
}

void NeedRuntime() {
    static Runtime* runtime = [] {
        if (!QCoreApplication::instance()) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            // QGuiApplication keeps references to these, so they must live as long as it does.
            static int argc = 1;
            static char name[] = "fuzz";
            static char* argv[] = {name, nullptr};
            new QGuiApplication(argc, argv);
        }
        static QTemporaryDir dataDir;
        return new Runtime({.dataDir = dataDir.path(), .clockMode = Clock::Mode::Stepped});
    }();
    (void)runtime;
}

void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "Finding: %s\n", what);
        // Aborting, unlike an exception, cannot be swallowed by a target's own catch.
        std::abort();
    }
}

} // namespace zemko::fuzz
