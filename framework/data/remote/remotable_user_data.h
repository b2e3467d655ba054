#pragma once

#include "framework/data/remote/remote_data_manager.h"
#include "framework/data/store/base_user_data_group.h"

namespace zemko {
inline namespace remotedata {

/// Hands the document of type T to one record when it arrives.
template <class T>
class RemoteDataUpdater : public BaseRemoteDataUpdater {
public:
    using RemoteDataEvent = Event<T&>;

    /// A new updater, registered with the manager.
    static std::shared_ptr<RemoteDataUpdater> Create() {
        const auto updater = std::make_shared<RemoteDataUpdater>();
        RemoteDataManager::RegisterUpdater<T>(updater);
        return updater;
    }

    /// Throws until the document has arrived.
    T& RemoteData() {
        if (!remoteData)
            remoteData = RemoteDataManager::Get<T>();
        return *remoteData;
    }
    bool HasRemoteData() const { return remoteData || RemoteDataManager::Find<T>(); }

    void OnSync() override { onRemoteDataSync(RemoteData()); }
    void OnCreated() override { onRemoteDataCreated(RemoteData()); }

    RemoteDataEvent onRemoteDataCreated;
    RemoteDataEvent onRemoteDataSync;

private:
    std::shared_ptr<T> remoteData;
};

/// Adds mirroring into a document of type T to the record base `Base`.
template <class T, class Base>
class Remotable : public Base {
public:
    /// Joins the record to the document that is about to be fetched. Once for each login.
    void CreateRemoteUpdater() {
        if (handler)
            std::erase(RemoteDataManager::GetUpdaters<T>(), handler);
        handler = RemoteDataUpdater<T>::Create();
        handler->onRemoteDataCreated.Add(this, &Remotable::OnRemoteDataCreated);
        handler->onRemoteDataSync.Add(this, &Remotable::OnRemoteDataSync);
    }

    /// None when the record is not mirrored, or the document has not arrived. A change made before
    /// then is not queued.
    T* RemoteData() const {
        return handler && handler->HasRemoteData() ? &handler->RemoteData() : nullptr;
    }

protected:
    /// Takes the record's state from the stored document.
    virtual void OnRemoteDataSync(T& document) = 0;
    /// Writes the record's state into a new document, and queues those fields.
    virtual void OnRemoteDataCreated(T& document) = 0;

private:
    std::shared_ptr<RemoteDataUpdater<T>> handler;
};

/// A record that is mirrored, unless it is not even saved locally.
template <class T>
class RemotableUserData : public Remotable<T, BaseUserData> {
public:
    void CreateRemoteUpdater() {
        if (this->saveLocally)
            Remotable<T, BaseUserData>::CreateRemoteUpdater();
    }
};

template <class T, class Data, class DataDetail, class Group, class GroupDetail>
using RemotableUserDataGroup =
    Remotable<T, BaseUserDataGroup<Data, DataDetail, Group, GroupDetail>>;

} // namespace remotedata
} // namespace zemko
