// The profile's fields of the cloud document.

#include "framework/core/util/string_ext.h"
#include "framework/data/records/user_data.h"
#include "platform/base/saturate.h"

namespace zemko {
namespace {

constexpr int kProfileIdLength = 6;

// Plain and safe stats go into the one Stats map as doubles, so they share one range of ids.
void Queue(FirestoreUserData& document, const StatData& stat) {
    if (stat.sync)
        document.SetEntry("Stats", document.Stats, stat.id, stat.value.AsDouble());
}

void Queue(FirestoreUserData& document, const SafeStatData& stat) {
    if (stat.sync)
        document.SetEntry("Stats", document.Stats, stat.id, stat.value);
}

// The Attributes map holds only text, so an attribute of another type stays on the device even
// when its sync is set.
bool IsSynced(const AttributeData& attribute) {
    return attribute.sync && attribute.Type() == AttributeType::String;
}

void Queue(FirestoreUserData& document, const AttributeData& attribute) {
    if (IsSynced(attribute))
        document.SetEntry("Attributes", document.Attributes, attribute.id, attribute.Text());
}

} // namespace

void UserData::SubscribeCloudWriters() {
    onLogin.Add(this, [this](bool newDay) {
        // RemoteData is asked at each event and not when subscribing, because it may give none. A
        // login that starts no new day queues nothing.
        if (FirestoreUserData* document = RemoteData(); document && newDay) {
            document->LoginDay = loginDay;
            document->AddRequest("LoginDay", loginDay);
        }
    });
    // Generic, so that one handler serves three events: the type of the entry picks the Queue
    // overload.
    const auto queue = [this](const auto& entry) {
        if (FirestoreUserData* document = RemoteData())
            Queue(*document, entry);
    };
    onStatUpdated.Add(this, queue);
    onSafeStatUpdated.Add(this, queue);
    onAttributeUpdated.Add(this, queue);
}

void UserData::OnRemoteDataCreated(FirestoreUserData& document) {
    NewProfileId(document);
    // Both maps must exist before QueueMissingEntries, which dereferences them. They start empty,
    // so nothing counts as stored yet.
    document.Stats.emplace();
    document.Attributes.emplace();
    QueueMissingEntries(document);
}

void UserData::OnRemoteDataSync(FirestoreUserData& document) {
    if (!document.Stats || !document.Attributes)
        return OnRemoteDataCreated(document);

    // It is empty when the run that created the document ended before its first upload.
    if (document.ProfileId.isEmpty())
        NewProfileId(document);
    else
        SetProfileId(document.ProfileId);
    loginDay = document.LoginDay;

    for (const auto& [id, number] : *document.Stats) {
        if (StatData* plain = stats.Find(id); plain && plain->sync) {
            // The document gives each number as a double, so the type of the present value decides
            // whether it comes back as a float or an int.
            plain->value = plain->value.type() == StatValueType::Float
                               ? StatValue(Saturate<float>(number))
                               : StatValue(Saturate<int>(number));
        } else if (SafeStatData* safe = safeStats.Find(id); safe && safe->sync) {
            // Reached only when no synced plain stat has this id.
            safe->value = Saturate<int>(number);
        }
    }
    for (const auto& [id, text] : *document.Attributes) {
        if (AttributeData* attribute = attrs.Find(id); attribute && IsSynced(*attribute))
            attribute->SetValue(text);
    }
    QueueMissingEntries(document);
}

void UserData::NewProfileId(FirestoreUserData& document) {
    SetProfileId(StringExt::RandomAlphabetWithNumber(kProfileIdLength));
    document.ProfileId = profileId;
    document.AddRequest("ProfileId", profileId);
}

void UserData::QueueMissingEntries(FirestoreUserData& document) const {
    const auto queueMissing = [&](const auto& entries, const auto& stored) {
        for (const auto& [id, entry] : entries) {
            if (!stored.contains(id))
                Queue(document, entry);
        }
    };
    // Queue adds to the very map that is checked here, so a safe stat is skipped when a synced
    // plain stat with its id was queued just before. With stat 3 stored, and 3 and 4 synced, only
    // "Stats.4" is queued.
    queueMissing(stats, *document.Stats);
    queueMissing(safeStats, *document.Stats);
    queueMissing(attrs, *document.Attributes);
}

} // namespace zemko
