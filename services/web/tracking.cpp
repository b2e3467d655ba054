#include "services/host/form.h"
#include "services/web/web_services.h"

namespace zemko::services {

/// Takes every event and keeps none. A start is answered with the caller's id, or a new one for
/// "0".
void AddTracking(Host& host) {
    host.router.Post("/tracking/*", [](const Request& request) {
        QJsonObject answer{{"message", "ok"}};
        if (request.rest == "openApp/") {
            const QString known = Form(request.Form()).Text("userID");
            answer.insert("userID", known.isEmpty() || known == "0" ? RandomId() : known);
        }
        return Response::Json(answer);
    });
}

} // namespace zemko::services
