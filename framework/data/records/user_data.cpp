/*
 * Serves the profile through static functions that act on one shared record. Lookups scan the
 * entry maps by id or name; a stat or attribute setter stores the value and passes the entry to
 * Announce(), which marks the record dirty, notifies the scope of its id and raises the matching
 * event. OnLoad() reconciles saved entries with the tables, and lookups by name depend on it.
 * CheckLoginDay() compares the deadline with the clock, counts a new day and then moves the
 * deadline.
 */
#include "framework/data/records/user_data.h"

#include "framework/core/settings/global_config.h"
#include "framework/data/definitions/user_property_asset.h"

namespace zemko {
namespace {

template <class Entry>
Entry* Lookup(OrderedMap<int, Entry>& entries, const UserData::Key& key) {
    // A scan, because the key may hold a name while the map is keyed by id. The result points into
    // the map.
    for (auto& [id, entry] : entries) {
        if (key.Matches(entry))
            return &entry;
    }
    return nullptr;
}

/// Gives each entry what is not saved with it, and drops those that are no longer defined.
template <class Entry>
void BindToDefinitions(OrderedMap<int, Entry>& entries, auto findDefinition) {
    // Walks the keys rather than the entries, because the loop removes some.
    for (const int id : entries.Keys()) {
        if (const auto definition = findDefinition(id)) {
            Entry& entry = entries[id];
            entry.id = id;
            entry.name = definition->name;
            entry.sync = definition->sync;
        } else {
            entries.Remove(id);
        }
    }
}

/// Counted on the calendar, where a day may have 23 or 25 hours.
int WholeDaysBeforeToday(const QDateTime& time) {
    // Monday 00:00 seen on Wednesday gives 2, for Monday and Tuesday. Monday 15:00 gives 2 - 1 =
    // 1, since Monday was not missed whole. Later on that same Monday the result would be -1,
    // which is raised to 0.
    const bool partOfADay = time > time.date().startOfDay();
    const qint64 days = time.date().daysTo(Clock::Ins().Now().date()) - (partOfADay ? 1 : 0);
    return static_cast<int>(std::max<qint64>(days, 0));
}

} // namespace

void UserData::SetProfileId(const QString& id) {
    Ins().profileId = id;
    Ins().DirtyAndNotify({kProfile});
}

QString UserData::FakeId() {
    return GlobalConfig::Ins().FakeUserId();
}

StatValue UserData::Stat(const Key& stat) {
    if (const StatData* plain = Lookup(Ins().stats, stat))
        return plain->value;
    const SafeStatData* safe = Lookup(Ins().safeStats, stat);
    return safe ? safe->value : 0;
}

QString UserData::GetStatName(int id) {
    const auto definition = UserPropertyAsset::Ins().FindStat(id);
    return definition ? definition->name : "N/A";
}

bool UserData::SetStat(const Key& stat, StatValue value) {
    UserData& self = Ins();
    if (StatData* plain = Lookup(self.stats, stat)) {
        plain->value = value;
        self.Announce(*plain, self.onStatUpdated);
    } else if (SafeStatData* safe = Lookup(self.safeStats, stat)) {
        safe->value = static_cast<int>(value);
        self.Announce(*safe, self.onSafeStatUpdated);
    } else {
        return false;
    }
    return true;
}

bool UserData::AddStat(const Key& stat, StatValue value) {
    // Stat() gives 0 for an unknown stat too, so this check tells the two apart before anything is
    // added.
    const bool known = Lookup(Ins().stats, stat) || Lookup(Ins().safeStats, stat);
    return known && SetStat(stat, Stat(stat) + value);
}

AttributeValue UserData::Attr(const Key& attribute) {
    if (const AttributeData* stored = Lookup(Ins().attrs, attribute))
        return stored->Value();
    for (const auto& definition : UserPropertyAsset::Ins().properties.attributes) {
        // Template attributes are not stored with the user, so their value comes from the
        // definition.
        if (attribute.Matches(definition) && definition.type == AttributeType::Template)
            return definition.initValue;
    }
    return {};
}

void UserData::SetAttr(const Key& attribute, const QString& text) {
    SetAttribute(attribute, text);
}

void UserData::SetAttr(const Key& attribute, const Sprite& picture) {
    SetAttribute(attribute, picture);
}

Feature* UserData::FindFeature(int id) {
    const auto found = std::ranges::find(Ins().features, id, &Feature::Id);
    return found == Ins().features.end() ? nullptr : &*found;
}

void UserData::SetSwitch(bool UserData::*field, bool on) {
    // Only marks the record for saving; no observer is notified.
    Ins().*field = on;
    Ins().dirty = true;
}

template <class Value>
void UserData::SetAttribute(const Key& attribute, const Value& value) {
    UserData& self = Ins();
    if (AttributeData* stored = Lookup(self.attrs, attribute)) {
        stored->SetValue(value);
        self.Announce(*stored, self.onAttributeUpdated);
    }
}

template <class Entry>
void UserData::Announce(const Entry& entry, const Event<const Entry&>& event) {
    DirtyAndNotify({QString::number(entry.id)});
    event(entry);
}

Task<bool> UserData::CheckLoginDay() {
    const QDateTime deadline = co_await nextDay.GetTime(UserId());
    const QDate today = Clock::Ins().Now().date();
    if (deadline > Clock::Ins().Now()) {
        onLogin(false);
        co_return false;
    }
    // The server may have failed to move the deadline after this day was counted. The day is not
    // counted again; only the move is tried again.
    if (unmovedDay == today) {
        onLogin(false);
        co_await MoveToNextDay();
        co_return false;
    }
    offDay = WholeDaysBeforeToday(deadline);
    firstLoginDay = true;
    ++loginDay;
    dirty = true;
    // Set before the move is awaited: if that throws, another call on the same day takes the
    // branch above instead of counting again.
    unmovedDay = today;
    onLogin(true);
    co_await MoveToNextDay();
    co_return true;
}

Task<> UserData::MoveToNextDay() {
    co_await nextDay.UpdateTimeByDay(UserId(), 1);
    // Reached only once the timer call has succeeded; an exception leaves the mark in place.
    unmovedDay = {};
    dirty = true;
}

void UserData::OnLoad() {
    // Missing entries are added first, because they get their id and name only from the binding
    // below.
    AddMissingEntries();
    const auto& properties = UserPropertyAsset::Ins().properties;
    const auto findStat = [&](int id) { return properties.FindStat(id); };
    BindToDefinitions(stats, findStat);
    BindToDefinitions(safeStats, findStat);
    BindToDefinitions(attrs, [&](int id) { return properties.FindAttribute(id); });
    // Feature::ToString() dereferences the config, so features without one cannot stay.
    std::erase_if(features, [](const Feature& feature) { return !feature.Config(); });
    SubscribeCloudWriters();
}

void UserData::AddMissingEntries() {
    const auto& properties = UserPropertyAsset::Ins().properties;
    for (const auto& stat : properties.stats) {
        // Both maps are checked, so a saved stat stays where it is even if the table's safe flag
        // changes.
        if (stats.Contains(stat.id) || safeStats.Contains(stat.id))
            continue;
        if (stat.safe)
            safeStats[stat.id] = SafeStatData(stat.initValue);
        else
            stats[stat.id] = StatData(stat.initValue);
    }
    for (const auto& attribute : properties.attributes) {
        if (attribute.type != AttributeType::Template && !attrs.Contains(attribute.id))
            attrs[attribute.id] = AttributeData(attribute.initValue);
    }
    for (const auto& config : GameDefinitionAsset::Ins().features) {
        if (!FindFeature(config.id))
            features.emplace_back(config);
    }
}

} // namespace zemko
