#pragma once

#include "framework/core/singleton.h"
#include "framework/data/store/base_user_data.h"
#include "platform/base/ordered_map.h"
#include "platform/base/type_name.h"

namespace zemko {

/// Owns the user records. It writes the changed ones every 20 s and on pause, and all on quit.
class LocalData : public Trackable, public SingletonMono<LocalData> {
public:
    static constexpr double SaveDataFrequency = 20;

    LocalData();

    /// Makes record types known at start-up, so that DeleteAll() finds their entries even when this
    /// run has not used them.
    template <std::derived_from<BaseUserData>... T>
    static void Register() {
        ((Ins().recordTypes[SimpleTypeName<T>()] = &Make<T>), ...);
    }

    /// The record in memory, else the stored one, else a new one. An entry that cannot be read is
    /// set aside first.
    template <std::derived_from<BaseUserData> T>
    static T& Get() {
        return static_cast<T&>(Ins().Load(SimpleTypeName<T>(), &Make<T>));
    }

    /// The record when it is in memory; never loads it.
    template <std::derived_from<BaseUserData> T>
    static T* Find() {
        LocalData* store = Existing();
        return store ? static_cast<T*>(store->Cached(SimpleTypeName<T>())) : nullptr;
    }

    /// A write that fails is logged, and leaves the record marked as changed. True when it was
    /// written.
    static bool Save(BaseUserData& record);
    /// Writes the changed records or, when `forced`, all of them.
    void SaveAll(bool forced);

    /// True when the last save failed, or the data folder's disk is read-only or all but full: a
    /// request that broke off then is better told as that than as a lost connection.
    static bool DiskFailing();

    /// Deletes every record without `preventDelete`, in memory and on disk, with the copies kept
    /// apart for other users.
    static void DeleteAll();

    /// The name of the entry that holds the record type named `id`.
    static QString EncodeString(const QString& id);

    /// While false, the automatic, pause and quit saves write nothing.
    bool allowSave = true;

    /// Raised with the store's reason when a save fails after the last one succeeded, so that the
    /// user hears of a full disk once, not on every frame of a streamed answer.
    Event<const QString&> saveFailed;
    /// Raised with the record's type name when its entry could not be read and was set aside.
    Event<const QString&> readFailed;
    /// Raised with the record's type name and a count when that many of its rows could not be
    /// read and were set aside, and the rest of it was loaded.
    Event<const QString&, std::size_t> rowsSetAside;

private:
    using Factory = std::unique_ptr<BaseUserData> (*)();

    template <class T>
    static std::unique_ptr<BaseUserData> Make() {
        return std::make_unique<T>();
    }

    BaseUserData* Cached(const QString& name) const;
    BaseUserData& Load(const QString& name, Factory make);
    std::unique_ptr<BaseUserData> ReadStored(const QString& name, Factory make);
    void FindKeptApart();
    QStringList KeptApart(const QString& name) const;
    QStringList TakeInKeptApart(BaseUserData& record, const QString& name, Factory make);
    void RunHook(void (BaseUserData::*hook)());
    void ScheduleSave(double seconds);
    void OnPauseChanged(bool paused);
    void OnQuit();

    SaveStore& store;
    OrderedMap<QString, Factory> recordTypes;
    OrderedMap<QString, std::unique_ptr<BaseUserData>> userDatas;
    /// The entries that an earlier version kept apart for each user, by the name they decode to.
    std::vector<std::pair<QString, QString>> keptApart;
    Timer nextSave;
    bool failing = false;
};

} // namespace zemko
