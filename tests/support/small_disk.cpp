#include "tests/support/small_disk.h"

#include <QFile>
#include <QProcess>

namespace zemko::test {

SmallDisk::SmallDisk(int megabytes) {
    mounted = QProcess::execute("mount", {"-t", "tmpfs", "-o", QString("size=%1m").arg(megabytes),
                                          "tmpfs", mountPoint.path()}) == 0;
}

SmallDisk::~SmallDisk() {
    if (mounted)
        QProcess::execute("umount", {"-l", mountPoint.path()});
}

void SmallDisk::Fill() {
    // Unbuffered, so that a block that is written only in part is seen at once, and the last
    // bytes are filled one by one.
    QFile filler(FilePath("filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return;
    for (const qsizetype size : {64 * 1024, 1}) {
        const QByteArray block(size, 'f');
        while (filler.write(block) == block.size()) {
        }
    }
}

void SmallDisk::Free() {
    QFile::remove(FilePath("filler"));
}

} // namespace zemko::test
