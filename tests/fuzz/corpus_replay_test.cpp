#include "tests/fuzz/fuzz_registry.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace zemko::fuzz {
namespace {

// The inputs that the fuzzers found worth keeping, and those that once broke a reader, run again.
TEST(FuzzCorpus, EveryTargetReadsItsWholeCorpus) {
    ASSERT_FALSE(Targets().empty());
    for (const auto& [name, target] : Targets()) {
        const QDir folder(QString(VELA_FUZZ_CORPUS) + "/" + QString::fromStdString(name));
        const QFileInfoList files = folder.entryInfoList(QDir::Files);
        EXPECT_FALSE(files.isEmpty()) << name;
        for (const QFileInfo& file : files) {
            SCOPED_TRACE(file.filePath().toStdString());
            QFile input(file.filePath());
            ASSERT_TRUE(input.open(QIODevice::ReadOnly));
            target(input.readAll());
        }
    }
}

} // namespace
} // namespace zemko::fuzz
