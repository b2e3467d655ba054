#pragma once

#include "platform/ports/device/secret_store.h"

namespace zemko {

/// Each secret in a file of its own, readable by this user alone, in a folder outside the data
/// folder. For a desktop where no secret service runs.
class KeyFileSecrets final : public SecretStore {
public:
    explicit KeyFileSecrets(QString folder);

    /// Throws a StorageFault when the folder, or a key file in it, is there but cannot be read, so
    /// that nothing is made anew in place of what it may hold. Takes from others what they may do
    /// in the folder.
    void RequireReadable() const;

    Task<std::optional<QByteArray>> Read(QString name, qsizetype size) override;
    /// A file that is there already, which can only be a damaged one, is set aside, not written
    /// over.
    Task<> Write(QString name, QByteArray secret) override;

private:
    QString PathOf(const QString& name) const;
    /// Why what is at `path` cannot be read, or nothing when it can or is not there.
    static std::optional<QString> WhyUnreadable(const QString& path, bool isFolder);
    static void SetAside(const QString& path);

    const QString folder;
};

/// The desktop's secret service. Where it is missing or refuses a write, the secrets go to
/// `fallback`, and from then on they are read from there. A service that is locked, or that does
/// not answer within a few seconds, fails a read, so that nothing is made anew in its place.
class KeychainSecrets final : public SecretStore {
public:
    /// `scope` tells this install's secrets from those of another data folder.
    KeychainSecrets(QString service, QString scope, std::shared_ptr<SecretStore> fallback);

    Task<std::optional<QByteArray>> Read(QString name, qsizetype size) override;
    Task<> Write(QString name, QByteArray secret) override;

private:
    QString KeyOf(const QString& name) const { return scope + ": " + name; }

    const QString service;
    const QString scope;
    const std::shared_ptr<SecretStore> fallback;
    bool isUnusable = false;
};

} // namespace zemko
