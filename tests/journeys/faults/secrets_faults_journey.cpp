#include "app/screens/sign_in/login_popups.h"
#include "framework/monetization/purchases/iap_manager.h"
#include "platform/base/crypto.h"
#include "platform/base/files.h"
#include "platform/cloud/rest_auth.h"
#include "platform/engine/engine_settings.h"
#include "platform/engine/storage/save_store.h"
#include "tests/support/journey/journey.h"
#include "tests/support/shipped_secrets.h"

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>

namespace vela::test {
namespace {

constexpr auto kEmail = "grace@example.com";
constexpr auto kPassword = "correct horse battery";

/// With every log switched on, signs in by e-mail, chats and buys, and then looks for the secrets
/// that went over the wire in the log and in the data folder.
class SecretsFaultsJourney : public Journey {
protected:
    SecretsFaultsJourney() {
        OverrideSettings("GlobalConfig", QJsonObject{{"selectedProfileId", 2}});
        OverrideSettings("ThirdPartyConfig",
                         QJsonObject{{"trackingConfig", QJsonObject{{"debugLog", true}}}});
    }

    static bool IsSecretName(const QString& name) {
        static const QRegularExpression pattern("^auth$|token|password|session|secret|key",
                                                QRegularExpression::CaseInsensitiveOption);
        return name.contains(pattern);
    }

    /// Every token, password, key and session id that the app sent.
    QSet<QString> SentSecrets() {
        QSet<QString> secrets{kPassword, EngineSettings::Ins().savePassword};
        const auto add = [&](const QString& name, const QString& value) {
            if (IsSecretName(name) && value.size() >= 8)
                secrets.insert(value);
        };
        for (const auto& request : Services().router.Requests()) {
            if (const QString token = request.BearerToken(); !token.isEmpty())
                secrets.insert(token);
            for (const auto& [name, value] : request.Query().asKeyValueRange())
                add(name, value);
            const QJsonObject json = QJsonDocument::fromJson(request.body).object();
            for (auto field = json.begin(); field != json.end(); ++field)
                add(field.key(), field.value().toString());
            if (json.isEmpty() && !request.body.startsWith('{')) {
                for (const auto& [name, value] : request.Form().asKeyValueRange())
                    add(name, value);
            }
        }
        for (const char* asset : {"BackendSettings", "LocalServices"}) {
            const QJsonObject settings =
                Json::Parse(Files::Read(":/assets/GameAssets/" + QString(asset) + ".json"))
                    .toObject();
            for (auto field = settings.begin(); field != settings.end(); ++field)
                add(field.key(), field.value().toString());
        }
        return secrets;
    }
};

TEST_F(SecretsFaultsJourney, NoSecretIsLoggedOrKeptInTheClear) {
    WaitForMain();
    RegisterByMail(kEmail, kPassword);
    OpenMailLink(kEmail);
    Advance(4);
    Click("signInByEmailButton");
    Type("LoginByEmail/emailField", kEmail);
    Type("LoginByEmail/passwordField", kPassword);
    PressKey(Qt::Key_Return);
    ASSERT_TRUE(Disappears("LoginByEmail"));
    WaitForMain();

    Type("chatInput", "Tell me a secret");
    PressKey(Qt::Key_Return);
    ASSERT_TRUE(Appears("chatInput"));
    zemko::IAPManager::Ins().DoPurchase("com.qxrt.velaai.month");
    Click("TestPurchaseSheet/buyButton");
    Advance(25);
    Restart();
    WaitForMain();
    const QSet<QString> secrets = SentSecrets();
    // What the save password that ships opens must not sign anybody in.
    const QStringList opened =
        zemko::test::TextsOpenedWithShippedPassword(dataDir.filePath("save.db"));
    ASSERT_FALSE(opened.isEmpty());
    for (const QString& text : opened) {
        EXPECT_FALSE(secrets.contains(text)) << "save.db opens to " << text.toStdString();
        EXPECT_FALSE(text.size() >= 16 && Refreshes(text))
            << "save.db opens to the refresh token " << text.toStdString();
    }
    // While the app runs, so that SQLite's own files are there too.
    ASSERT_TRUE(QFile::exists(dataDir.filePath("save.db-wal")));
    EXPECT_THAT(zemko::test::OpenToOthers(dataDir.path()), testing::IsEmpty());
    StopRuntime();

    ASSERT_GE(secrets.size(), 5) << "The journey sent too few secrets to prove anything";
    const QString lines = log.Lines().join('\n');
    ASSERT_FALSE(lines.isEmpty());
    for (const QString& secret : secrets)
        EXPECT_FALSE(lines.contains(secret)) << "The log holds " << secret.toStdString();

    int files = 0;
    for (QDirIterator it(dataDir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        if (path.startsWith(dataDir.filePath("services/")))
            continue;
        ++files;
        const QByteArray bytes = Files::Read(path);
        for (const QString& secret : secrets)
            EXPECT_FALSE(bytes.contains(secret.toUtf8()))
                << path.toStdString() << " holds " << secret.toStdString();
    }
    EXPECT_GT(files, 1);
}

/// The session as it was saved before there was a session key.
struct SessionUnderTheSavePassword {
    zemko::CloudUser user;
    QString refreshToken;
};
BOOST_DESCRIBE_STRUCT(SessionUnderTheSavePassword, (), (user, refreshToken))

/// A session bus of its own, which knows nothing of the desktop that the tests run on: it has a
/// configuration of its own, which names none of the machine's services, and no display. It starts
/// the desktop's secret service on the first call, when one is installed, with its keyrings in
/// `folder`; that one has no keyring open, and neither a display nor a prompter to ask for one
/// with, and so fails at once.
class SessionBus {
public:
    explicit SessionBus(const QString& folder) {
        const QString services = folder + "/services";
        QDir().mkpath(services);
        if (const QString keyring = QStandardPaths::findExecutable("gnome-keyring-daemon");
            !keyring.isEmpty())
            zemko::Files::Write(services + "/org.freedesktop.secrets.service",
                                QString("[D-BUS Service]\nName=org.freedesktop.secrets\n"
                                        "Exec=%1 --start --foreground --components=secrets\n")
                                    .arg(keyring)
                                    .toUtf8());
        const QString config = folder + "/bus.conf";
        zemko::Files::Write(config, QString(R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=%1</listen>
  <servicedir>%2</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)")
                                        .arg(folder.toHtmlEscaped(), services.toHtmlEscaped())
                                        .toUtf8());
        environment.insert("XDG_DATA_HOME", folder);
        for (const char* desktop : {"DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY"})
            environment.remove(desktop);
        daemon.setProcessEnvironment(environment);
        daemon.start("dbus-daemon", {"--config-file=" + config, "--nofork", "--print-address=1"});
        while (!address.endsWith('\n') && daemon.waitForReadyRead())
            address += daemon.readAllStandardOutput();
        address = address.trimmed();
        environment.insert("DBUS_SESSION_BUS_ADDRESS", Address());
    }
    ~SessionBus() {
        if (keyring.state() != QProcess::NotRunning) {
            keyring.terminate();
            keyring.waitForFinished();
        }
        daemon.terminate();
        daemon.waitForFinished();
    }

    QString Address() const { return QString::fromUtf8(address); }

    /// Starts the secret service with its keyring open, and waits until it answers.
    bool StartKeyring() {
        keyring.setProcessEnvironment(environment);
        keyring.start("gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
        keyring.write("keyring password");
        keyring.closeWriteChannel();
        const QStringList ask{"--session",
                              "--dest=org.freedesktop.DBus",
                              "--print-reply",
                              "/org/freedesktop/DBus",
                              "org.freedesktop.DBus.NameHasOwner",
                              "string:org.freedesktop.secrets"};
        QElapsedTimer since;
        since.start();
        while (since.elapsed() < 20'000) {
            QProcess owner;
            owner.setProcessEnvironment(environment);
            owner.start("dbus-send", ask);
            owner.waitForFinished();
            if (owner.readAllStandardOutput().contains("boolean true"))
                return true;
            if (!keyring.waitForFinished(50) && keyring.state() == QProcess::NotRunning)
                return false;
        }
        return false;
    }

private:
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QProcess daemon;
    QProcess keyring;
    QByteArray address;
};

enum class Desktop { WithoutABus, OnABusWithNoUsableSecretService, WithASecretService };
BOOST_DESCRIBE_ENUM(Desktop, WithoutABus, OnABusWithNoUsableSecretService, WithASecretService)

/// The shipped program on what an earlier version left: a data folder that others could read, and
/// a session under the save password alone. Each test has a config folder of its own.
class ShippedProgram : public zemko::test::ServicesTest {
protected:
    void LeaveAsAnEarlierVersionDid(const QString& token) {
        SessionUnderTheSavePassword old{zemko::CloudAuth::Ins().CurrentUser().value(), token};
        zemko::SaveStore::Ins().Save("CloudSession", old);
        StopRuntime();
        EndServices();
        const auto open = [](const QString& path, bool isFolder) {
            QFile::setPermissions(
                path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther |
                          (isFolder ? QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther
                                    : QFile::Permissions()));
        };
        open(dataDir.path(), true);
        for (QDirIterator it(dataDir.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
             it.hasNext();) {
            const QFileInfo entry = it.nextFileInfo();
            open(entry.filePath(), entry.isDir());
        }
    }

    /// Until the boot has gone past the sign-in, which it does only with a session, and the
    /// output holds `awaited`.
    std::string RunPastTheSignIn(const QByteArray& awaited = {}) {
        const auto pastTheSignIn = [](const QByteArray& output) {
            const qsizetype signIn = output.indexOf("Boot - Step [Authenticate User]");
            return signIn >= 0 && output.indexOf("Boot - Step [", signIn + 1) > 0;
        };
        return RunUntil(
            [&](const QByteArray& output) {
                EXPECT_TRUE(pastTheSignIn(output)) << output.toStdString();
                EXPECT_TRUE(output.contains(awaited)) << output.toStdString();
            },
            [&](const QByteArray& output) {
                return pastTheSignIn(output) && output.contains(awaited);
            });
    }

    /// Runs the program until `done` holds of its output, or for a minute at most, and then has
    /// `check` judge the output.
    std::string RunUntil(const std::function<void(const QByteArray&)>& check,
                         const std::function<bool(const QByteArray&)>& done) {
        zemko::Files::Write(settingsDir.filePath("mine.json"),
                            QJsonDocument(programSettings).toJson());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        if (bus)
            environment.insert("DBUS_SESSION_BUS_ADDRESS", bus->Address());
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(
            QCoreApplication::applicationDirPath() + "/../vela",
            {"--data-dir", dataDir.path(), "--settings", settingsDir.filePath("mine.json")});
        QByteArray output;
        QElapsedTimer sinceStart;
        sinceStart.start();
        while (!done(output) && program.state() != QProcess::NotRunning &&
               sinceStart.elapsed() < 60'000) {
            program.waitForReadyRead(50);
            output += program.readAll();
        }
        check(output);
        program.terminate();
        EXPECT_TRUE(program.waitForFinished(150'000));
        output += program.readAll();
        EXPECT_EQ(program.exitCode(), 0) << output.toStdString();
        return output.toStdString();
    }

    /// The key files that the program left in its config folder.
    static QStringList KeyFiles() {
        QStringList found;
        for (QDirIterator keys(ProgramConfig(), {"*.key"}, QDir::Files,
                               QDirIterator::Subdirectories);
             keys.hasNext();)
            found.append(keys.next());
        return found;
    }

    static QString ProgramConfig() {
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/vela";
    }

    /// The texts that those key files open of the saved session.
    static QStringList OpenedWithKeyFiles(const zemko::CloudSession& saved) {
        QStringList opened;
        for (const QString& path : KeyFiles()) {
            const QByteArray key = QByteArray::fromBase64(zemko::Files::Read(path).trimmed());
            if (const auto plain = zemko::Crypto::Sealer(key).Open(
                    QByteArray::fromBase64(saved.sealedRefreshToken.toLatin1()),
                    ("CloudSession\n" + saved.user.userId).toUtf8()))
                opened.append(QString::fromUtf8(*plain));
        }
        return opened;
    }

    QJsonObject programSettings{{"GlobalConfig", QJsonObject{{"selectedProfileId", 2}}}};
    QTemporaryDir settingsDir;
    QTemporaryDir keyringDir;
    std::optional<SessionBus> bus;
};

class SecretsFaultsProgram : public ShippedProgram, public testing::WithParamInterface<Desktop> {};

TEST_P(SecretsFaultsProgram, AnOldInstallIsClosedToOthersAndKeepsItsSessionUnderAKeyOfItsOwn) {
    const zemko::CloudUser user = Await(zemko::CloudAuth::Ins().SignInAnonymously());
    Await(zemko::CloudAuth::Ins().IdToken(true));
    const QString token = Services().router.Requests("/token").at(0).Form()["refresh_token"];
    LeaveAsAnEarlierVersionDid(token);
    ASSERT_THAT(zemko::test::OpenToOthers(dataDir.path()), testing::Not(testing::IsEmpty()));
    if (GetParam() != Desktop::WithoutABus)
        ASSERT_FALSE(bus.emplace(keyringDir.path()).Address().isEmpty())
            << "dbus-daemon did not start";
    if (GetParam() == Desktop::WithASecretService)
        ASSERT_TRUE(bus->StartKeyring()) << "The secret service did not start";

    const QStringList keyFilesBefore = KeyFiles();
    const std::string output = RunPastTheSignIn();

    EXPECT_THAT(zemko::test::OpenToOthers(dataDir.path()), testing::IsEmpty());
    EXPECT_THAT(zemko::test::OpenToOthers(ProgramConfig()), testing::IsEmpty());
    const QStringList opened =
        zemko::test::TextsOpenedWithShippedPassword(dataDir.filePath("save.db"));
    StartRuntime();
    for (const QString& text : opened)
        EXPECT_FALSE(text.size() >= 16 && Refreshes(text))
            << "save.db opens to the refresh token " << text.toStdString();

    // The same session, sealed under a key that the program keeps apart from the data folder.
    zemko::CloudSession saved;
    zemko::SaveStore::Ins().Load("CloudSession", saved);
    EXPECT_EQ(saved.user.userId, user.userId);
    if (GetParam() != Desktop::WithASecretService) {
        EXPECT_EQ(OpenedWithKeyFiles(saved), QStringList{token}) << output;
        return;
    }
    // There the key is in the keyring alone, and the next start finds it.
    EXPECT_EQ(KeyFiles(), keyFilesBefore) << output;
    StopRuntime();
    EndServices();
    RunPastTheSignIn();
}

INSTANTIATE_TEST_SUITE_P(, SecretsFaultsProgram,
                         testing::Values(Desktop::WithoutABus,
                                         Desktop::OnABusWithNoUsableSecretService,
                                         Desktop::WithASecretService),
                         [](const testing::TestParamInfo<Desktop>& info) {
                             return std::string(boost::describe::enum_to_string(info.param, ""));
                         });

/// Which call of the boot is the first to need the session, by what the profile syncs.
struct LostKeyCase {
    const char* name;
    bool storeRemoteData;
    bool syncDate;
    const char* failingStep;
};

class LostKeyProgram : public ShippedProgram, public testing::WithParamInterface<LostKeyCase> {};

TEST_P(LostKeyProgram, ASessionWhoseKeyIsGoneIsSignedOutAndTheNextStartAsksForASignIn) {
    QJsonArray profiles =
        zemko::Json::Parse(zemko::Files::Read(":/assets/GameAssets/Profiles.json"))["profiles"]
            .toArray();
    for (QJsonValueRef profile : profiles) {
        QJsonObject changed = profile.toObject();
        changed["storeRemoteData"] = GetParam().storeRemoteData;
        changed["syncDate"] = GetParam().syncDate;
        profile = changed;
    }
    programSettings["Profiles"] = QJsonObject{{"profiles", profiles}};
    Await(zemko::CloudAuth::Ins().SignInAnonymously());
    Await(zemko::CloudAuth::Ins().IdToken(true));
    LeaveAsAnEarlierVersionDid(Services().router.Requests("/token").at(0).Form()["refresh_token"]);
    // This start seals the session under a key file of the program's; then the key is lost.
    RunPastTheSignIn();
    const QStringList keyFiles = KeyFiles();
    ASSERT_FALSE(keyFiles.isEmpty());
    for (const QString& path : keyFiles)
        ASSERT_TRUE(QFile::remove(path));

    const auto goneOn = [](const QByteArray& output) {
        return output.contains("Boot - Waiting for a sign-in") ||
               output.contains("Boot - Completed");
    };
    const std::string output = RunUntil(
        [&](const QByteArray& output) { EXPECT_TRUE(goneOn(output)) << output.toStdString(); },
        goneOn);
    EXPECT_THAT(output, testing::HasSubstr("does not open with this install's session key"));
    // The step that met the lost key is the one that sent the boot back.
    const std::size_t back = output.find("The session has ended: back to the sign-in");
    ASSERT_NE(back, std::string::npos) << output;
    const std::string inStep = "Boot - Step [" + std::string(GetParam().failingStep) + "]";
    EXPECT_EQ(output.rfind("Boot - Step [", back), output.rfind(inStep, back)) << output;
    EXPECT_THAT(output, testing::Not(testing::HasSubstr(".qml:")));

    // Signed out for good: the saved session is gone with its key.
    StartRuntime();
    EXPECT_FALSE(zemko::SaveStore::Ins().Exists("CloudSession")) << output;
}

INSTANTIATE_TEST_SUITE_P(
    , LostKeyProgram,
    testing::Values(LostKeyCase{"WithTheCloudDocument", true, false, "Sync Remote Data"},
                    LostKeyCase{"WithServerDates", false, true, "Update User Login"},
                    LostKeyCase{"WithTheBackendAlone", false, false, "Authenticate Game Service"}),
    [](const testing::TestParamInfo<LostKeyCase>& info) { return std::string(info.param.name); });

/// Takes the secret service's name on the bus, and never answers.
class SilentSecretService : public QDBusVirtualObject {
public:
    explicit SilentSecretService(const QString& address)
        : bus(QDBusConnection::connectToBus(address, "silent secret service")) {}
    ~SilentSecretService() override { QDBusConnection::disconnectFromBus(bus.name()); }

    bool Start() {
        return bus.registerService("org.freedesktop.secrets") &&
               bus.registerVirtualObject("/", this, QDBusConnection::SubPath);
    }

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage&, const QDBusConnection&) override { return true; }

private:
    QDBusConnection bus;
};

using SilentSecretsProgram = SecretsFaultsProgram;

TEST_F(SilentSecretsProgram, ASecretServiceThatNeverAnswersHoldsUpNeitherTheStartNorTheSession) {
    Await(zemko::CloudAuth::Ins().SignInAnonymously());
    Await(zemko::CloudAuth::Ins().IdToken(true));
    const QString token = Services().router.Requests("/token").at(0).Form()["refresh_token"];
    LeaveAsAnEarlierVersionDid(token);
    ASSERT_FALSE(bus.emplace(keyringDir.path()).Address().isEmpty()) << "dbus-daemon did not start";
    SilentSecretService silent(bus->Address());
    ASSERT_TRUE(silent.Start());

    const QStringList keyFilesBefore = KeyFiles();
    const std::string output = RunPastTheSignIn("The secret service did not answer");

    // The boot went on with the session, the service was given up on, and no key was made in
    // place of the one that it may hold. The old save stays until the key can be had.
    EXPECT_EQ(KeyFiles(), keyFilesBefore) << output;
    EXPECT_TRUE(
        zemko::test::TextsOpenedWithShippedPassword(dataDir.filePath("save.db")).contains(token));
}

} // namespace
} // namespace vela::test
