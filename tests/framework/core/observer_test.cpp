/*
 * Exercises ObserverProvider through a Subject that collects the calls it causes as text, so one
 * string comparison shows who was told, in what order and with which scopes. Watchers append to
 * that text while a notification is running, and Subject::Notify hands it out and empties it, so
 * each expectation sees its own notification alone.
 */
#include "framework/core/observer.h"
#include "tests/support/printers.h"

#include <gmock/gmock.h>

namespace zemko {
namespace {

struct Subject : IObservable {
    ObserverProvider<Subject> provider;
    QStringList calls;

    QString Notify(const QStringList& scopes) {
        provider.Notify(*this, scopes);
        return std::exchange(calls, {}).join(' ');
    }
};

struct Watcher : IObserver, Trackable {
    explicit Watcher(QString name) : name(std::move(name)) {}

    void OnNotify(IObservable& data, const QStringList& scopes) override {
        auto& subject = static_cast<Subject&>(data);
        subject.calls << name + '(' + scopes.join(',') + ')';
        if (name == "leaver")
            subject.provider.Unsubscribe(this);
    }
    void Handle(Subject& subject) { subject.calls << "handler"; }

    QString name;
};

TEST(ObserverProvider, CallsObserversOncePerNotificationAndHandlersPerScope) {
    Subject subject;
    Watcher both("both");
    Watcher front("front");
    Watcher unscoped("unscoped");
    subject.provider.Subscribe(&both, {"a", "b"});
    subject.provider.Subscribe(&front, true, {"a"});
    // Subscribing both a second time must not add a second call. The flagged front is told ahead
    // of both although it subscribed later.
    subject.provider.Subscribe(&both, true, {"a"});
    subject.provider.Subscribe(&unscoped);
    // The repeated "a" must not count twice: notifying a and b gives two handler calls, one per
    // scope.
    for (const char* scope : {"a", "a", "b"})
        subject.provider.Subcribe(scope, &both, &Watcher::Handle);

    EXPECT_EQ(subject.Notify({"a", "b"}), "front(a,b) both(a,b) handler handler");
    EXPECT_EQ(subject.Notify({}), "unscoped()");
}

TEST(ObserverProvider, ObserversMayLeaveOrBeDestroyed) {
    Subject subject;
    Watcher leaver("leaver");
    Watcher stayer("stayer");
    subject.provider.Subscribe(&leaver);
    // The temporary pointer destroys this watcher at the end of the statement, so the provider is
    // left to forget it before the first notification.
    subject.provider.Subscribe(std::make_unique<Watcher>("destroyed").get());
    subject.provider.Subscribe(&stayer);

    EXPECT_EQ(subject.Notify({}), "leaver() stayer()");
    EXPECT_EQ(subject.Notify({}), "stayer()");
}

} // namespace
} // namespace zemko
