#pragma once

#include <QString>
#include <QTemporaryDir>

namespace zemko::test {

/// A real file system of its own, a tmpfs of `megabytes`, that can be filled to the last byte.
/// Mounting takes root: where it is refused, Mounted() is false and the caller skips.
class SmallDisk {
public:
    explicit SmallDisk(int megabytes);
    Q_DISABLE_COPY_MOVE(SmallDisk)
    ~SmallDisk();

    bool Mounted() const { return mounted; }
    QString FilePath(const QString& name) const { return mountPoint.filePath(name); }

    /// Writes a file of its own until there is no room left.
    void Fill();
    /// Removes that file.
    void Free();

private:
    QTemporaryDir mountPoint;
    bool mounted = false;
};

} // namespace zemko::test
