/*
 * Drives the sign-in client through whole sessions and checks what each step leaves behind, in
 * memory, on disk and at the service. CloudAuthTest derives an address and two credentials from
 * one random name, and ErrorOf turns thrown errors into comparable codes. AuthProtocolTest keeps
 * to what a foreign server can also answer, so its tests run against the built-in services or an
 * emulator. Tests directly on CloudAuthTest also stop the services, move their clock or read the
 * requests they received. Restart stands for quitting and starting the app, so whatever holds
 * after it was read back from storage.
 */
#include "platform/base/database.h"
#include "platform/base/files.h"
#include "platform/cloud/rest_auth.h"
#include "platform/engine/storage/save_store.h"
#include "tests/support/services/services_test.h"
#include "tests/support/shipped_secrets.h"

#include <QDirIterator>

namespace zemko::test {
namespace {

using namespace std::chrono_literals;

class CloudAuthTest : public ServicesTest {
protected:
    static CloudAuth& Auth() { return CloudAuth::Ins(); }

    // Awaits the task and gives the code of an AuthException, or None on success, so refusals and
    // successes compare alike. An exception of another type passes through and fails the test.
    template <class T>
    AuthError ErrorOf(const Task<T>& task) {
        try {
            Await(task);
            return AuthError::None;
        } catch (const AuthException& error) {
            return error.Code();
        }
    }

    // Unique, since the tests of an interop run share one server.
    const QString name = services::RandomId(12).toLower();
    // The plus sign must be escaped in forms and queries, where a bare one decodes to a space. The
    // members below are built from name and email, so they have to stay declared after them.
    const QString email = name + "+tag@example.com";
    const CloudCredential password = CloudCredential::Email(email, "first secret");
    // The sub value identifies the provider account and comes from name, so each test has its own.
    // The address differs from email, which keeps this account apart from the password one.
    const CloudCredential google = CloudCredential::Google(
        Json::Print(QJsonObject{{"sub", name},
                                {"email", name + "@mail.example"},
                                {"name", "Ada L"},
                                {"picture", "http://example.com/ada.png"}}));
};

/// What any server of the protocol must pass. `scripts/test --interop` names another one.
class AuthProtocolTest : public CloudAuthTest {
protected:
    // The emulator member has its value before this body runs, and the settings are in place
    // before SetUp. With an empty name nothing is overridden and the built-in services answer.
    AuthProtocolTest() {
        if (!emulator.isEmpty()) {
            OverrideSettings("CloudSettings",
                             QJsonObject{{"authUrl", emulator + "/identitytoolkit.googleapis.com"},
                                         {"tokenUrl", emulator + "/securetoken.googleapis.com"}});
        }
    }

    // Acts as the user opening the mailed link. An emulator takes the form as extra query fields
    // of a GET; the built-in services take a GET for a plain visit and a POST when there are
    // fields, such as newPassword.
    void FollowMail(const FormFields& form = {}) {
        const HttpRequest request =
            !emulator.isEmpty() ? HttpRequest::Get(EmulatorLink() + '&' + EncodeForm(form))
            : form.empty()      ? HttpRequest::Get(Services().MailLink(email))
                                : HttpRequest::PostForm(Services().MailLink(email), form);
        EXPECT_EQ(Await(Fetch(request)).status, 200);
    }

private:
    // The emulator lists the codes of all its users, hence the filter by address. The loop runs to
    // the end, so the last matching entry wins, and the result is empty if none matches.
    QString EmulatorLink() {
        const HttpResponse codes =
            Await(Fetch(HttpRequest::Get(emulator + "/emulator/v1/projects/demo-vela/oobCodes")));
        QString link;
        for (const QJsonValue code : Json::Parse(codes.body)["oobCodes"].toArray()) {
            if (code["email"] == email)
                link = code["oobLink"].toString();
        }
        return link;
    }

    const QString emulator = qEnvironmentVariable("VELA_AUTH_EMULATOR");
};

TEST_F(AuthProtocolTest, RemembersTheUserUntilSignOut) {
    const QString id = SignInAnonymously();
    Restart();
    ASSERT_TRUE(Auth().CurrentUser());
    EXPECT_TRUE(Auth().CurrentUser()->isAnonymous);
    EXPECT_EQ(Await(Auth().Reload()).userId, id);
    // Signing in anonymously again returns the present anonymous user, while after the sign-out
    // below it makes a new one.
    EXPECT_EQ(SignInAnonymously(), id);

    Auth().SignOut();
    // Restarting here shows that the sign-out itself was saved, and not only applied in memory.
    Restart();
    EXPECT_EQ(ErrorOf(Auth().IdToken(false)), AuthError::NoSignedInUser);
    EXPECT_NE(SignInAnonymously(), id);
}

TEST_F(AuthProtocolTest, CreatesAndVerifiesAnEmailUser) {
    const CloudUser created = Await(Auth().CreateUser(email, password.password));
    EXPECT_FALSE(created.isAnonymous || created.isEmailVerified);
    Await(Auth().SendEmailVerification());
    // With the session gone before the link is opened, the verified flag can only come from the
    // server at the next sign-in.
    Auth().SignOut();
    FollowMail();

    // The address is given in capitals and must still find the same account.
    const CloudUser user =
        Await(Auth().SignIn(CloudCredential::Email(email.toUpper(), password.password)));
    EXPECT_EQ(user.userId, created.userId);
    EXPECT_TRUE(user.isEmailVerified);
    EXPECT_EQ(Await(Auth().FetchProviders(email)), QStringList{"password"});
    EXPECT_EQ(Await(Auth().FetchProviders("x" + email)), QStringList());
}

TEST_F(AuthProtocolTest, NamesEachRefusal) {
    // The id is compared again at the end: none of the refused calls may replace or end the
    // current session.
    const QString id = Await(Auth().CreateUser(email, password.password)).userId;
    using enum AuthError;
    EXPECT_EQ(ErrorOf(Auth().CreateUser(email, "another secret")), EmailAlreadyInUse);
    // Five characters are too few. The neighbouring calls use at least six, so that the password
    // is not what gets them refused.
    EXPECT_EQ(ErrorOf(Auth().CreateUser("x" + email, "12345")), WeakPassword);
    EXPECT_EQ(ErrorOf(Auth().CreateUser("no address", "123456")), InvalidEmail);
    EXPECT_EQ(ErrorOf(Auth().SignIn(CloudCredential::Email(email, "not the one"))), WrongPassword);
    EXPECT_EQ(ErrorOf(Auth().SignIn(CloudCredential::Email("x" + email, "123456"))), UserNotFound);
    EXPECT_EQ(ErrorOf(Auth().SignIn(CloudCredential::Google("{}"))), InvalidCredential);
    EXPECT_EQ(ErrorOf(Auth().SendPasswordResetEmail("x" + email)), UserNotFound);
    EXPECT_EQ(ErrorOf(Auth().UpdatePassword("12345")), WeakPassword);
    EXPECT_EQ(ErrorOf(Auth().Reauthenticate(google)), UserMismatch);
    EXPECT_EQ(Auth().CurrentUser()->userId, id);
}

TEST_F(AuthProtocolTest, ChangesAndResetsThePassword) {
    Await(Auth().CreateUser(email, password.password));
    Await(Auth().Reauthenticate(password));
    Await(Auth().UpdatePassword("second secret"));
    // A forced renewal must still work, so the password change has to leave this session with a
    // refresh token the server accepts.
    EXPECT_EQ(ErrorOf(Auth().IdToken(true)), AuthError::None);
    EXPECT_EQ(ErrorOf(Auth().SignIn(password)), AuthError::WrongPassword);

    Await(Auth().SendPasswordResetEmail(email));
    FollowMail({{"newPassword", "third secret"}});
    EXPECT_EQ(ErrorOf(Auth().SignIn(CloudCredential::Email(email, "third secret"))),
              AuthError::None);
}

TEST_F(AuthProtocolTest, LinkingKeepsTheIdAndAProviderAccountHasOneOwner) {
    const QString owner = SignInAnonymously();
    const CloudUser linked = Await(Auth().Link(google));
    EXPECT_EQ(linked.userId, owner);
    EXPECT_FALSE(linked.isAnonymous);
    ASSERT_EQ(linked.providerData.size(), 1);
    // The name from the provider stays in providerData, while UpdateProfile below changes the
    // user's own name from whatever it was to Ada.
    EXPECT_EQ(linked.providerData[0].displayName, "Ada L");
    EXPECT_EQ(Await(Auth().UpdateProfile("Ada", "")).displayName, "Ada");

    Auth().SignOut();
    const QString other = SignInAnonymously();
    // The Google account already belongs to owner. The refusal leaves other signed in, so the next
    // line can still link a password to it.
    EXPECT_EQ(ErrorOf(Auth().Link(google)), AuthError::CredentialAlreadyInUse);
    EXPECT_EQ(Await(Auth().Link(password)).userId, other);
    EXPECT_EQ(Await(Auth().SignIn(google)).userId, owner);
}

TEST_F(AuthProtocolTest, ADeletedUserIsGone) {
    Await(Auth().CreateUser(email, password.password));
    Await(Auth().DeleteUser());
    EXPECT_FALSE(Auth().CurrentUser());
    EXPECT_EQ(ErrorOf(Auth().SignIn(password)), AuthError::UserNotFound);
}

TEST_F(CloudAuthTest, RenewsTheTokenOnlyWhenNeededAndOnceForAll) {
    SignInAnonymously();
    const QString first = Await(Auth().IdToken(false));
    // The first token came with the sign-in, so asking for it without force sends no request.
    EXPECT_TRUE(Services().router.Requests("/token").empty());

    // Only the client's clock moves, by the full hour that makes it treat its token as due for
    // renewal.
    Clock::Ins().SetNow(Clock::Ins().Now().addSecs(3600));
    // This call is still pending when the next one starts. Both must share one request and receive
    // the same token, which the count of 1 confirms.
    const Task<QString> one = Auth().IdToken(false);
    const QString renewed = Await(Auth().IdToken(false));
    EXPECT_EQ(Await(one), renewed);
    EXPECT_NE(renewed, first);
    EXPECT_EQ(Services().router.Requests("/token").size(), 1);

    // Now only the services' clock moves, so the client cannot tell from its own clock that the
    // token has aged. Reload must succeed all the same.
    Services().clock.Advance(2h);
    EXPECT_EQ(ErrorOf(Auth().Reload()), AuthError::None);
}

TEST_F(CloudAuthTest, AnOutageKeepsTheSessionButAResetElsewhereEndsIt) {
    Await(Auth().CreateUser(email, password.password));
    Services().Stop();
    // Forcing a renewal makes the client reach for the stopped server. Failing to reach it says
    // nothing about the session, so the user stays.
    EXPECT_EQ(ErrorOf(Auth().IdToken(true)), AuthError::NetworkRequestFailed);
    EXPECT_TRUE(Auth().CurrentUser());
    Services().Start();

    Await(Auth().SendPasswordResetEmail(email));
    OpenMailLink(email);
    const auto reset =
        HttpRequest::PostForm(Services().MailLink(email), {{"newPassword", "123456"}});
    EXPECT_EQ(Await(Fetch(reset)).status, 200);
    // The code in a mail works once: the same form is refused the second time.
    EXPECT_EQ(Await(Fetch(reset)).status, 400);
    EXPECT_EQ(ErrorOf(Auth().IdToken(true)), AuthError::InvalidUserToken);
    EXPECT_FALSE(Auth().CurrentUser());
}

TEST_F(CloudAuthTest, ALateAnswerDoesNotUndoASignOut) {
    // The task is started but not awaited, so the sign-out comes before its answer is handled. The
    // answer must then be dropped and not bring the user back.
    const Task<CloudUser> signingIn = Auth().SignIn(google);
    Auth().SignOut();
    EXPECT_EQ(ErrorOf(signingIn), AuthError::NoSignedInUser);
    EXPECT_FALSE(Auth().CurrentUser());
}

TEST_F(CloudAuthTest, NoSecretIsStoredOrLoggedInTheClear) {
    Await(Auth().CreateUser(email, password.password));
    // The forced renewal sends a token request, and its form is where the test can read the
    // refresh token.
    const QString idToken = Await(Auth().IdToken(true));
    const QString refreshToken = Services().router.Requests("/token").at(0).Form()["refresh_token"];

    // Gathers the log and the raw bytes of every file below the data directory, so a secret is
    // found wherever it was written.
    QByteArray written = log.Lines().join('\n').toUtf8();
    for (QDirIterator files(dataDir.path(), QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();)
        written += Files::Read(files.next());
    for (const QString& secret : {password.password, idToken, refreshToken})
        EXPECT_FALSE(written.contains(secret.toUtf8()));
}

/// The session as it was saved before there was a session key.
struct SessionUnderTheSavePassword {
    CloudUser user;
    QString refreshToken;
};
BOOST_DESCRIBE_STRUCT(SessionUnderTheSavePassword, (), (user, refreshToken))

TEST_F(CloudAuthTest, AnOldSaveKeepsItsSessionWhichNoLongerOpensWithWhatShips) {
    const CloudUser user = Await(Auth().SignInAnonymously());
    Await(Auth().IdToken(true));
    const QString token = Services().router.Requests("/token").at(0).Form()["refresh_token"];
    SessionUnderTheSavePassword old{user, token};
    SaveStore::Ins().Save("CloudSession", old);
    // Confirms the starting point: the token can be read with the shipped password. Without this,
    // the later checks for its absence would prove nothing.
    ASSERT_TRUE(TextsOpenedWithShippedPassword(dataDir.filePath("save.db")).contains(token));
    // The start of the sealed row serves as a fingerprint to look for in the raw files at the end.
    const QByteArray oldSealed =
        Database(dataDir.filePath("save.db"))
            .First("SELECT sealed FROM rows WHERE entry = 'CloudSession' AND list = ''", {},
                   [](const SqlRow& row) { return row.Blob(0); })
            .value()
            .left(40);

    // The first start has to convert the old entry, and the second has to read what the first one
    // wrote.
    for (int start = 0; start < 2; ++start) {
        Restart();
        ASSERT_TRUE(Auth().CurrentUser());
        EXPECT_EQ(Auth().CurrentUser()->userId, user.userId);
        EXPECT_FALSE(Await(Auth().IdToken(true)).isEmpty());
        EXPECT_FALSE(TextsOpenedWithShippedPassword(dataDir.filePath("save.db")).contains(token));
    }
    // The same refresh token in every request shows that the session was carried over and not
    // replaced by a new sign-in.
    for (const auto& request : Services().router.Requests("/token"))
        EXPECT_EQ(request.Form()["refresh_token"], token);
    StopRuntime();
    // SQLite's write-ahead log can hold earlier page contents, so it is searched as well as the
    // database. A file that does not exist passes.
    for (const char* file : {"save.db", "save.db-wal"})
        EXPECT_FALSE(QFile::exists(dataDir.filePath(file)) &&
                     Files::Read(dataDir.filePath(file)).contains(oldSealed))
            << file << " keeps the old bytes";
}

TEST_F(CloudAuthTest, ASessionWhoseKeyIsGoneEndsInASignOut) {
    SignInAnonymously();
    // The saved session stays on disk, but the key that opens it is gone by the next start.
    for (const QString& name : QDir(secretsDir.path()).entryList(QDir::Files))
        ASSERT_TRUE(QFile::remove(secretsDir.filePath(name)));
    Restart();
    EXPECT_EQ(ErrorOf(Auth().IdToken(false)), AuthError::InvalidUserToken);
    EXPECT_FALSE(Auth().CurrentUser());
    // A new sign-in must work with a new key, and that key must survive a restart.
    SignInAnonymously();
    Restart();
    EXPECT_EQ(ErrorOf(Auth().IdToken(false)), AuthError::None);
}

} // namespace
} // namespace zemko::test
