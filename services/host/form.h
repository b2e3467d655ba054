#pragma once

#include "services/host/http.h"

namespace zemko::services {

/// A request's named values, all of them text. What is missing or malformed throws a 400.
class Form {
public:
    Form() = default;
    explicit Form(Fields fields) : fields(std::move(fields)) {}

    /// The fields of a JSON object that was enciphered with XXTEA and sent as Base64 in "data".
    static Form Decipher(const Request& request, const QString& key);

    bool Has(const QString& name) const { return fields.contains(name); }
    QString Optional(const QString& name) const { return fields.value(name); }
    QString Text(const QString& name) const;
    QByteArray Base64(const QString& name) const;
    /// Takes "true" and {"$content": true, ...} alike; false when missing.
    bool Flag(const QString& name) const;

    template <class T>
    T Number(const QString& name, T min = 0, T max = std::numeric_limits<T>::max()) const {
        T value{};
        if (!Json::ReadInto(Text(name), value) || !(value >= min && value <= max))
            throw HttpError(400, QString("\"%1\" is not a number in the allowed range").arg(name));
        return value;
    }

private:
    Fields fields;
};

} // namespace zemko::services
