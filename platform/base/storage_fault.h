#pragma once

#include "platform/base/error.h"

namespace zemko {

class DatabaseError;

/// Saved data that cannot be used, found while the program starts: told in a window of its own in
/// place of the program, with the file or folder where it is, which stays as it is.
class StorageFault : public Error {
public:
    /// `kind` names the texts that say so: DAMAGED, READ_ONLY, FULL, CANNOT_OPEN, LINK (a link at
    /// the name of a file or folder of the app's), NOT_OWN (another user's, a second hard link to
    /// it, a FIFO, a socket or a device there), SECOND_NAME (the user's own file, whose one fault
    /// is a second hard link), IN_THE_WAY (the user's own folder at
    /// the name of a file that a library makes, such as SQLite's journal), NOT_YOURS (a data folder
    /// of another user), SHARED (one that others share), OPEN_ABOVE (one in a folder that another
    /// user may write in), KEY_CANNOT_OPEN or KEY_CANNOT_SET_ASIDE. Those of the data folder and
    /// its names are StoreNames::Unusable's.
    StorageFault(QString kind, QString place, const QString& message)
        : Error(message), kind(std::move(kind)), place(std::move(place)) {}
    /// For a database at `place` that failed to open.
    StorageFault(const DatabaseError& error, QString place);

    const QString kind;
    const QString place;
};

} // namespace zemko
