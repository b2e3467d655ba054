/*
 * Keeps a copy of the quest groups in the user's cloud document, and takes that document back over
 * the local record. Handlers attached in OnLoad answer the record's events by changing the group's
 * entry in memory and adding a request for what changed. OnRemoteDataCreated fills a new document
 * from the local groups, while OnRemoteDataSync merges an existing one, whose values win for the
 * groups it lists.
 */
#include "framework/core/util/list_ext.h"
#include "framework/features/quests/user_quest.h"

namespace zemko {
namespace {

constexpr auto kQuestGroups = "QuestGroups";

RemoteQuest ToRemoteQuest(const Quest& quest) {
    return {quest.DetailId(), quest.Claimed(), quest.Progress().value};
}

QString GroupPath(int groupId) {
    return QString("QuestGroups.%1").arg(groupId);
}

} // namespace

// Entries carry the real state, so that a document made from a device's records keeps them.
RemoteQuestGroup UserQuest::ToRemoteGroup(const QuestGroup& group) {
    RemoteQuestGroup entry{group.Id(),
                           group.completed,
                           group.point,
                           group.layerId,
                           group.refreshTime.LocalTime(),
                           group.pointClaimeds,
                           group.removedQuests,
                           {},
                           group.removed};
    for (const auto& quest : FindByGroup(group.Id()))
        entry.Quests[quest->DetailId()] = ToRemoteQuest(*quest);
    return entry;
}

// Null when there is no document, no map of groups or no entry. Otherwise the pointer leads into
// the document's own map, so writing through it changes the document, and RemoteData() is not
// null.
RemoteQuestGroup* UserQuest::FindRemoteGroup(int groupId) const {
    FirestoreUserData* document = RemoteData();
    if (!document || !document->QuestGroups)
        return nullptr;
    const auto found = document->QuestGroups->find(groupId);
    return found == document->QuestGroups->end() ? nullptr : &found->second;
}

void UserQuest::CreateRemoteQuestGroup(const QuestGroup& group) {
    if (FirestoreUserData* document = RemoteData())
        document->SetEntry(kQuestGroups, document->QuestGroups, group.Id(), ToRemoteGroup(group));
}

void UserQuest::OnGroupUpdated(QuestGroup& group) {
    RemoteQuestGroup* entry = FindRemoteGroup(group.Id());
    if (!entry)
        return;
    // Only these values of the group go out, under a path such as QuestGroups.7; its quests travel
    // through the quest events.
    entry->Completed = group.completed;
    entry->Point = group.point;
    entry->PointClaimeds = group.pointClaimeds;
    entry->RemovedQuests = group.removedQuests;
    FirestoreUserData& document = *RemoteData();
    const QString path = GroupPath(entry->Id);
    document.AddRequest(path, "Completed", entry->Completed);
    document.AddRequest(path, "Point", entry->Point);
    document.AddRequest(path, "PointClaimeds", entry->PointClaimeds);
    document.AddRequest(path, "RemovedQuests", entry->RemovedQuests);
}

void UserQuest::OnGroupRemoved(QuestGroup& group) {
    RemoteQuestGroup* entry = FindRemoteGroup(group.Id());
    if (!entry)
        return;
    // The entry stays, flagged, instead of being erased. OnRemoteDataSync would otherwise find the
    // id absent from the document, and could activate the group again as a follow-up or write an
    // entry for it anew.
    entry->Removed = true;
    entry->Quests.clear();
    entry->PointClaimeds.clear();
    entry->RemovedQuests.clear();
    RemoteData()->AddRequest(kQuestGroups, group.Id(), *entry);
}

void UserQuest::OnGroupActiveNewQuest(QuestGroup& group, const QuestList& quests) {
    RemoteQuestGroup* entry = FindRemoteGroup(group.Id());
    if (!entry)
        return;
    for (const auto& quest : quests) {
        const RemoteQuest& added = entry->Quests[quest->DetailId()] = ToRemoteQuest(*quest);
        RemoteData()->AddRequest(GroupPath(entry->Id) + ".Quests", quest->DetailId(), added);
    }
}

void UserQuest::OnQuestRemoved(const Quest& quest) {
    RemoteQuestGroup* entry = FindRemoteGroup(quest.GroupId());
    if (!entry)
        return;
    entry->Quests.erase(quest.DetailId());
    // The whole remaining map is sent, since a write of single quests would say nothing of the
    // erased one.
    RemoteData()->AddRequest(GroupPath(entry->Id) + ".Quests", entry->Quests);
}

void UserQuest::OnQuestUpdated(const QuestList& quests) {
    for (const auto& [groupId, inGroup] : ListExt::ToListMap(quests, &Quest::GroupId)) {
        RemoteQuestGroup* entry = FindRemoteGroup(groupId);
        if (!entry || !FindGroup(groupId))
            continue;
        bool gainedKey = false;
        std::vector<const RemoteQuest*> changed;
        for (const auto& quest : inGroup) {
            // Has to be asked before operator[] below inserts the key. One new key sends the whole
            // entry; without one nothing was inserted, so the pointers in changed still hold.
            gainedKey |= !entry->Quests.contains(quest->DetailId());
            RemoteQuest& written = entry->Quests[quest->DetailId()];
            written = ToRemoteQuest(*quest);
            // A claimed quest that goes away on its claim is not sent by itself: in DoClaim, the
            // removal of the quest or of its group is sent afterwards.
            if (!(quest->Claimed() && quest->Detail()->removeOnClaimed))
                changed.push_back(&written);
        }
        FirestoreUserData& document = *RemoteData();
        if (gainedKey) {
            document.AddRequest(kQuestGroups, entry->Id, *entry);
            continue;
        }
        for (const RemoteQuest* written : changed)
            document.AddRequest(GroupPath(entry->Id) + ".Quests", written->Id, *written);
    }
}

void UserQuest::OnRemoteDataCreated(FirestoreUserData& document) {
    IdMap<RemoteQuestGroup>& entries = document.QuestGroups.emplace();
    for (const auto& group : FindAllGroups())
        entries[group->Id()] = ToRemoteGroup(*group);
    document.AddRequest(kQuestGroups, entries);
}

void UserQuest::OnRemoteDataSync(FirestoreUserData& document) {
    // An empty document counts as a new one, so the local groups fill it instead of being
    // overwritten.
    if (!document.QuestGroups || document.QuestGroups->empty()) {
        OnRemoteDataCreated(document);
        return;
    }
    IdMap<RemoteQuestGroup>& entries = *document.QuestGroups;
    QList<int> followUps;
    std::vector<int> orphans;
    for (const auto& [key, entry] : entries) {
        auto group = FindGroup(entry.Id);
        if (!group) {
            const QuestGroupDetail* detail = FindGroupDetail(entry.Id);
            if (!detail) {
                // Erasing here would break the loop over entries, so keys without a group
                // definition are dropped afterwards.
                orphans.push_back(key);
                continue;
            }
            group = GetOrCreateGroup(*detail);
        }
        MergeRemoteGroup(entry, *group);
        if (group->completed) {
            for (const int followUp : group->Detail()->activeOnCompleteds) {
                // Queues follow-ups that neither side has. If group 3 is completed and leads to 4
                // and 5, and the document lists 4, then 5 is queued unless the local record holds
                // it.
                if (!FindGroup(followUp) && !entries.contains(followUp))
                    followUps.append(followUp);
            }
        }
    }
    // Activated after the loop, because a new group raises onGroupActived, whose handler can add
    // an entry to the map that was being walked.
    ActiveNewGroups(followUps);
    for (const auto& group : FindAllGroups()) {
        if (!entries.contains(group->Id()))
            CreateRemoteQuestGroup(*group);
    }
    if (!orphans.empty()) {
        for (const int key : orphans)
            entries.erase(key);
        document.AddRequest(kQuestGroups, entries);
    }
    // The stats may have moved on since the document was written.
    for (const auto& quest : datas.Values()) {
        if (quest->TracksStat())
            UpdateQuestByStat(*quest);
    }
}

void UserQuest::MergeRemoteGroup(const RemoteQuestGroup& entry, QuestGroup& group) {
    group.removed = entry.Removed;
    group.completed = entry.Completed;
    group.point = entry.Point;
    group.pointClaimeds = entry.PointClaimeds;
    group.removedQuests = entry.RemovedQuests;
    group.refreshTime.SetLocalTime(entry.NextRefreshTime.toLocalTime());
    if (!group.removed) {
        for (const auto& [questId, remote] : entry.Quests) {
            QuestPtr quest = Find(remote.Id);
            if (!quest) {
                const QuestDetail* detail = FindDetail(remote.Id);
                if (!detail || !FindGroup(detail->groupId))
                    continue;
                quest = CreateNew(*detail);
                Add(quest);
            }
            quest->progress = {remote.Progress, remote.Progress};
            quest->claimed = remote.Claimed;
        }
    }
    // Walks a copy, because Remove changes the record's quests. OnGroupRemoved empties the entry's
    // quests, so a group removed that way loses all its local ones here.
    for (const auto& quest : QuestList(FindByGroup(group.Id()))) {
        if (!entry.Quests.contains(quest->DetailId()))
            Remove(quest);
    }
}

} // namespace zemko
