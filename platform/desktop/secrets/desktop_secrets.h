#pragma once

#include "platform/ports/device/secret_store.h"

namespace zemko {

/// Each secret in a file of its own, readable by this user alone, in a folder outside the data
/// folder. For a desktop where no secret service runs.
class KeyFileSecrets final : public SecretStore {
public:
    /// The keys go in `folder`, or, when a `scope` is given, in the folder `scope` of `folder`,
    /// which then holds the key folders of other scopes too. Both are the app's own.
    explicit KeyFileSecrets(QString folder, const QString& scope = {});

    /// Throws a StorageFault when the folder, or a key file in it, is there but cannot be read, so
    /// that nothing is made anew in place of what it may hold, or when the key kept under `name`
    /// holds no key of `size` bytes and cannot be set aside. Then takes from others what they may
    /// do in the folders; the key files keep their modes.
    void RequireReadable(const QString& name, qsizetype size);

    Task<std::optional<QByteArray>> Read(QString name, qsizetype size) override;
    /// A file that is there already, which can only be a damaged one, is set aside, not written
    /// over.
    Task<> Write(QString name, QByteArray secret) override;

private:
    QString PathOf(const QString& name) const;
    /// Why what is at `path` cannot be read, or nothing when it can or is not there.
    static std::optional<QString> WhyUnreadable(const QString& path, bool isFolder);
    /// The key in the file at `path`, or nothing when it holds no key of `size` bytes.
    static std::optional<QByteArray> KeyIn(const QString& path, qsizetype size);
    /// Renames the file beside itself, under a name that nothing has, never through a link.
    /// Throws a SecretStoreError when it cannot.
    static void SetAside(const QString& path);
    /// The folders, closed to others.
    bool KeepFoldersPrivate() const;

    const QStringList folders;
    /// Where the keys are.
    const QString folder;
    /// Keys found damaged, and set aside, before they were read.
    QStringList damaged;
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
