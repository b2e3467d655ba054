/*
 * Stores web addresses under random ids and gives them back in two ways: a GET on the short link
 * redirects to the address, and the attribution request returns it as JSON. Both look the id up
 * through LongLink, where an unknown id ends in a 404.
 */
#include "services/cloud/cloud_services.h"

namespace zemko::services {
namespace {

Response Shorten(Host& host, const Request& request) {
    const QJsonValue body = request.JsonBody();
    const QUrl link(body["dynamicLinkInfo"]["link"].toString());
    // Checked before the insert, because the redirect later hands out the stored address without
    // looking at it again.
    if (link.host().isEmpty() || (link.scheme() != "http" && link.scheme() != "https"))
        throw HttpError(400, "The link is not a web address");
    const QString id = RandomId(body["suffix"]["option"] == "SHORT" ? 8 : 17);
    host.store.Execute("INSERT INTO short_links VALUES (?, ?)",
                       {id, link.toString(QUrl::FullyEncoded)});
    return Response::Json(QJsonObject{{"shortLink", host.Url("/links/" + id)}});
}

QString LongLink(Host& host, const QString& id) {
    if (const auto link = host.store.Text("SELECT link FROM short_links WHERE id = ?", {id}))
        return *link;
    throw HttpError(404, "There is no such link");
}

} // namespace

void AddShortLinks(Host& host) {
    host.store.Execute("CREATE TABLE IF NOT EXISTS short_links (id TEXT PRIMARY KEY, link TEXT)");
    host.router.Post("/links/v1/shortLinks", std::bind_front(Shorten, std::ref(host)));
    host.router.Get("/links/*", [&host](const Request& request) {
        return Response{.status = 302, .location = LongLink(host, request.rest).toUtf8()};
    });
    // Only the id counts, so a link outlives the port that it was made on.
    host.router.Post("/links/v1/reopenAttribution", [&host](const Request& request) {
        // fileName() is what follows the last slash of the path, so /links/abc gives abc.
        const QUrl shortLink(request.JsonBody().value("requestedLink").toString());
        return Response::Json(QJsonObject{{"deepLink", LongLink(host, shortLink.fileName())}});
    });
}

} // namespace zemko::services
