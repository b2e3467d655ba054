#pragma once

#include "platform/base/error.h"
#include "platform/engine/runtime.h"
#include "platform/engine/task.h"

#include <optional>

namespace zemko {

/// The secret store cannot be used now; it may be later.
class SecretStoreError : public Error {
public:
    using Error::Error;
};

/// What is kept under a name is not a secret of the size asked for: it can never be used. The
/// store has set it aside, where it can be, and a new secret may take its place.
class DamagedSecretError : public Error {
public:
    using Error::Error;
};

/// Keeps the few secrets of this install out of the data folder, where only this user can read
/// them. Both operations throw a SecretStoreError when the store cannot be used, and neither waits
/// on the main thread.
class SecretStore : public Port<SecretStore> {
public:
    /// None when nothing was written under `name`. Throws a DamagedSecretError when what is kept
    /// there is not `size` bytes long.
    virtual Task<std::optional<QByteArray>> Read(QString name, qsizetype size) = 0;
    virtual Task<> Write(QString name, QByteArray secret) = 0;
};

} // namespace zemko
