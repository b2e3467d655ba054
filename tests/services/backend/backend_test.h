#pragma once

#include "platform/base/xxtea.h"
#include "services/local_services.h"
#include "services/pictures/picture.h"
#include "services/settings.h"
#include "tests/support/printers.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <httplib.h>

namespace zemko::services {

struct Answer {
    QJsonValue operator[](const QString& key) const { return QJsonDocument::fromJson(body)[key]; }

    int status = 0;
    QByteArray body;
};

/// Talks to the services over HTTP, as the user "ann".
class BackendTest : public testing::Test {
protected:
    BackendTest() { Restart(); }

    void Restart(const QJsonObject& settings = {}) {
        services.reset();
        services.emplace(Options{.dataDir = folder.path(),
                                 .settings = {{"LocalServices", settings}},
                                 .streamPause = {}});
        SignIn("ann");
    }

    void SignIn(const QString& userId) { token = services->tokens.Issue({.userId = userId}); }

    httplib::Client Client() const {
        httplib::Client client("127.0.0.1", services->Port());
        client.set_read_timeout(readTimeout);
        client.set_bearer_token_auth(token.toStdString());
        return client;
    }

    /// Takes a path, or a link into the services.
    Answer Get(QString path) const {
        return Read(Client().Get(path.remove(services->Url()).toStdString()));
    }

    Answer Post(const QString& path, const QByteArray& body = {}) const {
        return Read(Client().Post(path.toStdString(), body.toStdString(),
                                  "application/x-www-form-urlencoded"));
    }

    static QByteArray Enciphered(const QByteArray& json,
                                 const QString& key = Settings::Load({}).formKey) {
        return "data=" + Xxtea::Encrypt(json, key.toUtf8()).toBase64().toPercentEncoding() +
               "&enc=1";
    }

    Answer Act(const QString& action, const QJsonObject& form = {}) const {
        return Post("/ai/" + action + '?', Enciphered(Json::Print(form)));
    }
    QJsonValue Data(const QString& action) const { return Get("/ai/" + action + '/')["data"]; }
    int Credits() const { return Data("getUserCredit").toInt(-1); }
    QImage Download(const QJsonValue& link) const { return Decode(Get(link.toString()).body); }

    static QImage Filled(const QColor& colour) {
        QImage picture(60, 40, QImage::Format_RGB32);
        picture.fill(colour);
        return picture;
    }
    static QString Base64(const QImage& picture) { return Encode(picture, "png").toBase64(); }

    QTemporaryDir folder;
    std::chrono::seconds readTimeout{60};
    std::optional<LocalServices> services;
    QString token;

private:
    static Answer Read(const httplib::Result& result) {
        return result ? Answer{result->status, QByteArray::fromStdString(result->body)} : Answer{};
    }
};

} // namespace zemko::services
