/*
 * Answers a prompt search with two lists that refer to each other: pictures that name their
 * prompt, and prompts that hold their picture.
 */
#include "services/generators/catalogue.h"
#include "services/web/web_services.h"

namespace zemko::services {

void AddPromptSearch(Host& host) {
    host.router.Post("/prompt-search/api/infinite-prompts", [](const Request& request) {
        const Catalogue& catalogue = Catalogue::Get();
        QJsonArray images;
        QJsonArray prompts;
        for (const int index :
             catalogue.SearchPrompts(request.JsonBody().value("text").toString())) {
            // Index 7 gives picture "7" and prompt "p7". The lists are joined by promptid, so both
            // entries must come from the same index.
            const QString id = QString::number(index);
            const QJsonObject image{{"id", id}, {"promptid", "p" + id}};
            images.append(image);
            prompts.append(QJsonObject{{"id", "p" + id},
                                       {"prompt", catalogue.prompts[index]},
                                       {"images", QJsonArray{image}}});
        }
        return Response::Json(QJsonObject{{"images", images}, {"prompts", prompts}});
    });
}

} // namespace zemko::services
