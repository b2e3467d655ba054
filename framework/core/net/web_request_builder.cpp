/*
 * Turns flat name-value lists into query strings, form fields and encrypted forms. A plain form
 * goes through ToFields(), which checks each pair and logs the list once all have passed. An
 * encrypted form takes the same path first, then becomes a JSON object, cipher text and finally
 * Base64 in a form of two fields. The key is shared state and must be set before
 * BuilFormWithEncrypt() is called. DecodeQueryParameters() goes the other way, from a link to its
 * parameters.
 */
#include "framework/core/net/web_request_builder.h"

#include "framework/core/net/rest_api.h"
#include "framework/core/settings/global_config.h"
#include "platform/base/xxtea.h"

#include <QRegularExpression>

namespace zemko::WebRequestBuilder {
namespace {

struct FormKey : Service<FormKey> {
    QString key;
};

bool IsSecretName(const FormValue& name) {
    return RestAPI::IsSecretName(name.Text());
}

/// Looks at the names alone: a value may be a picture of megabytes.
bool HasSecretName(const PairList& pairs) {
    // Names stand at the even indexes, hence the step of two.
    for (std::size_t index = 0; index < pairs.size(); index += 2) {
        if (IsSecretName(pairs[index]))
            return true;
    }
    return false;
}

void LogPairs(const PairList& pairs) {
    if (!GlobalConfig::Ins().LogRestApi())
        return;
    QStringList words;
    for (std::size_t index = 0; index < pairs.size(); ++index) {
        // An odd index is a value, dropped when the name before it is secret; the name itself is
        // still logged.
        if (index % 2 == 0 || !IsSecretName(pairs[index - 1]))
            words.append(pairs[index].Text());
    }
    RestAPI::LogRequest("BuilForm", words.join(' '));
}

/// None, after a log line, when a pair cannot be sent.
std::optional<FormFields> ToFields(const PairList& pairs) {
    FormFields fields;
    // The bound leaves out a last name without a value: of five entries, 0 to 3 make two pairs and
    // 4 is ignored.
    for (std::size_t index = 0; index + 1 < pairs.size(); index += 2) {
        const FormValue& name = pairs[index];
        const FormValue& value = pairs[index + 1];
        if (!name.IsText() || !value.WireText()) {
            Log::Error("Failed To Serialize " + value.Text());
            return std::nullopt;
        }
        fields.emplace_back(name.Text(), TrySerialize(value));
    }
    LogPairs(pairs);
    return fields;
}

} // namespace

QString& xxteaKey() {
    return FormKey::Ins().key;
}

QString ParseQueries(const QString& url, const PairList& queries) {
    const auto encode = [](const FormValue& value) {
        // The colon is exempt from encoding, so "a:b c" becomes "a:b%20c".
        return QUrl::toPercentEncoding(value.Text(), ":");
    };
    QByteArrayList pairs;
    for (std::size_t index = 0; index + 1 < queries.size(); index += 2)
        pairs.append(encode(queries[index]) + '=' + encode(queries[index + 1]));
    return url + '?' + pairs.join('&');
}

HttpRequest Get(const QString& url, const PairList& queries) {
    return HttpRequest::Get(ParseQueries(url, queries));
}

HttpRequest Post(const QString& url, const FormFields& form, const PairList& queries) {
    return HttpRequest::PostForm(ParseQueries(url, queries), form);
}

FormFields BuilForm(const PairList& data) {
    return ToFields(data).value_or(FormFields());
}

template <std::same_as<FormValue> Value>
FormFields BuilForm(const OrderedMap<QString, Value>& dict) {
    FormFields fields;
    for (const auto& [name, value] : dict) {
        if (!value.WireText()) {
            Log::Error(StringExt::Format("Failed To Serialize ({0}, {1}", name, value.Text()));
            return {};
        }
        fields.emplace_back(name, TrySerialize(value));
    }
    return fields;
}
// The template's body is in this source file, so the one type its constraint allows is
// instantiated here for callers elsewhere.
template FormFields BuilForm(const OrderedMap<QString, FormValue>&);

QString TrySerialize(const FormValue& value) {
    if (!value.WireText())
        throw Error("A missing value cannot be sent");
    return *value.WireText();
}

QString ToJsonString(const PairList& datas) {
    // Going through a map merges repeated names, and the last value wins, whereas a plain form
    // keeps both fields.
    OrderedMap<QString, QString> object;
    for (const auto& [name, value] : BuilForm(datas))
        object[name] = value;
    QStringList members;
    // Values are quoted whatever their type was: the pair "n", 5 comes out as {"n":"5"}.
    for (const auto& [name, value] : object)
        members.append(QuoteJson(name) + ':' + QuoteJson(value));
    return '{' + members.join(',') + '}';
}

FormFields BuilFormWithEncrypt(const PairList& datas) {
    return BuilFormWithEncryptByKey(xxteaKey(), datas);
}

FormFields BuilFormWithEncryptByKey(const QString& xxteakey, const PairList& datas) {
    if (xxteakey.isEmpty())
        throw Error("The key for request forms is not set");
    // toLatin1() loses nothing here, because QuoteJson() has already escaped whatever lies outside
    // printable ASCII.
    const QString data =
        Xxtea::Encrypt(ToJsonString(datas).toLatin1(), xxteakey.toUtf8()).toBase64();
    // The key is no secret from whoever has the app, so cipher text would give a secret away.
    if (!HasSecretName(datas))
        LogPairs({"data", data, "enc", 1});
    return {{"data", data}, {"enc", "1"}};
}

} // namespace zemko::WebRequestBuilder

namespace zemko {

OrderedMap<QString, QString> UriExt::DecodeQueryParameters(const QUrl& uri) {
    static const QRegularExpression separator(R"(^\?+|[&;])");
    OrderedMap<QString, QString> parameters;
    // Split while still encoded, so that a "%26" inside a value isn't taken for a separator.
    for (const QString& piece : uri.query(QUrl::FullyEncoded).split(separator)) {
        QStringList parts = piece.split('=', Qt::SkipEmptyParts);
        if (parts.isEmpty())
            continue;
        const QString name = parts.takeFirst();
        // Looked up before the operator[] below, which would insert the name and make it seem
        // repeated. "a=1&a=2&b" gives "1,2" for a and an empty text for b.
        const QString joint = parameters.Contains(name) ? "," : "";
        parameters[name] += joint + parts.join('=');
    }
    return parameters;
}

} // namespace zemko
