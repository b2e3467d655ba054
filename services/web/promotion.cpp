/*
 * Answers with a fixed list of sample apps, a short privacy text and a fixed country. The list is
 * built anew for each request with addresses from host.Url, so its handler keeps a reference to
 * the host, which must outlive the route.
 */
#include "services/web/web_services.h"

namespace zemko::services {
namespace {

/// A made-up app, shown with a category's icon and a picture of the prompt search.
struct PromotedApp {
    QString id;
    QString name;
    QString icon;
    // Becomes the last part of a /prompt-search/md2/ address.
    int picture;
    double rating;
};

const PromotedApp kApps[] = {
    {"harbour", "Harbour Lights (sample)", "cinematic", 0, 4.6},
    {"neon", "Neon Runner (sample)", "digital", 2, 4.2},
    {"balloon", "Balloon Voyage (sample)", "illustration", 3, 3.5},
};

} // namespace

void AddPromotion(Host& host) {
    host.router.Get("/igp/game-selections", [&host](const Request&) {
        QJsonArray apps;
        for (const PromotedApp& app : kApps) {
            // The first app becomes "org.example.harbour" with its icon at
            // /art/styles/cinematic.jpg; its one rating goes out for both platforms.
            apps.append(QJsonObject{
                {"Id", app.id},
                {"Name", app.name},
                {"Show", true},
                {"Identifier", "org.example." + app.id},
                {"IconUrl", host.Url("/art/styles/" + app.icon + ".jpg")},
                {"ImageUrl", host.Url("/prompt-search/md2/" + QString::number(app.picture))},
                {"IosRankPoint", app.rating},
                {"AndroidRankPoint", app.rating},
                {"PolicyLink", host.Url("/igp/privacy")}});
        }
        return Response::Json(QJsonObject{{"result", 0}, {"data", apps}});
    });
    host.router.Get("/igp/privacy", [](const Request&) {
        return Response::Bytes("text/plain", "This is a sample app. It collects nothing.\n");
    });
    host.router.Get("/get/geo", [](const Request&) {
        // The range is that of the loopback addresses.
        return Response::Json(
            QJsonObject{{"range", QJsonArray{0x7F000000, 0x7FFFFFFF}}, {"country", "US"}});
    });
}

} // namespace zemko::services
