#pragma once

#include "services/generators/generator.h"
#include "services/host/form.h"
#include "services/host/host.h"
#include "services/settings.h"

namespace zemko::services {

/// The "code" of an answer.
enum class Code {
    Success = 0,
    OutOfCredit = 1,
    TokenExpired = 35,
    InvalidSession = 36,
    OldVersion = 426,
    RequestError = 500,
    UnderMaintenance = 503,
};

/// In credits.
inline constexpr int kChatPrice = 1;
inline constexpr int kBasicPicturePrice = 1;
inline constexpr int kProPicturePrice = 2;

/// A refusal in the backend's format, {code, err}.
class BackendError : public HttpError {
public:
    BackendError(int status, Code code, const QString& message)
        : HttpError(status, message, {{"code", static_cast<int>(code)}, {"err", message}}) {}
};

/// One action of a signed-in user.
struct Call {
    Identity user;
    Form form;
};

/// {"code": 0} with `fields` beside it.
Response Success(QJsonObject fields = {});
inline Response Data(const QJsonValue& data) {
    return Success({{"data", data}});
}

/// What the actions below /ai share: the checks in front of each, the credits and the generator.
class Backend {
public:
    using Action = std::function<Response(const Call&)>;

    explicit Backend(Host& host);

    /// GET /ai/<name>/, whose form is the "a=1&b=2" that follows in the path.
    void Get(const QString& name, Action action);
    /// POST /ai/<name>, with an enciphered form.
    void Post(const QString& name, Action action);
    void PostPlain(const QString& name, Action action);

    /// False, with nothing taken, when the user has less than `price`.
    bool TryCharge(const QString& userId, int price);
    /// Throws code 1 instead.
    void Charge(const QString& userId, int price);
    void Grant(const QString& userId, int credits);

    /// Charges for `work`, and gives the credits back when it throws.
    template <class Work>
    auto Paid(const QString& userId, int price, Work work) {
        Charge(userId, price);
        try {
            return work();
        } catch (...) {
            Grant(userId, price);
            throw;
        }
    }

    /// Counts one more use of a bot or game.
    void CountSelection(const QString& name);
    int Selections(const QString& name);

    Host& host;
    const Settings settings;
    const Catalogue& catalogue = Catalogue::Get();
    const std::unique_ptr<Generator> generator;

private:
    Router::Handler Checked(std::function<Form(const Request&)> readForm, Action action);
};

void AddAccountActions(Backend& backend);
void AddChatActions(Backend& backend);
void AddPictureActions(Backend& backend);
void AddGameActions(Backend& backend);
void AddRetiredActions(Backend& backend);

void AddAiBackend(Host& host);

} // namespace zemko::services
