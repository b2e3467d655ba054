#pragma once

#include "platform/ports/device/secret_store.h"

namespace zemko {

/// Each secret in a file of its own, readable by this user alone, in a folder outside the data
/// folder. For a desktop where no secret service runs.
class KeyFileSecrets final : public SecretStore {
public:
    explicit KeyFileSecrets(QString folder);

    Task<std::optional<QByteArray>> Read(QString name) override;
    Task<> Write(QString name, QByteArray secret) override;

private:
    QString PathOf(const QString& name) const;

    const QString folder;
};

/// The desktop's secret service. Where it is missing or refuses a write, the secrets go to
/// `fallback`, and from then on they are read from there. A service that is locked, or that does
/// not answer within a few seconds, fails a read, so that nothing is made anew in its place.
class KeychainSecrets final : public SecretStore {
public:
    /// `scope` tells this install's secrets from those of another data folder.
    KeychainSecrets(QString service, QString scope, std::shared_ptr<SecretStore> fallback);

    Task<std::optional<QByteArray>> Read(QString name) override;
    Task<> Write(QString name, QByteArray secret) override;

private:
    QString KeyOf(const QString& name) const { return scope + ": " + name; }

    const QString service;
    const QString scope;
    const std::shared_ptr<SecretStore> fallback;
    bool isUnusable = false;
};

} // namespace zemko
