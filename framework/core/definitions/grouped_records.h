#pragma once

#include "framework/core/definitions/base_data.h"
#include "framework/core/definitions/lookup.h"
#include "framework/core/definitions/table_json.h"
#include "framework/core/singleton.h"

#include <unordered_map>

namespace zemko {

/// A list of records, a list of groups, and the records of each group. A pointer to a record or a
/// group stays valid until that one is removed.
template <std::derived_from<BaseData> Data, std::derived_from<BaseData> Group>
class GroupedRecords {
public:
    std::vector<const Data*> Datas() const { return PointersTo(datas); }
    std::vector<const Group*> Groups() const { return PointersTo(groups); }

    virtual const Data* Find(int id) const { return FindById(datas, id); }
    const Group* FindGroup(int groupId) const { return FindById(groups, groupId); }

    std::vector<const Data*> FindByGroup(int groupId) const {
        const auto found = groupMap.find(groupId);
        return found == groupMap.end() ? std::vector<const Data*>() : found->second;
    }

    /// Returns the record as the table now holds it.
    virtual const Data& Add(Data data) {
        const Data& added = datas.emplace_back(std::move(data));
        groupMap[GetGroupId(added)].push_back(&added);
        return added;
    }

    /// Takes one of the table's own records.
    virtual void Remove(const Data& data) {
        std::erase(groupMap[GetGroupId(data)], &data);
        if (const auto position = PositionOf(data); position != datas.end())
            datas.erase(position);
    }

    const Group& AddGroup(Group group) { return groups.emplace_back(std::move(group)); }

    /// Removes the group's records too.
    void RemoveGroup(int groupId) {
        for (const Data* data : FindByGroup(groupId))
            Remove(*data);
        RemoveById(groups, groupId);
        groupMap.erase(groupId);
    }

protected:
    GroupedRecords() = default;
    Q_DISABLE_COPY_MOVE(GroupedRecords)
    virtual ~GroupedRecords() = default;

    virtual int GetGroupId(const Data& data) const = 0;

    /// A record whose group does not exist is left out.
    void BuildGroupMap() {
        groupMap.clear();
        for (const Group& group : groups)
            groupMap.try_emplace(group.id);
        for (const Data& data : datas) {
            if (const auto found = groupMap.find(GetGroupId(data)); found != groupMap.end())
                found->second.push_back(&data);
        }
    }

    auto PositionOf(const Data& data) {
        return std::ranges::find_if(datas, [&](const Data& each) { return &each == &data; });
    }

    std::list<Data> datas;
    std::list<Group> groups;

private:
    std::unordered_map<int, std::vector<const Data*>> groupMap;

    BOOST_DESCRIBE_CLASS(GroupedRecords, (), (), (datas, groups), ())
};

/// Base of a definition table with groups. Of records that share an id, Find() gives the last.
/// T describes itself with `T::GroupedRecords` as its base.
template <class T, class Data, class Group>
class BaseGroupAsset : public SingletonScriptObject<T>, public GroupedRecords<Data, Group> {
public:
    const Data* Find(int id) const override {
        const auto found = dataMap.find(id);
        return found == dataMap.end() ? nullptr : found->second;
    }

    const Data& Add(Data data) override {
        const Data& added = GroupedRecords<Data, Group>::Add(std::move(data));
        dataMap[added.id] = &added;
        return added;
    }

    void Remove(const Data& data) override {
        dataMap.erase(data.id);
        GroupedRecords<Data, Group>::Remove(data);
    }

    void OnAfterDeserialize() {
        dataMap.clear();
        for (const Data& data : this->datas)
            dataMap[data.id] = &data;
        this->BuildGroupMap();
    }

protected:
    void Init() override { OnAfterDeserialize(); }

private:
    std::unordered_map<int, const Data*> dataMap;
};

/// The same two lists in an object that is not an asset. Its owner calls Init() after filling it.
template <class Data, class Group>
class BaseGroupData : public GroupedRecords<Data, Group> {
public:
    void Init() { this->BuildGroupMap(); }

    /// Exchanges the positions of two of its own records.
    void DoSwap(const Data& first, const Data& second) {
        auto& records = this->datas;
        const auto a = this->PositionOf(first);
        const auto b = this->PositionOf(second);
        if (a == records.end() || b == records.end())
            return;
        // The nodes move rather than their contents, so that pointers keep their records.
        const auto place = records.emplace(b, second);
        records.splice(a, records, b);
        records.splice(place, records, a);
        records.erase(place);
        Init();
    }
};

} // namespace zemko
