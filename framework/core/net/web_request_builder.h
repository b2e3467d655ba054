#pragma once

#include "framework/core/net/form_value.h"
#include "platform/engine/net/web_request.h"

/// Builds the addresses and the plain and encrypted forms of every backend client. A form with a
/// missing value or a name that is no text is logged and comes out empty.
namespace zemko::WebRequestBuilder {

/// The key of BuilFormWithEncrypt(). The backend client sets it from its settings.
QString& xxteaKey();

/// `url`, "?" and the percent-encoded pairs. The "?" is there even without pairs.
QString ParseQueries(const QString& url, const PairList& queries = {});

HttpRequest Get(const QString& url, const PairList& queries = {});
HttpRequest Post(const QString& url, const FormFields& form, const PairList& queries = {});

FormFields BuilForm(const PairList& data);
/// A template only so that a braced list always means the pairs above.
template <std::same_as<FormValue> Value>
FormFields BuilForm(const OrderedMap<QString, Value>& dict);

/// The text of a value in a form. Throws for a missing value.
QString TrySerialize(const FormValue& value);

/// A JSON object of the pairs, in which every value is a string.
QString ToJsonString(const PairList& datas);

/// The fields "data", the JSON object under XXTEA in Base64, and "enc". Throws without a key.
FormFields BuilFormWithEncrypt(const PairList& datas);
FormFields BuilFormWithEncryptByKey(const QString& xxteakey, const PairList& datas);

} // namespace zemko::WebRequestBuilder

/// Records to and from JSON text.
namespace zemko::SerializeHelper {

/// Throws Json::ParseError when the text is not JSON. Members that do not fit keep their defaults.
template <class T>
T Deserialize(const QString& json) {
    return Json::Deserialize<T>(json.toUtf8());
}

template <class T>
QString Serialize(const T& value) {
    return QString::fromUtf8(Json::Serialize(value));
}

} // namespace zemko::SerializeHelper

namespace zemko::UriExt {

/// The query of a link by name; the values of a repeated name are joined with ",". Nothing is
/// percent-decoded.
OrderedMap<QString, QString> DecodeQueryParameters(const QUrl& uri);

} // namespace zemko::UriExt
