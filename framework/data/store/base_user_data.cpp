/*
 * Saves a record at once or marks it dirty for later, in both cases before its observers are
 * notified.
 */
#include "framework/data/store/base_user_data.h"

#include "framework/data/store/local_data.h"

namespace zemko {

void BaseUserData::Save() {
    dirty = false;
    LocalData::Save(*this);
}

void BaseUserData::SaveAndNotify(const QStringList& scopes) {
    Save();
    Notify(scopes);
}

void BaseUserData::DirtyAndNotify(const QStringList& scopes) {
    dirty = true;
    Notify(scopes);
}

} // namespace zemko
