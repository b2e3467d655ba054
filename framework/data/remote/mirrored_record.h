#pragma once

#include "framework/data/remote/firestore_user_data.h"
#include "framework/data/remote/remotable_user_data.h"
#include "framework/data/store/user_record.h"

namespace zemko {

/// A user record that owns some fields of the user's cloud document.
template <class Self>
using MirroredRecord = UserRecord<Self, RemotableUserData<FirestoreUserData>>;

} // namespace zemko
