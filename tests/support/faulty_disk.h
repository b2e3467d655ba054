#pragma once

#include <QString>

namespace zemko::test {

/// Puts itself between SQLite and the disk, and makes writes below `folder`, but not below its
/// subfolder `spared` when one is named, fail as they would on a full disk or in a read-only
/// folder. It works for any user, root included, which a read-only permission or a small file
/// system would not. One at a time.
class FaultyDisk {
public:
    enum class Fault { None, Full, ReadOnly };

    /// Decides for each file as it is opened whether it is below `folder`.
    FaultyDisk(const QString& folder, const QString& spared = {});
    Q_DISABLE_COPY_MOVE(FaultyDisk)
    ~FaultyDisk();

    void Set(Fault fault);
};

/// Changes one byte in the middle of each sealed row of the save file that `where` selects, as a
/// bad sector or a stray write would, and returns how many it changed.
int DamageSealedRows(const QString& saveFile, const QString& where);

} // namespace zemko::test
