#pragma once

#include "platform/base/json.h"
#include "platform/engine/runtime.h"

#include <climits>

namespace zemko {

/// Base of every definition record. A missing record is a null pointer.
struct BaseData {
    BaseData() = default;
    /// A record made with a name gets a random id.
    explicit BaseData(QString name) : id(NewId()), name(std::move(name)) {}
    BaseData(const BaseData&) = default;
    BaseData& operator=(const BaseData&) = default;
    virtual ~BaseData() = default;

    virtual QString ToString() const { return name; }

    /// A deep copy of the described fields of `record`, with a new id.
    template <std::derived_from<BaseData> T>
    static std::shared_ptr<T> Clone(const T& record) {
        const auto copy = Json::Read<std::shared_ptr<T>>(Json::Write(record));
        copy->id = NewId();
        return copy;
    }

    static int NewId() { return SharedRandom().Int(0, INT_MAX); }

    int id = 0;
    QString name;
};
BOOST_DESCRIBE_STRUCT(BaseData, (), (id, name))

/// A shared definition that detail records point to by id.
struct BaseDefinition : BaseData {
    using BaseData::BaseData;
};
BOOST_DESCRIBE_STRUCT(BaseDefinition, (BaseData), ())

} // namespace zemko
