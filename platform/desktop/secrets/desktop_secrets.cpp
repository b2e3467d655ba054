#include "platform/desktop/secrets/desktop_secrets.h"

#include "platform/base/files.h"
#include "platform/base/storage_fault.h"
#include "platform/engine/clock.h"

#include <QDir>
#include <QFile>

#include <qt6keychain/keychain.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace zemko {
namespace {

// A running service answers in milliseconds; one that shows an unlock prompt may wait far longer.
constexpr double kKeychainPatienceSeconds = 10;
/// A key is a few dozen bytes in base64, with a line's end.
constexpr qint64 kMostKeyFileBytes = 4096;

struct KeychainAnswer {
    bool timedOut = true;
    QKeychain::Error error = QKeychain::OtherError;
    QString message = "The secret service did not answer";
    QByteArray data;
};

Task<> GiveUpAfter(Deferred<KeychainAnswer> answer, double seconds) {
    co_await Delay(seconds, TimeBase::Real);
    answer.Resolve(KeychainAnswer());
}

/// Starts the job, and hands on its outcome, or a time-out.
Task<KeychainAnswer> Run(QKeychain::Job* job) {
    const Deferred<KeychainAnswer> answer;
    job->setAutoDelete(true);
    QObject::connect(job, &QKeychain::Job::finished,
                     [answer, busy = Runtime::Current().MarkBusy()](QKeychain::Job* done) {
                         const auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(done);
                         answer.Resolve(KeychainAnswer{false, done->error(), done->errorString(),
                                                       read ? read->binaryData() : QByteArray()});
                     });
    job->start();
    GiveUpAfter(answer, kKeychainPatienceSeconds);
    return answer.GetTask();
}

/// False for a service that runs but is locked, or said no. A bus without a secret service is
/// reported as an error of no particular kind.
bool IsMissing(const KeychainAnswer& answer) {
    return !answer.timedOut && answer.error != QKeychain::AccessDenied &&
           answer.error != QKeychain::AccessDeniedByUser;
}

} // namespace

KeyFileSecrets::KeyFileSecrets(QString folder, const QString& scope)
    : folders(scope.isEmpty() ? QStringList{folder} : QStringList{folder, folder + '/' + scope}),
      folder(folders.back()) {}

QString KeyFileSecrets::PathOf(const QString& name) const {
    return folder + '/' +
           QString::fromLatin1(name.toUtf8().toBase64(QByteArray::Base64UrlEncoding |
                                                      QByteArray::OmitTrailingEquals)) +
           ".key";
}

std::optional<QString> KeyFileSecrets::WhyUnreadable(const QString& path, bool isFolder) {
    struct stat found {};
    // A key file's own name is looked at: a link there is not the app's, and is not followed.
    const QByteArray name = QFile::encodeName(path);
    if ((isFolder ? ::stat(name.constData(), &found) : ::lstat(name.constData(), &found)) != 0)
        return errno == ENOENT
                   ? std::nullopt
                   : std::optional(path + ": " + QString::fromLocal8Bit(strerror(errno)));
    if (S_ISLNK(found.st_mode))
        return path + " is a link, which is neither read nor written through";
    if (isFolder ? !S_ISDIR(found.st_mode) : !S_ISREG(found.st_mode))
        return path + (isFolder ? " is not a folder" : " is not a file");
    if (::access(name.constData(), isFolder ? R_OK | X_OK : R_OK) != 0)
        return path + ": " + QString::fromLocal8Bit(strerror(errno));
    return std::nullopt;
}

std::optional<QByteArray> KeyFileSecrets::KeyIn(const QString& path, qsizetype size) {
    // The app writes it itself, so it is read as one of the app's own files: never through a link,
    // nor another's file or a second name, never more than a key's few bytes, and never a FIFO.
    const auto decoded = QByteArray::fromBase64Encoding(
        Files::Read(path, kMostKeyFileBytes).trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != size)
        return std::nullopt;
    return decoded.decoded;
}

void KeyFileSecrets::SetAside(const QString& path) {
    for (int copy = 1;; ++copy) {
        const QString aside =
            path + (copy == 1 ? QString(".damaged") : QString(".damaged-%1").arg(copy));
        const int failure = Files::RenameWithoutReplacing(path, aside);
        if (failure == 0) {
            Log::Warning("The damaged key file " + path + " was set aside as " + aside);
            return;
        }
        if (failure != EEXIST || copy == 100)
            throw SecretStoreError(QString("Cannot set the damaged key file %1 aside: %2")
                                       .arg(path, QString::fromLocal8Bit(strerror(failure))));
    }
}

bool KeyFileSecrets::KeepFoldersPrivate() const {
    bool kept = true;
    for (const QString& path : folders)
        kept = (!QFileInfo(path).isDir() || Files::KeepPrivate(path)) && kept;
    return kept;
}

void KeyFileSecrets::RequireReadable(const QString& name, qsizetype size) {
    // All is looked at before a mode is changed: what is told in a window stays as it was.
    if (const auto why = WhyUnreadable(folder, true))
        throw StorageFault("KEY_CANNOT_OPEN", folder, *why);
    if (QFileInfo::exists(folder)) {
        for (const QString& file :
             QDir(folder).entryList({"*.key"}, QDir::AllEntries | QDir::System | QDir::Hidden)) {
            const QString path = folder + '/' + file;
            if (const auto why = WhyUnreadable(path, false))
                throw StorageFault("KEY_CANNOT_OPEN", path, *why);
        }
        // Set aside now, so that one that cannot be is told before anything is made in its place.
        const QString path = PathOf(name);
        try {
            if (Files::Exists(path) && !KeyIn(path, size)) {
                SetAside(path);
                damaged.append(name);
            }
        } catch (const SecretStoreError& error) {
            throw StorageFault("KEY_CANNOT_SET_ASIDE", path, error.Message());
        } catch (const Error& error) {
            throw StorageFault("KEY_CANNOT_OPEN", path, error.Message());
        }
    }
    if (!KeepFoldersPrivate())
        Log::Warning("Others can still enter the key folder " + folder);
}

Task<std::optional<QByteArray>> KeyFileSecrets::Read(QString name, qsizetype size) {
    const QString path = PathOf(name);
    if (damaged.removeOne(name))
        throw DamagedSecretError(
            QString("The key file %1 held no key of %2 bytes, and was set aside")
                .arg(path)
                .arg(size));
    for (const auto& why : {WhyUnreadable(folder, true), WhyUnreadable(path, false)})
        if (why)
            throw SecretStoreError(*why);
    if (!Files::Exists(path))
        co_return std::nullopt;
    std::optional<QByteArray> key;
    try {
        key = KeyIn(path, size);
    } catch (const Error& error) {
        throw SecretStoreError(error.Message());
    }
    if (!key) {
        try {
            SetAside(path);
        } catch (const SecretStoreError& error) {
            // Then the new key cannot be written either, which is told when it is tried.
            Log::Warning(error.Message());
        }
        throw DamagedSecretError(
            QString("The key file %1 holds no key of %2 bytes").arg(path).arg(size));
    }
    // Its mode stays as it is: what its owner closed stays closed.
    co_return key;
}

Task<> KeyFileSecrets::Write(QString name, QByteArray secret) {
    const QString path = PathOf(name);
    try {
        if (!QDir().mkpath(folder))
            throw Error("Cannot make the folder " + folder);
        if (!KeepFoldersPrivate())
            throw Error("Cannot keep others out of " + folder);
        // A link at its name is not the app's: it is neither set aside nor written through.
        if (Files::IsLink(path))
            throw Error(path + " is a link, which is not written through");
        if (Files::Exists(path))
            SetAside(path);
        Files::Write(path, secret.toBase64() + '\n');
        if (!QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner))
            throw Error("Cannot keep others from reading " + path);
    } catch (const Error& error) {
        throw SecretStoreError(error.Message());
    }
    co_return;
}

KeychainSecrets::KeychainSecrets(QString service, QString scope,
                                 std::shared_ptr<SecretStore> fallback)
    : service(std::move(service)), scope(std::move(scope)), fallback(std::move(fallback)) {}

Task<std::optional<QByteArray>> KeychainSecrets::Read(QString name, qsizetype size) {
    // Written there while the service was missing, and so read from there for good.
    if (auto kept = co_await fallback->Read(name, size))
        co_return kept;
    auto* job = new QKeychain::ReadPasswordJob(service);
    job->setKey(KeyOf(name));
    const KeychainAnswer answer = co_await Run(job);
    if (answer.error == QKeychain::NoError) {
        // Left for the next write to replace: the service has no place to set it aside.
        if (answer.data.size() != size)
            throw DamagedSecretError(
                QString("The secret service holds no key of %1 bytes").arg(size));
        co_return answer.data;
    }
    if (answer.error == QKeychain::EntryNotFound)
        co_return std::nullopt;
    if (!IsMissing(answer))
        throw SecretStoreError("The secret service failed: " + answer.message);
    // Not written over in the service, which may yet hold the secret when it works again.
    Log::Warning("The secret service cannot be used (" + answer.message +
                 "), so the keys go to key files");
    isUnusable = true;
    co_return std::nullopt;
}

Task<> KeychainSecrets::Write(QString name, QByteArray secret) {
    if (isUnusable) {
        co_await fallback->Write(name, secret);
        co_return;
    }
    auto* job = new QKeychain::WritePasswordJob(service);
    job->setKey(KeyOf(name));
    job->setBinaryData(secret);
    const KeychainAnswer answer = co_await Run(job);
    if (answer.error != QKeychain::NoError) {
        Log::Warning("The secret service did not keep a key (" + answer.message +
                     "), so it goes to a key file");
        co_await fallback->Write(name, secret);
    }
}

} // namespace zemko
