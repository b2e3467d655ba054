#pragma once

#include "framework/data/remote/base_remote_data.h"
#include "platform/base/error.h"
#include "platform/base/type_name.h"

namespace zemko {
inline namespace remotedata {

/// The cloud documents of this login, one for each type, with their factories and updaters.
/// What is still pending gets a last try on pause, on quit and in CleanUp().
class RemoteDataManager {
public:
    using Updaters = std::vector<std::shared_ptr<BaseRemoteDataUpdater>>;

    /// The first factory for a type stays.
    template <class T>
    static void SetFactory(std::shared_ptr<BaseRemoteDataFactory> factory) {
        if (Entry& entry = EntryOf(typeid(T)); !entry.factory)
            entry.factory = std::move(factory);
    }

    template <class T>
    static void RegisterUpdater(std::shared_ptr<BaseRemoteDataUpdater> updater) {
        if (Updaters& updaters = GetUpdaters<T>(); std::ranges::count(updaters, updater) == 0)
            updaters.push_back(std::move(updater));
    }

    template <class T>
    static Updaters& GetUpdaters() {
        return EntryOf(typeid(T)).updaters;
    }

    /// Reads the document or, only when the server says there is none, creates it; then tells the
    /// updaters. Later calls get it from memory. CleanUp() drops a call that is still waiting.
    template <class T>
    static Task<std::shared_ptr<T>> GetOrCreate(const QString& key, const QString& userId) {
        return Obtain<T>(Session(), key, userId);
    }

    /// None until the document has arrived.
    template <class T>
    static std::shared_ptr<T> Find() {
        return std::static_pointer_cast<T>(EntryOf(typeid(T)).document);
    }

    /// Throws until the document has arrived.
    template <class T>
    static std::shared_ptr<T> Get() {
        if (auto document = Find<T>())
            return document;
        throw Error(
            QString("RemoteData with type %1 does not exist!").arg(FullTypeName(typeid(T))));
    }

    /// Uploads what is pending.
    static void Update();
    /// Sends what is pending now, also beside an upload in flight, for an app that may not come
    /// back. Pausing and quitting do it after the records' own hooks.
    static void Flush();
    /// Forgets the documents and updaters. Call it while the user is still signed in.
    static void CleanUp();
    /// Deletes the stored copies of the documents in memory.
    static Task<> DeleteAll();

private:
    struct Entry {
        std::shared_ptr<BaseRemoteDataFactory> factory;
        std::shared_ptr<BaseRemoteData> document;
        Updaters updaters;
    };
    struct State;

    template <class T>
    static Task<std::shared_ptr<T>> Obtain(Owner, QString key, QString userId) {
        if (!Find<T>()) {
            const auto factory = FactoryOf(typeid(T));
            auto document = co_await factory->template Get<T>(key, userId);
            const bool created = !document;
            if (created)
                document = co_await factory->template Create<T>(key, userId);
            document->key = key;
            document->id = userId;
            Deliver(typeid(T), document, created);
        }
        co_return Get<T>();
    }

    static Entry& EntryOf(std::type_index type);
    static std::shared_ptr<BaseRemoteDataFactory> FactoryOf(std::type_index type);
    static Owner Session();
    static void Deliver(std::type_index type, std::shared_ptr<BaseRemoteData> document,
                        bool created);
};

} // namespace remotedata
} // namespace zemko
