/*
 * Registers a SQLite VFS that wraps the default one and passes calls on to it, except that writes,
 * truncations, deletes and some opens of watched files fail while a fault is set. Open decides
 * once per file whether it is watched and notes that in a header placed before the real file's
 * memory, where the I/O methods find it. One global holds the wrapped VFS, the folder and the
 * fault, so FaultyDisk objects share it and their lifetimes must not overlap. The destructor
 * clears the fault but leaves the VFS registered.
 */
#include "tests/support/faulty_disk.h"

#include "platform/base/database.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <stdexcept>

namespace zemko::test {
namespace {

struct Shim {
    sqlite3_vfs vfs{};
    sqlite3_vfs* real = nullptr;
    // Opens and deletes read both paths without a lock, so they must not change while another
    // thread uses SQLite.
    std::string folder;
    std::string spared;
    // Atomic, so that a test can set the fault while SQLite works on another thread.
    std::atomic<FaultyDisk::Fault> fault = FaultyDisk::Fault::None;
    sqlite3_io_methods methods{};
};

Shim shim;

/// A file of the real VFS, with this header in front of it.
struct ShimFile {
    // Must stay the first member: SQLite knows the file by a pointer to this part, and Of() casts
    // that pointer back to the whole header.
    sqlite3_file base;
    const sqlite3_io_methods* realMethods;
    bool watched;
    // The real file follows.
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

ShimFile* Of(sqlite3_file* file) {
    return reinterpret_cast<ShimFile*>(file);
}

// Both prefixes end in a slash, so a folder "/tmp/a/" does not match "/tmp/ab/x.db". With
// "/tmp/a/keep/" spared, "/tmp/a/s.db" is watched and "/tmp/a/keep/s.db" is not. An empty `spared`
// needs its own check, since every path starts with an empty string.
bool IsWatched(std::string_view path) {
    return path.starts_with(shim.folder) && (shim.spared.empty() || !path.starts_with(shim.spared));
}

// SQLITE_OK is zero, so callers treat a nonzero result as the failure to return and otherwise go
// on to the real file.
int FailureOf(ShimFile* file) {
    if (!file->watched)
        return SQLITE_OK;
    switch (shim.fault.load()) {
    case FaultyDisk::Fault::Full:
        return SQLITE_FULL;
    case FaultyDisk::Fault::ReadOnly:
        return SQLITE_READONLY;
    case FaultyDisk::Fault::None:
        return SQLITE_OK;
    }
    return SQLITE_OK;
}

int Close(sqlite3_file* file) {
    return Of(file)->realMethods->xClose(Of(file)->Real());
}
// Reads ignore the fault, so what is already on the disk stays readable.
int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return Of(file)->realMethods->xRead(Of(file)->Real(), buffer, amount, offset);
}
int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    if (const int failure = FailureOf(Of(file)))
        return failure;
    return Of(file)->realMethods->xWrite(Of(file)->Real(), buffer, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    if (const int failure = FailureOf(Of(file)))
        return failure;
    return Of(file)->realMethods->xTruncate(Of(file)->Real(), size);
}
int Sync(sqlite3_file* file, int flags) {
    return Of(file)->realMethods->xSync(Of(file)->Real(), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Of(file)->realMethods->xFileSize(Of(file)->Real(), size);
}
int Lock(sqlite3_file* file, int level) {
    return Of(file)->realMethods->xLock(Of(file)->Real(), level);
}
int Unlock(sqlite3_file* file, int level) {
    return Of(file)->realMethods->xUnlock(Of(file)->Real(), level);
}
int CheckReservedLock(sqlite3_file* file, int* out) {
    return Of(file)->realMethods->xCheckReservedLock(Of(file)->Real(), out);
}
int FileControl(sqlite3_file* file, int op, void* argument) {
    return Of(file)->realMethods->xFileControl(Of(file)->Real(), op, argument);
}
int SectorSize(sqlite3_file* file) {
    return Of(file)->realMethods->xSectorSize(Of(file)->Real());
}
int DeviceCharacteristics(sqlite3_file* file) {
    return Of(file)->realMethods->xDeviceCharacteristics(Of(file)->Real());
}
int ShmMap(sqlite3_file* file, int page, int size, int extend, void volatile** out) {
    return Of(file)->realMethods->xShmMap(Of(file)->Real(), page, size, extend, out);
}
int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return Of(file)->realMethods->xShmLock(Of(file)->Real(), offset, count, flags);
}
void ShmBarrier(sqlite3_file* file) {
    Of(file)->realMethods->xShmBarrier(Of(file)->Real());
}
int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return Of(file)->realMethods->xShmUnmap(Of(file)->Real(), deleteFlag);
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* shimFile = Of(file);
    // SQLite passes no name for a temporary file, which is then never watched.
    shimFile->watched = name && IsWatched(name);
    // SQLite closes a file whose methods are set even when its open failed. Null here keeps it
    // from closing one that is refused below.
    shimFile->base.pMethods = nullptr;
    if (shimFile->watched && shim.fault.load() == FaultyDisk::Fault::ReadOnly &&
        (flags & SQLITE_OPEN_CREATE)) {
        if (QFile::exists(QString::fromUtf8(name))) {
            // An existing file opens as it would without write permission: READWRITE and CREATE
            // are swapped for READONLY, and the real VFS reports through `outFlags` what it
            // granted. A file that does not exist cannot be made, so that open fails instead.
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        } else {
            return SQLITE_CANTOPEN;
        }
    }
    const int result = shim.real->xOpen(shim.real, name, shimFile->Real(), flags, outFlags);
    // Looks at the methods and not at the result, because a real VFS that has set them expects a
    // close even after a failed open.
    if (shimFile->Real()->pMethods) {
        shimFile->realMethods = shimFile->Real()->pMethods;
        shimFile->base.pMethods = &shim.methods;
    }
    return result;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    // Either fault refuses the delete, so a rollback journal that SQLite wants to remove stays
    // where it is.
    if (IsWatched(name) && shim.fault.load() != FaultyDisk::Fault::None)
        return SQLITE_IOERR_DELETE;
    return shim.real->xDelete(shim.real, name, syncDir);
}

int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return shim.real->xAccess(shim.real, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return shim.real->xFullPathname(shim.real, name, size, out);
}
int Randomness(sqlite3_vfs*, int size, char* out) {
    return shim.real->xRandomness(shim.real, size, out);
}
int Sleep(sqlite3_vfs*, int microseconds) {
    return shim.real->xSleep(shim.real, microseconds);
}
int CurrentTime(sqlite3_vfs*, double* out) {
    return shim.real->xCurrentTime(shim.real, out);
}
int GetLastError(sqlite3_vfs*, int size, char* out) {
    return shim.real->xGetLastError(shim.real, size, out);
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    return shim.real->xCurrentTimeInt64(shim.real, out);
}

void Install() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Must run before the registration below, which makes the shim the default: a later search
        // would find the shim itself, and its calls would go round in circles.
        shim.real = sqlite3_vfs_find(nullptr);
        // Version 2 covers the shared-memory calls that WAL needs, and tells SQLite not to look
        // for the memory-mapping calls of version 3, which are not passed on.
        shim.methods = {.iVersion = 2,
                        .xClose = Close,
                        .xRead = Read,
                        .xWrite = Write,
                        .xTruncate = Truncate,
                        .xSync = Sync,
                        .xFileSize = FileSize,
                        .xLock = Lock,
                        .xUnlock = Unlock,
                        .xCheckReservedLock = CheckReservedLock,
                        .xFileControl = FileControl,
                        .xSectorSize = SectorSize,
                        .xDeviceCharacteristics = DeviceCharacteristics,
                        .xShmMap = ShmMap,
                        .xShmLock = ShmLock,
                        .xShmBarrier = ShmBarrier,
                        .xShmUnmap = ShmUnmap};
        // The copy keeps what is not replaced below, such as the longest path and the calls that
        // load extensions.
        shim.vfs = *shim.real;
        shim.vfs.iVersion = 2;
        // SQLite sets aside this many bytes for each file. With a header of 24 bytes and a real
        // file of 120, it is 144, and the real file starts at byte 24.
        shim.vfs.szOsFile = static_cast<int>(sizeof(ShimFile)) + shim.real->szOsFile;
        shim.vfs.zName = "vela-faulty-disk";
        shim.vfs.pNext = nullptr;
        shim.vfs.xOpen = Open;
        shim.vfs.xDelete = Delete;
        shim.vfs.xAccess = Access;
        shim.vfs.xFullPathname = FullPathname;
        shim.vfs.xRandomness = Randomness;
        shim.vfs.xSleep = Sleep;
        shim.vfs.xCurrentTime = CurrentTime;
        shim.vfs.xGetLastError = GetLastError;
        shim.vfs.xCurrentTimeInt64 = CurrentTimeInt64;
        // The 1 makes it the default, so a database opened without naming a VFS goes through it.
        // Connections opened earlier keep the VFS they had.
        if (sqlite3_vfs_register(&shim.vfs, 1) != SQLITE_OK)
            throw std::runtime_error("Cannot install the faulty disk");
    });
}

} // namespace

FaultyDisk::FaultyDisk(const QString& folder, const QString& spared) {
    Install();
    shim.folder = QDir(folder).absolutePath().toStdString() + "/";
    shim.spared = spared.isEmpty() ? std::string() : shim.folder + spared.toStdString() + "/";
    shim.fault = Fault::None;
}

FaultyDisk::~FaultyDisk() {
    shim.fault = Fault::None;
}

void FaultyDisk::Set(Fault fault) {
    shim.fault = fault;
}

int DamageSealedRows(const QString& saveFile, const QString& where) {
    Database database(saveFile);
    std::vector<std::pair<qint64, QByteArray>> rows;
    // The rows are gathered first, so that no update runs while the select still steps through the
    // table. `where` goes into the statement as it is and must be a valid SQL condition.
    database.ForEach("SELECT rowid, sealed FROM rows WHERE " + where.toStdString(), {},
                     [&](const SqlRow& row) { rows.emplace_back(row.Integer(0), row.Blob(1)); });
    for (auto& [id, sealed] : rows) {
        // Flips a single bit, so the byte differs for certain and the length stays: in 5 bytes,
        // the one at index 2 goes from 0x41 to 0x61. Damaging the same row twice restores it.
        sealed[sealed.size() / 2] = static_cast<char>(sealed[sealed.size() / 2] ^ 0x20);
        database.Execute("UPDATE rows SET sealed = ? WHERE rowid = ?", {sealed, id});
    }
    return static_cast<int>(rows.size());
}

} // namespace zemko::test
