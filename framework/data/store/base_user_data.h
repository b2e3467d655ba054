#pragma once

#include "framework/core/observer.h"

namespace zemko {

class SaveStore;

/// User state that outlives a run: one object per type, owned by LocalData. Logging out destroys
/// it, so keep its address no longer than one call. A record derives from it through UserRecord.
class BaseUserData : public IObservable, public Trackable {
public:
    BaseUserData() = default;
    Q_DISABLE_COPY_MOVE(BaseUserData)

    /// Writes the record now.
    void Save();
    void Notify(const QStringList& scopes = {}) { provider.Notify(*this, scopes); }
    void SaveAndNotify(const QStringList& scopes = {});
    /// Leaves the writing to the next automatic save.
    void DirtyAndNotify(const QStringList& scopes = {});

    /// Adds a handler that takes the record: a receiver and its method, or an owner and a callable.
    /// With `notify` it is also called at once.
    template <class Receiver, class Handler>
    void Subscribe(const QString& scope, Receiver receiver, Handler handler, bool notify) {
        provider.Subcribe(scope, receiver, handler);
        if (!notify)
            return;
        if constexpr (std::is_member_function_pointer_v<Handler>)
            std::invoke(handler, receiver, *this);
        else
            handler(*this);
    }

    /// The observer is also notified at once.
    void Subscribe(IObserver* observer, const QStringList& scopes = {}) {
        Subscribe(observer, false, scopes);
    }
    void Subscribe(IObserver* observer, std::same_as<bool> auto first,
                   const QStringList& scopes = {}) {
        provider.Subscribe(observer, first, scopes);
        observer->OnNotify(*this, scopes);
    }

    template <class Receiver, class Method>
    void Unsubscribe(const QString& scope, Receiver* receiver, Method method) {
        provider.Unsubscribe(scope, receiver, method);
    }
    void Unsubscribe(IObserver* observer) { provider.Unsubscribe(observer); }

    /// Changed since it was last written.
    bool dirty = false;
    /// While false the record is not written, and it gets no cloud updater.
    bool saveLocally = true;
    /// Keeps the record through a logout. Set it in the constructor.
    bool preventDelete = false;

    /// Raised just before the record is deleted.
    Event<> OnDelete;

protected:
    /// Runs when the record is first made, and never after a load.
    virtual void OnInit() { dirty = true; }
    /// Runs after each load, and after OnInit(). Ins() gives this record by now.
    virtual void OnLoad() {}
    /// These two run before the saves that go with them.
    virtual void OnPause() {}
    virtual void OnQuit() {}
    virtual void OnWillDeleted() { OnDelete(); }
    /// Takes in a copy of this record that an earlier version kept apart for another user (see
    /// LocalData), so that nothing of it is lost. It runs before OnLoad(), and again on the next
    /// start when the run ended before the copy could be deleted, so it adds nothing that the
    /// record holds already. False when it takes nothing in, as the base does: the copy then stays
    /// stored until a logout deletes it.
    virtual bool TakeIn(BaseUserData& /*copy*/) { return false; }

private:
    friend class LocalData;

    virtual QString TypeName() const = 0;
    /// Returns how many damaged rows it set aside.
    virtual std::size_t ReadFrom(SaveStore& store, const QString& entry) = 0;
    virtual void WriteTo(SaveStore& store, const QString& entry) = 0;

    ObserverProvider<BaseUserData> provider;
};

} // namespace zemko
