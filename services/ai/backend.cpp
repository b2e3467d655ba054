/*
 * Puts the same checks and error format around the /ai actions, and keeps the credits. Get(),
 * Post() and PostPlain() differ in their routes and in how they read the form; each wraps its
 * action with Checked(), which verifies the caller and makes sure that a row in ai_users exists
 * before the action runs. Balances are changed by single SQL statements, so no code here holds a
 * copy that could go out of date.
 */
#include "services/ai/backend.h"

namespace zemko::services {
namespace {

constexpr int kFirstCredits = 10;

} // namespace

Response Success(QJsonObject fields) {
    fields.insert("code", static_cast<int>(Code::Success));
    return Response::Json(fields);
}

// The generator is chosen from the settings, so they must be initialised first; the order of the
// members in the class decides this.
Backend::Backend(Host& host)
    : host(host),
      settings(Settings::Load(host.options)),
      generator(settings.modelUrl.isEmpty()
                    ? MakeBuiltInGenerator(host.waits, host.options.streamPause)
                    : MakeModelGenerator(host.waits, settings)) {
    host.store.Execute("CREATE TABLE IF NOT EXISTS ai_users (id TEXT PRIMARY KEY, credits INTEGER, "
                       "plan INTEGER, ads INTEGER DEFAULT 0, lastAd INTEGER DEFAULT 0, "
                       "paidQuizzes INTEGER DEFAULT 0)");
    host.store.Execute(
        "CREATE TABLE IF NOT EXISTS ai_selections (name TEXT PRIMARY KEY, count INTEGER)");
}

Router::Handler Backend::Checked(std::function<Form(const Request&)> readForm, Action action) {
    return [this, readForm, action](const Request& request) {
        try {
            if (settings.maintenance)
                throw BackendError(503, Code::UnderMaintenance, "Server Under Maintenance");
            if (request.Header("version").toInt() < settings.minimumVersion)
                throw BackendError(426, Code::OldVersion, "Client update required");
            const Identity user = host.tokens.Verify(request);
            // Only a user's first request adds a row, with 10 credits; later ones leave the
            // balance as it is.
            host.store.Execute("INSERT OR IGNORE INTO ai_users (id, credits) VALUES (?, ?)",
                               {user.userId, kFirstCredits});
            // The form is read last, so a caller who fails the checks above gets their error and
            // not one about the form.
            return action({user, readForm(request)});
        } catch (const BackendError&) {
            // BackendError is an HttpError, so without this clause the one below would replace its
            // code with RequestError.
            throw;
        } catch (const TokenError& error) {
            // Not code 36 for a bad token: that makes the app delete the user's records.
            throw BackendError(401, error.expired ? Code::TokenExpired : Code::RequestError,
                               error.Message());
        } catch (const HttpError& error) {
            // The status is kept: the 429 for too many ads goes out as status 429 with code 500.
            throw BackendError(error.ToResponse().status, Code::RequestError, error.Message());
        } catch (const GeneratorError& error) {
            throw BackendError(502, Code::RequestError, error.Message());
        } catch (const DatabaseError& error) {
            // Only errors that StorageFault() recognises become a 507; others go on unchanged.
            if (const auto fault = StorageFault(error))
                throw BackendError(507, Code::RequestError, *fault);
            throw;
        }
    };
}

void Backend::Get(const QString& name, Action action) {
    const auto handler = Checked(
        [](const Request& request) {
            return Form(ParseFields(request.rest.section('/', 0, 0).toUtf8()));
        },
        std::move(action));
    host.router.Get("/ai/" + name, handler);
    host.router.Get("/ai/" + name + "/*", handler);
}

void Backend::Post(const QString& name, Action action) {
    host.router.Post("/ai/" + name, Checked(
                                        [this](const Request& request) {
                                            return Form::Decipher(request, settings.formKey);
                                        },
                                        std::move(action)));
}

void Backend::PostPlain(const QString& name, Action action) {
    host.router.Post(
        "/ai/" + name,
        Checked([](const Request& request) { return Form(request.Form()); }, std::move(action)));
}

bool Backend::TryCharge(const QString& userId, int price) {
    // The test and the subtraction are one statement, so two requests cannot both spend the last
    // credit. With 1 credit and a price of 2 no row matches, and the balance stays 1.
    return host.store.Execute(
               "UPDATE ai_users SET credits = credits - ?1 WHERE id = ?2 AND credits >= ?1",
               {price, userId}) > 0;
}

void Backend::Charge(const QString& userId, int price) {
    if (!TryCharge(userId, price))
        throw BackendError(402, Code::OutOfCredit, "Not enough credit");
}

void Backend::Grant(const QString& userId, int credits) {
    host.store.Execute("UPDATE ai_users SET credits = credits + ? WHERE id = ?", {credits, userId});
}

void Backend::CountSelection(const QString& name) {
    // The first use inserts 1; after that the name conflicts with the primary key and the count
    // goes up.
    host.store.Execute(
        "INSERT INTO ai_selections VALUES (?, 1) ON CONFLICT DO UPDATE SET count = count + 1",
        {name});
}

int Backend::Selections(const QString& name) {
    return host.store.Text("SELECT count FROM ai_selections WHERE name = ?", {name})
        .value_or("0")
        .toInt();
}

void AddAiBackend(Host& host) {
    // Comes first, as the actions use its tables and keep references to it.
    Backend& backend = host.Make<Backend>();
    AddAccountActions(backend);
    AddChatActions(backend);
    AddPictureActions(backend);
    AddGameActions(backend);
    AddRetiredActions(backend);
}

} // namespace zemko::services
