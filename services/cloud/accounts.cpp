#include "services/cloud/account_mail.h"
#include "services/cloud/cloud_services.h"

namespace zemko::services {
namespace {

[[noreturn]] void Refuse(const QString& reason) {
    throw HttpError(400, reason);
}

QString ReadEmail(const QJsonValue& value) {
    static const QRegularExpression shape(R"(\A[^@\s]+@[^@\s]+\z)");
    const QString email = value.toString().toLower();
    if (email.isEmpty())
        Refuse("MISSING_EMAIL");
    if (!shape.match(email).hasMatch())
        Refuse("INVALID_EMAIL");
    return email;
}

// There is no provider to ask, so a token is taken at its word: it is the account's claims in JSON.
// For the same reason a provider account never joins a user just because their addresses match.
ProviderAccount ReadProviderAccount(const QJsonValue& postBody) {
    const Fields fields = ParseFields(postBody.toString().toUtf8());
    const QString token =
        fields.value("id_token", fields.value("access_token", fields.value("code")));
    const QJsonDocument claims = QJsonDocument::fromJson(token.toUtf8());
    const ProviderAccount provider{fields.value("providerId"), claims["sub"].toString(),
                                   claims["email"].toString().toLower(), claims["name"].toString(),
                                   claims["picture"].toString()};
    if (!provider.providerId.contains('.') || provider.rawId.isEmpty())
        Refuse("INVALID_IDP_RESPONSE");
    return provider;
}

class Accounts {
public:
    explicit Accounts(Host& host) : host(host), accounts(host), mail(host, accounts) {
        Route("signUp", &Accounts::SignUp);
        Route("signInWithPassword", &Accounts::SignInWithPassword);
        Route("signInWithIdp", &Accounts::SignInWithIdp);
        Route("update", &Accounts::Update);
        Route("lookup", &Accounts::Lookup);
        Route("sendOobCode", &Accounts::SendOobCode);
        Route("createAuthUri", &Accounts::CreateAuthUri);
        Route("delete", &Accounts::Delete);
        host.router.Post("/securetoken.googleapis.com/v1/token",
                         std::bind_front(&Accounts::Refresh, this));
    }

private:
    void Route(const QString& action, QJsonObject (Accounts::*handle)(const QJsonObject&)) {
        host.router.Post("/identitytoolkit.googleapis.com/v1/accounts:" + action,
                         [this, handle](const Request& request) {
                             return Response::Json((this->*handle)(request.JsonBody()));
                         });
    }

    /// Without an address it makes an anonymous user; with an ID token it adds to that user.
    QJsonObject SignUp(const QJsonObject& body) {
        if (!body.contains("email") && !body.contains("password")) {
            const Account account{.localId = RandomId()};
            accounts.Save(account);
            return StartSession(account);
        }
        const QString email = ReadEmail(body["email"]);
        const QString hash = accounts.HashPassword(body["password"].toString());
        return host.store.Transact([&](Database&) {
            if (accounts.FindByProvider(kPasswordProvider, email))
                Refuse("EMAIL_EXISTS");
            Account account = body.contains("idToken") ? SignedIn(body) : Account{RandomId()};
            AddProvider(account, {kPasswordProvider, email, email});
            account.email = email;
            account.emailVerified = false;
            accounts.SetPassword(account, hash);
            return StartSession(account);
        });
    }

    QJsonObject SignInWithPassword(const QJsonObject& body) {
        const Account account = WithEmail(body);
        const QString password = body["password"].toString();
        if (password.isEmpty())
            Refuse("MISSING_PASSWORD");
        if (!AccountStore::PasswordMatches(password, account.passwordHash))
            Refuse("INVALID_PASSWORD");
        return StartSession(account);
    }

    /// With an ID token it links the provider account to that user.
    QJsonObject SignInWithIdp(const QJsonObject& body) {
        const ProviderAccount provider = ReadProviderAccount(body["postBody"]);
        return host.store.Transact([&](Database&) {
            const auto owner = accounts.FindByProvider(provider.providerId, provider.rawId);
            const bool linking = body.contains("idToken");
            if (owner && !linking)
                return StartSession(*owner);

            Account account = linking ? SignedIn(body)
                                      : Account{.localId = RandomId(),
                                                .displayName = provider.displayName,
                                                .photoUrl = provider.photoUrl};
            if (owner && owner->localId != account.localId)
                Refuse("FEDERATED_USER_ID_ALREADY_LINKED");
            AddProvider(account, provider);
            if (account.email.isEmpty()) {
                account.email = provider.email;
                account.emailVerified = !provider.email.isEmpty();
            }
            accounts.Save(account);
            return StartSession(account);
        });
    }

    QJsonObject Update(const QJsonObject& body) {
        const QString hash = body.contains("password")
                                 ? accounts.HashPassword(body["password"].toString())
                                 : QString();
        return host.store.Transact([&](Database&) {
            Account account = SignedIn(body);
            account.displayName = body["displayName"].toString(account.displayName);
            account.photoUrl = body["photoUrl"].toString(account.photoUrl);
            const QJsonArray deleted = body["deleteAttribute"].toArray();
            if (deleted.contains("DISPLAY_NAME"))
                account.displayName.clear();
            if (deleted.contains("PHOTO_URL"))
                account.photoUrl.clear();
            if (hash.isEmpty()) {
                accounts.Save(account);
                return Describe(account);
            }
            if (!account.Provider(kPasswordProvider))
                Refuse("OPERATION_NOT_ALLOWED : This user does not sign in with a password");
            accounts.SetPassword(account, hash);
            return StartSession(account);
        });
    }

    QJsonObject Lookup(const QJsonObject& body) {
        return {{"users", QJsonArray{Describe(SignedIn(body))}}};
    }

    QJsonObject SendOobCode(const QJsonObject& body) {
        const bool isReset = body["requestType"] == "PASSWORD_RESET";
        if (!isReset && body["requestType"] != "VERIFY_EMAIL")
            Refuse("INVALID_REQ_TYPE");
        const Account account = isReset ? WithEmail(body) : SignedIn(body);
        if (account.email.isEmpty())
            Refuse("MISSING_EMAIL");
        isReset ? mail.SendPasswordReset(account) : mail.SendVerification(account);
        return {{"email", account.email}};
    }

    QJsonObject CreateAuthUri(const QJsonObject& body) {
        const QStringList providers = accounts.ProvidersOf(ReadEmail(body["identifier"]));
        return {{"registered", !providers.isEmpty()}, {"allProviders", Json::Write(providers)}};
    }

    QJsonObject Delete(const QJsonObject& body) {
        accounts.Delete(SignedIn(body).localId);
        return {};
    }

    Response Refresh(const Request& request) {
        const Fields form = request.Header("content-type").contains("json")
                                ? Fields(Json::Read<std::map<QString, QString>>(request.JsonBody()))
                                : request.Form();
        if (form.value("grant_type") != "refresh_token")
            Refuse("INVALID_GRANT_TYPE");
        const QString refreshToken = form.value("refresh_token");
        const auto account = accounts.FindBySecret(refreshToken, AccountStore::Purpose::Refresh);
        if (!account)
            Refuse("INVALID_REFRESH_TOKEN");
        return Response::Json(
            QJsonObject{{"id_token", IssueIdToken(*account)},
                        {"refresh_token", refreshToken},
                        {"expires_in", QString::number(IdTokens::kLifetimeSeconds)},
                        {"user_id", account->localId}});
    }

    Account SignedIn(const QJsonObject& body) try {
        if (const auto account =
                accounts.Find(host.tokens.Verify(body["idToken"].toString()).userId))
            return *account;
        Refuse("USER_NOT_FOUND");
    } catch (const TokenError& error) {
        // This protocol refuses everything with a 400.
        Refuse(error.Message());
    }

    Account WithEmail(const QJsonObject& body) {
        if (const auto account =
                accounts.FindByProvider(kPasswordProvider, ReadEmail(body["email"])))
            return *account;
        Refuse("EMAIL_NOT_FOUND");
    }

    static void AddProvider(Account& account, const ProviderAccount& provider) {
        if (account.Provider(provider.providerId))
            Refuse("PROVIDER_ALREADY_LINKED");
        account.providerUserInfo.push_back(provider);
    }

    static QJsonObject Describe(const Account& account) {
        QJsonObject description = Json::Write(account).toObject();
        description.remove("passwordHash");
        return description;
    }

    QString IssueIdToken(const Account& account) const {
        return host.tokens.Issue(
            {account.localId, account.displayName, account.email, account.emailVerified});
    }

    QJsonObject StartSession(const Account& account) {
        return {
            {"localId", account.localId},
            {"email", account.email},
            {"idToken", IssueIdToken(account)},
            {"refreshToken", accounts.IssueSecret(account.localId, AccountStore::Purpose::Refresh)},
            {"expiresIn", QString::number(IdTokens::kLifetimeSeconds)}};
    }

    Host& host;
    AccountStore accounts;
    AccountMail mail;
};

} // namespace

void AddAccounts(Host& host) {
    host.Make<Accounts>();
}

} // namespace zemko::services
