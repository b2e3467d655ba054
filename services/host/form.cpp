/*
 * Reads a request's values by name and checks them as they are asked for. Base64 and Number go
 * through Text, so that a missing name is refused before any decoding, while Flag goes through
 * Optional and takes it as false.
 */
#include "services/host/form.h"

#include "platform/base/xxtea.h"

namespace zemko::services {

Form Form::Decipher(const Request& request, const QString& key) {
    const auto plain = Xxtea::Decrypt(Form(request.Form()).Base64("data"), key.toUtf8());
    // Bytes that do not decrypt become empty text, which parses to no object, so a wrong key ends
    // in the same 400 as bad JSON.
    const QJsonDocument document = QJsonDocument::fromJson(plain.value_or(""));
    if (!document.isObject())
        throw HttpError(400, "The form is not a JSON object enciphered with the form key");
    Fields fields;
    const QJsonObject object = document.object();
    for (auto field = object.begin(); field != object.end(); ++field)
        fields.insert(field.key(), Json::Read<QString>(field.value()));
    return Form(fields);
}

QString Form::Text(const QString& name) const {
    if (!Has(name))
        throw HttpError(400, QString("\"%1\" is missing").arg(name));
    return fields.value(name);
}

QByteArray Form::Base64(const QString& name) const {
    const auto result = QByteArray::fromBase64Encoding(Text(name).toLatin1(),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        throw HttpError(400, QString("\"%1\" is not Base64").arg(name));
    return *result;
}

bool Form::Flag(const QString& name) const {
    const QString text = Optional(name);
    return text == "true" || QJsonDocument::fromJson(text.toUtf8())["$content"].toBool();
}

} // namespace zemko::services
