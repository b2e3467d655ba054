#include "platform/desktop/secrets/desktop_secrets.h"

#include "platform/base/files.h"
#include "platform/engine/clock.h"

#include <QFile>

#include <qt6keychain/keychain.h>

namespace zemko {
namespace {

// A running service answers in milliseconds; one that shows an unlock prompt may wait far longer.
constexpr double kKeychainPatienceSeconds = 10;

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

KeyFileSecrets::KeyFileSecrets(QString folder) : folder(std::move(folder)) {}

QString KeyFileSecrets::PathOf(const QString& name) const {
    return folder + '/' +
           QString::fromLatin1(name.toUtf8().toBase64(QByteArray::Base64UrlEncoding |
                                                      QByteArray::OmitTrailingEquals)) +
           ".key";
}

Task<std::optional<QByteArray>> KeyFileSecrets::Read(QString name) {
    const QString path = PathOf(name);
    if (!QFile::exists(path))
        co_return std::nullopt;
    QByteArray kept;
    try {
        kept = QByteArray::fromBase64(Files::Read(path).trimmed());
    } catch (const Error& error) {
        throw SecretStoreError(error.Message());
    }
    // What it sealed cannot be opened any more, so a new secret may take its place.
    if (kept.isEmpty()) {
        Log::Warning("The key file " + path + " is empty");
        co_return std::nullopt;
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    co_return kept;
}

Task<> KeyFileSecrets::Write(QString name, QByteArray secret) {
    const QString path = PathOf(name);
    try {
        if (!QDir().mkpath(folder) || !Files::KeepPrivate(folder))
            throw Error("Cannot keep others out of " + folder);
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

Task<std::optional<QByteArray>> KeychainSecrets::Read(QString name) {
    // Written there while the service was missing, and so read from there for good.
    if (auto kept = co_await fallback->Read(name))
        co_return kept;
    auto* job = new QKeychain::ReadPasswordJob(service);
    job->setKey(KeyOf(name));
    const KeychainAnswer answer = co_await Run(job);
    if (answer.error == QKeychain::NoError)
        co_return answer.data;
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
