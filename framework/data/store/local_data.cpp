#include "framework/data/store/local_data.h"

#include "platform/engine/storage/save_store.h"

#include <QStorageInfo>

namespace zemko {

LocalData::LocalData() : store(SaveStore::Ins()) {
    Runtime::Current().pauseChanged.Add(this, &LocalData::OnPauseChanged);
    Runtime::Current().quitting.Add(this, &LocalData::OnQuit);
    ScheduleSave(0);
}

void LocalData::Save(BaseUserData& record) {
    if (!record.saveLocally)
        return;
    LocalData& self = Ins();
    try {
        record.WriteTo(self.store, EncodeString(record.TypeName()));
        record.dirty = false;
        self.failing = false;
    } catch (const Error& error) {
        record.dirty = true;
        Log::Error("LocalData failed to save " + record.TypeName() + ": " + error.Message());
        if (!std::exchange(self.failing, true))
            self.saveFailed(error.Message());
    }
}

void LocalData::SaveAll(bool forced) {
    if (!allowSave)
        return;
    for (const QString& name : userDatas.Keys()) {
        if (BaseUserData& record = *Cached(name); forced || record.dirty)
            Save(record);
    }
}

bool LocalData::DiskFailing() {
    // SQLite needs a few pages of room for a commit, and the services beside it more.
    constexpr qint64 kAlmostFull = 1 << 20;
    if (const LocalData* self = Existing(); self && self->failing)
        return true;
    const QStorageInfo disk(Runtime::Current().DataPath({}));
    return disk.isValid() && (disk.isReadOnly() || disk.bytesAvailable() < kAlmostFull);
}

void LocalData::DeleteAll() {
    LocalData& self = Ins();
    // All are told before any goes, so that a listener cannot bring a deleted record back.
    for (const QString& name : self.userDatas.Keys()) {
        if (BaseUserData* record = self.Cached(name); record && !record->preventDelete)
            Guarded([record] { record->OnWillDeleted(); });
    }
    for (const auto& [name, make] : OrderedMap(self.recordTypes)) {
        if (self.Flagged(name, make, &BaseUserData::preventDelete))
            continue;
        Guarded([&] { self.store.Delete(EncodeString(name)); });
        // Destroyed only once the map is whole again.
        const auto record = std::move(self.userDatas[name]);
        self.userDatas.Remove(name);
    }
}

void LocalData::SwitchUser(const QString& previous, const QString& next) {
    if (previous.isEmpty() || previous == next)
        return;
    LocalData& self = Ins();
    const auto kept = [](const QString& name, const QString& user) {
        return EncodeString(name + '@' + user);
    };
    std::vector<QString> names;
    for (const auto& [name, make] : OrderedMap(self.recordTypes)) {
        if (self.Flagged(name, make, &BaseUserData::perUser))
            names.push_back(name);
    }
    // As for a deletion, all are told before any goes.
    for (const QString& name : names) {
        if (BaseUserData* record = self.Cached(name)) {
            Save(*record);
            Guarded([record] { record->OnWillDeleted(); });
        }
    }
    for (const QString& name : names) {
        // A record that could not be put away stays as it is, rather than being lost.
        Guarded([&] {
            self.store.Move(EncodeString(name), kept(name, previous));
            self.store.Move(kept(name, next), EncodeString(name));
        });
        const auto record = std::move(self.userDatas[name]);
        self.userDatas.Remove(name);
    }
}

QString LocalData::EncodeString(const QString& id) {
    return QString::fromLatin1(id.toLatin1().toBase64());
}

BaseUserData* LocalData::Cached(const QString& name) const {
    const auto* record = userDatas.Find(name);
    return record ? record->get() : nullptr;
}

bool LocalData::Flagged(const QString& name, Factory make, bool BaseUserData::*flag) const {
    const BaseUserData* cached = Cached(name);
    return cached ? cached->*flag : make().get()->*flag;
}

BaseUserData& LocalData::Load(const QString& name, Factory make) {
    if (BaseUserData* cached = Cached(name))
        return *cached;
    recordTypes[name] = make;
    auto stored = ReadStored(name, make);
    if (!stored)
        return CreateNew(name, make);
    BaseUserData& record = *(userDatas[name] = std::move(stored));
    record.OnLoad();
    return record;
}

std::unique_ptr<BaseUserData> LocalData::ReadStored(const QString& name, Factory make) {
    const QString entry = EncodeString(name);
    if (!store.Exists(entry))
        return nullptr;
    try {
        auto record = make();
        if (const std::size_t setAside = record->ReadFrom(store, entry))
            rowsSetAside(name, setAside);
        return record;
    } catch (const Error& error) {
        Log::Warning("LocalData failed to " + name + " data with Exeception: " + error.Message());
        store.SetAside(entry);
        readFailed(name);
        return nullptr;
    }
}

BaseUserData& LocalData::CreateNew(const QString& name, Factory make) {
    BaseUserData& record = *(userDatas[name] = make());
    record.OnInit();
    record.OnLoad();
    Save(record);
    return record;
}

void LocalData::RunHook(void (BaseUserData::*hook)()) {
    // One record's failure must not keep the others from being saved.
    for (const QString& name : userDatas.Keys()) {
        if (BaseUserData* record = Cached(name))
            Guarded([&] { (record->*hook)(); });
    }
}

void LocalData::ScheduleSave(double seconds) {
    nextSave.Cancel();
    nextSave = Clock::Ins().After(this, seconds, TimeBase::Real, [this] {
        ScheduleSave(SaveDataFrequency);
        SaveAll(false);
    });
}

void LocalData::OnPauseChanged(bool paused) {
    if (!paused)
        return;
    RunHook(&BaseUserData::OnPause);
    SaveAll(false);
    ScheduleSave(SaveDataFrequency);
}

void LocalData::OnQuit() {
    RunHook(&BaseUserData::OnQuit);
    SaveAll(true);
}

} // namespace zemko
