/*
 * Keeps one entry for each document type in a single service, and passes uploads, last-chance
 * flushes and deletion on to the documents in it. A fetched document enters through Deliver(),
 * which stores it and then tells the updaters registered for its type. CleanUp() ends the login
 * but leaves the factories, so the next login can fetch again.
 */
#include "framework/data/remote/remote_data_manager.h"

#include "framework/data/store/local_data.h"

#include <map>

namespace zemko {
inline namespace remotedata {

struct RemoteDataManager::State : Service<State>, Trackable {
    State() {
        // The store's handlers go first, since records queue changes when they pause or quit.
        LocalData::Ins();
        Runtime& runtime = Runtime::Current();
        runtime.pauseChanged.Add(this, [this](bool paused) {
            if (paused)
                Flush();
        });
        runtime.quitting.Add(this, &State::Flush);
    }

    void Flush() {
        for (const auto& [type, entry] : entries) {
            if (entry.document)
                entry.document->Flush();
        }
    }

    std::map<std::type_index, Entry> entries;
    Trackable session;
};

void RemoteDataManager::Update() {
    for (const auto& [type, entry] : State::Ins().entries) {
        if (entry.document)
            entry.document->UploadData();
    }
}

void RemoteDataManager::Flush() {
    State::Ins().Flush();
}

void RemoteDataManager::CleanUp() {
    State& state = State::Ins();
    // The flush needs the documents, so it comes before they are dropped. Releasing the session
    // then ends fetches that still wait, before one could deliver into the emptied entries.
    state.Flush();
    state.session.ReleaseOwned();
    for (auto& [type, entry] : state.entries) {
        entry.document.reset();
        entry.updaters.clear();
    }
}

Task<> RemoteDataManager::DeleteAll() {
    // A copy, which holds the documents and factories: the map may change while a deletion is
    // awaited.
    const auto entries = State::Ins().entries;
    for (const auto& [type, entry] : entries) {
        if (entry.document)
            co_await entry.factory->Delete(*entry.document);
    }
}

RemoteDataManager::Entry& RemoteDataManager::EntryOf(std::type_index type) {
    // The first request for a type makes an empty entry. References stay valid, since a std::map
    // does not move its entries when it grows.
    return State::Ins().entries[type];
}

std::shared_ptr<BaseRemoteDataFactory> RemoteDataManager::FactoryOf(std::type_index type) {
    if (auto factory = EntryOf(type).factory)
        return factory;
    throw Error("Can not find Factory with " + FullTypeName(type));
}

Owner RemoteDataManager::Session() {
    return &State::Ins().session;
}

void RemoteDataManager::Deliver(std::type_index type, std::shared_ptr<BaseRemoteData> document,
                                bool created) {
    Entry& entry = EntryOf(type);
    // Of two calls that overlap, the first to be answered counts.
    if (entry.document)
        return;
    // Stored before the updaters run, because they fetch the document through Get(), which throws
    // while there is none.
    entry.document = std::move(document);
    // Walks a copy of the list, since a handler may register or erase updaters. Guarded() wraps
    // each call separately.
    for (const auto& updater : Updaters(entry.updaters))
        Guarded([&] { created ? updater->OnCreated() : updater->OnSync(); });
}

} // namespace remotedata
} // namespace zemko
