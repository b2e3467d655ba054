#pragma once

#include "framework/core/definitions/base_data.h"
#include "platform/engine/runtime.h"

namespace zemko {

/// Something of the user's that belongs to a definition record, which it knows by id.
template <class DetailConfig>
class DataObject {
public:
    DataObject() = default;
    explicit DataObject(const DetailConfig& detail) : id(BaseData::NewId()), detailId(detail.id) {}
    virtual ~DataObject() = default;

    int Id() const { return id; }
    int DetailId() const { return detailId; }

    /// None when the definition no longer exists.
    const DetailConfig* Detail() const { return _detail ? _detail : _detail = GetDetail(); }

    /// The definition's name; empty without one.
    virtual QString ToString() const { return Detail() ? Detail()->name : QString(); }

protected:
    virtual void Init(int newId, int newDetailId) {
        id = newId;
        detailId = newDetailId;
        _detail = nullptr;
    }

    virtual const DetailConfig* GetDetail() const = 0;

    int id = 0;
    int detailId = 0;

private:
    mutable const DetailConfig* _detail = nullptr;

    BOOST_DESCRIBE_CLASS(DataObject, (), (), (id, detailId), ())
};

/// The user's state of a group. It shares its id with the group's definition.
template <class GroupDetail>
class GroupObject {
public:
    GroupObject() = default;
    explicit GroupObject(const GroupDetail& detail) : id(detail.id) {}
    virtual ~GroupObject() = default;

    int Id() const { return id; }

    /// None when the definition no longer exists.
    const GroupDetail* Detail() const { return _detail ? _detail : _detail = GetDetail(); }

protected:
    virtual const GroupDetail* GetDetail() const = 0;

    int id = 0;

private:
    mutable const GroupDetail* _detail = nullptr;

    BOOST_DESCRIBE_CLASS(GroupObject, (), (), (id), ())
};

/// A table record that refers to a shared definition by id.
template <class T>
struct BaseDetail : BaseData {
    BaseDetail() = default;
    explicit BaseDetail(const T& definition)
        : BaseData(definition.name), definitionId(definition.id) {}

    /// None when the definition does not exist.
    const T* Definition() const { return GetDefinition(definitionId); }

    int definitionId = 0;

protected:
    virtual const T* GetDefinition(int id) const = 0;

    BOOST_DESCRIBE_CLASS(BaseDetail, (BaseData), (definitionId), (), ())
};

} // namespace zemko
