#pragma once

#include "framework/data/store/base_user_data.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/base/type_name.h"

namespace zemko {

/// A record with one Data (a DataObject) for each definition and one Group (a GroupObject) for each
/// group definition, brought in line with the tables at each load. A record that derives from it
/// lists `(BaseUserDataGroup)` as its described base.
template <class Data, class DataDetail, class Group, class GroupDetail>
class BaseUserDataGroup : public BaseUserData {
public:
    using DataList = std::vector<std::shared_ptr<Data>>;

    bool Contains(int detailId) const { return datas.Contains(detailId); }
    std::shared_ptr<Data> Find(int detailId) const { return datas.ValueOr(detailId); }
    std::shared_ptr<Group> FindGroup(int groupId) const { return groups.ValueOr(groupId); }
    std::vector<std::shared_ptr<Group>> FindAllGroups() const { return groups.Values(); }

    /// The group's own list: walk a copy when objects may leave it. Throws without the group.
    const DataList& FindByGroup(int groupId) {
        if (!groups.Contains(groupId))
            throw Error("Group id does not exists");
        return groupDataMap[groupId];
    }

    DataList FindByGroup(int groupId, std::predicate<Data&> auto accepts) {
        DataList found = FindByGroup(groupId);
        std::erase_if(found, [&](const auto& data) { return !accepts(*data); });
        return found;
    }

    /// Removes the group with its objects.
    void RemoveGroup(int groupId) {
        if (groups.Remove(groupId))
            RemoveByGroup(groupId);
    }

    /// Removes the group's objects and keeps the group.
    void RemoveByGroup(int groupId) {
        for (const auto& data : std::exchange(groupDataMap[groupId], {})) {
            datas.Remove(data->DetailId());
            OnDataRemoved(*data);
        }
    }

protected:
    /// A record that extends it calls this one first.
    void OnLoad() override {
        DropStale();
        for (const auto& [detailId, data] : datas)
            groupDataMap[GroupDetailOf(detailId)->id].push_back(data);
        CreateMissing();
    }

    virtual bool AutoCreateNewGroup(const GroupDetail&) { return true; }
    virtual bool ShouldUpdateGroup(Group&) { return true; }
    virtual bool CanCreateData(const DataDetail&, Group&) { return true; }
    virtual std::shared_ptr<Data> CreateNew(const DataDetail& detail) = 0;
    virtual std::shared_ptr<Group> CreateNewGroup(const GroupDetail& detail) = 0;
    /// Runs when an object has left the record, or has been replaced in it.
    virtual void OnDataRemoved(Data&) {}

    // The record's table.
    virtual const DataDetail* FindDetail(int detailId) const = 0;
    virtual std::vector<const DataDetail*> FindDetailsByGroup(int groupId) const = 0;
    virtual const GroupDetail* FindGroupDetail(int groupId) const = 0;
    virtual const GroupDetail* FindGroupDetail(const DataDetail& detail) const = 0;
    virtual std::vector<const GroupDetail*> GroupDetails() const = 0;

    std::shared_ptr<Group> GetOrCreateGroup(const GroupDetail& detail) {
        if (!groups.Contains(detail.id))
            groups[detail.id] = CreateNewGroup(detail);
        return FindGroup(detail.id);
    }

    /// Takes the place of the definition's earlier object. Both throw when its group is missing.
    void Add(std::shared_ptr<Data> data) {
        DataList& list = GroupListOf(*data);
        const auto replaced = std::exchange(datas[data->DetailId()], data);
        list.push_back(std::move(data));
        if (replaced && replaced != list.back()) {
            std::erase(list, replaced);
            OnDataRemoved(*replaced);
        }
    }

    void Remove(std::shared_ptr<Data> data) {
        std::erase(GroupListOf(*data), Find(data->DetailId()));
        datas.Remove(data->DetailId());
        OnDataRemoved(*data);
    }

    /// By definition id.
    OrderedMap<int, std::shared_ptr<Data>> datas;
    OrderedMap<int, std::shared_ptr<Group>> groups;

private:
    const GroupDetail* GroupDetailOf(int detailId) const {
        const auto detail = FindDetail(detailId);
        return detail ? FindGroupDetail(*detail) : nullptr;
    }

    DataList& GroupListOf(const Data& data) {
        const auto group = GroupDetailOf(data.DetailId());
        if (!group || !groups.Contains(group->id))
            throw Error("GroupDetail is null");
        return groupDataMap[group->id];
    }

    /// What the tables no longer define goes quietly: a removed quest is not the user's fault.
    void DropStale() {
        for (const int detailId : datas.Keys()) {
            if (!GroupDetailOf(detailId))
                datas.Remove(detailId);
        }
        for (const int groupId : groups.Keys()) {
            if (!FindGroupDetail(groupId))
                groups.Remove(groupId);
        }
    }

    void CreateMissing() {
        for (const auto& groupDetail : GroupDetails()) {
            if (!AutoCreateNewGroup(*groupDetail))
                continue;
            const auto group = GetOrCreateGroup(*groupDetail);
            if (!ShouldUpdateGroup(*group))
                continue;
            for (const auto& detail : FindDetailsByGroup(groupDetail->id)) {
                if (!Contains(detail->id) && CanCreateData(*detail, *group))
                    Add(CreateNew(*detail));
            }
        }
    }

    std::map<int, DataList> groupDataMap;

    BOOST_DESCRIBE_CLASS(BaseUserDataGroup, (), (), (datas, groups), ())
};

} // namespace zemko
