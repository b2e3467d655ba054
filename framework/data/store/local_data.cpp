/*
 * Keeps one record for each type name in memory, backed by store entries named by the Base64 of
 * that type name. A first request goes through Load(), which reads the entry or makes a new
 * record, takes in the copies kept apart for it and only then calls OnLoad(). The repeating timer,
 * a pause and a quit each end in SaveAll(), which hands the records to Save(). The copies kept
 * apart are listed once, in the constructor, because loading and deleting both look them up in
 * that list.
 */
#include "framework/data/store/local_data.h"

#include "platform/engine/storage/save_store.h"

#include <QStorageInfo>

namespace zemko {

LocalData::LocalData() : store(SaveStore::Ins()) {
    Guarded([this] { FindKeptApart(); });
    Runtime::Current().pauseChanged.Add(this, &LocalData::OnPauseChanged);
    Runtime::Current().quitting.Add(this, &LocalData::OnQuit);
    // With a delay of 0 the first pass comes from the timer and not from inside the constructor,
    // and that pass starts the 20 s rhythm.
    ScheduleSave(0);
}

// False means either that the record is not saved locally, in which case its dirty mark stays as
// it was, or that the write failed.
bool LocalData::Save(BaseUserData& record) {
    if (!record.saveLocally)
        return false;
    LocalData& self = Ins();
    try {
        record.WriteTo(self.store, EncodeString(record.TypeName()));
        record.dirty = false;
        self.failing = false;
        return true;
    } catch (const Error& error) {
        // A forced save can fail on a record that was clean, so the mark is set here for the next
        // pass to try again.
        record.dirty = true;
        Log::Error("LocalData failed to save " + record.TypeName() + ": " + error.Message());
        if (!std::exchange(self.failing, true))
            self.saveFailed(error.Message());
        return false;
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
    // With 1,000,000 bytes free the disk counts as failing, since the limit is 1,048,576. A volume
    // that cannot be determined does not count.
    return disk.isValid() && (disk.isReadOnly() || disk.bytesAvailable() < kAlmostFull);
}

void LocalData::DeleteAll() {
    LocalData& self = Ins();
    // All are told before any goes, so that a listener cannot bring a deleted record back.
    for (const QString& name : self.userDatas.Keys()) {
        if (BaseUserData* record = self.Cached(name); record && !record->preventDelete)
            Guarded([record] { record->OnWillDeleted(); });
    }
    // The known types are walked, not the loaded records, so that entries which this run never
    // read go too. The loop runs on a copy, which a Load() set off by a listener cannot disturb.
    for (const auto& [name, make] : OrderedMap(self.recordTypes)) {
        const BaseUserData* cached = self.Cached(name);
        // A type that is not in memory is asked through a throwaway instance, whose flag has its
        // default value.
        if (cached ? cached->preventDelete : make()->preventDelete)
            continue;
        Guarded([&] {
            for (const QString& entry : self.KeptApart(name))
                self.store.Delete(entry);
            self.store.Delete(EncodeString(name));
        });
        std::erase_if(self.keptApart,
                      [&](const auto& kept) { return kept.first.startsWith(name + '@'); });
        // Destroyed only once the map is whole again.
        const auto record = std::move(self.userDatas[name]);
        // For a type that was never loaded, the lookup above has just made an empty slot, which
        // goes here as well.
        self.userDatas.Remove(name);
    }
}

// "A@1" becomes "QUAx". Names must stay within Latin-1: other characters are replaced in the
// conversion, so two names could end up with one entry.
QString LocalData::EncodeString(const QString& id) {
    return QString::fromLatin1(id.toLatin1().toBase64());
}

BaseUserData* LocalData::Cached(const QString& name) const {
    const auto* record = userDatas.Find(name);
    return record ? record->get() : nullptr;
}

BaseUserData& LocalData::Load(const QString& name, Factory make) {
    if (BaseUserData* cached = Cached(name))
        return *cached;
    recordTypes[name] = make;
    auto stored = ReadStored(name, make);
    const bool isNew = !stored;
    // The record is in the map before its hooks run, so a hook that asks for the same type gets
    // this object and does not load it again. The reference is to the object, not to the map's
    // slot, and outlives changes to the map.
    BaseUserData& record = *(userDatas[name] = isNew ? make() : std::move(stored));
    if (isNew)
        record.OnInit();
    const QStringList takenIn = TakeInKeptApart(record, name, make);
    record.OnLoad();
    // A copy goes only once the record that holds it is on disk; should the run end before,
    // the next start takes it in again, and finds it all there.
    if ((isNew || !takenIn.isEmpty()) && Save(record)) {
        for (const QString& entry : takenIn)
            Guarded([&] { store.DeleteLive(entry); });
    }
    return record;
}

// Null stands for both a missing and an unreadable entry, and Load() makes a new record for
// either. Rows that cannot be read only raise an event; the rest of the record is still used.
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
        // Load() soon saves a new record under this same name, which would overwrite the
        // unreadable data if it were still there.
        store.SetAside(entry);
        readFailed(name);
        return nullptr;
    }
}

// An earlier version kept some records for each user apart: a sign-in to another account put the
// last user's away under "<type>@<user id>" and showed the next one's. They are one record again.
void LocalData::FindKeptApart() {
    for (const QString& entry : store.Entries()) {
        // Without the abort option, invalid characters would be skipped, and a foreign name could
        // decode to something with an '@' in it.
        const auto name = QByteArray::fromBase64Encoding(entry.toLatin1(),
                                                         QByteArray::AbortOnBase64DecodingErrors);
        if (name && name.decoded.contains('@'))
            keptApart.emplace_back(QString::fromLatin1(name.decoded), entry);
    }
}

QStringList LocalData::KeptApart(const QString& name) const {
    QStringList entries;
    for (const auto& [kept, entry] : keptApart) {
        // The '@' makes the whole type name match: "Notes" finds "Notes@7" but not "NotesOld@7".
        if (kept.startsWith(name + '@'))
            entries.append(entry);
    }
    return entries;
}

// Returns the entries that Load() may delete once the record is saved. A copy that the record
// declines stays on disk for a later start, and one that cannot be read is set aside. Each is
// guarded by itself, so one failure does not stop the rest.
QStringList LocalData::TakeInKeptApart(BaseUserData& record, const QString& name, Factory make) {
    QStringList takenIn;
    for (const QString& entry : KeptApart(name)) {
        if (!store.Exists(entry))
            continue;
        Guarded([&] {
            const auto copy = make();
            try {
                copy->ReadFrom(store, entry);
            } catch (const Error& error) {
                Log::Warning("The kept copy " + entry + " cannot be read: " + error.Message());
                store.SetAside(entry);
                return;
            }
            if (record.TakeIn(*copy)) {
                Log::Info("Took " + entry + " into " + name);
                takenIn.append(entry);
            }
        });
    }
    return takenIn;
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
    const Outliving saving{"the records are saved whoever is signed in next", this};
    nextSave = Clock::Ins().After(saving, seconds, TimeBase::Real, [this] {
        // The next pass is set before the saving starts, so that an exception from SaveAll()
        // cannot end the rhythm.
        ScheduleSave(SaveDataFrequency);
        SaveAll(false);
    });
}

void LocalData::OnPauseChanged(bool paused) {
    if (!paused)
        return;
    // The hooks come before the save, so that what they change and mark is written with it. The
    // timer then starts over, as the records have just been written.
    RunHook(&BaseUserData::OnPause);
    SaveAll(false);
    ScheduleSave(SaveDataFrequency);
}

void LocalData::OnQuit() {
    RunHook(&BaseUserData::OnQuit);
    SaveAll(true);
}

} // namespace zemko
