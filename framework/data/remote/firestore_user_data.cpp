#include "framework/data/remote/firestore_user_data.h"

#include "framework/core/util/string_ext.h"

namespace zemko {
inline namespace remotedata {
namespace {

template <class Value>
QString EntriesText(const std::optional<IdMap<Value>>& map) {
    QString text;
    for (const auto& [id, value] : map.value_or(IdMap<Value>()))
        text += StringExt::Format("[{0},{1}]", id, value);
    return text;
}

} // namespace

QString FirestoreUserData::ToString() const {
    return StringExt::Format("{0}|{1}|{2}|{3}|{4}|{5}", ProfileId, LoginDay, TotalPurchase,
                             EntriesText(Currencies), EntriesText(Stats), EntriesText(Attributes));
}

DocumentFields FirestoreUserData::ToFields() const {
    return ToDocumentValue(*this).toMap();
}

void FirestoreUserData::FromFields(const DocumentFields& fields) {
    // What the stored document lacks is none, and not the empty value of a new document.
    Json::ForEachField(*this, [](const QString&, auto& field) { field = {}; });
    FromDocumentValue(fields, *this);
}

} // namespace remotedata
} // namespace zemko
