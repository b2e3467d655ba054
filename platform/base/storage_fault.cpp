#include "platform/base/storage_fault.h"

#include "platform/base/database.h"

#include <QFileInfo>

namespace zemko {

StorageFault::StorageFault(const DatabaseError& error, QString place)
    : StorageFault(
          [&, cause = error.Why()] {
              using enum DatabaseError::Cause;
              // A file that can be read, in a folder where its log cannot be made, is read-only.
              const QFileInfo file(place);
              if (cause == ReadOnly || (cause == CannotOpen && file.isFile() && file.isReadable() &&
                                        !QFileInfo(file.path()).isWritable()))
                  return "READ_ONLY";
              return cause == Damaged ? "DAMAGED" : cause == Full ? "FULL" : "CANNOT_OPEN";
          }(),
          place, error.Message()) {}

} // namespace zemko
