/*
 * Checks that a handler added twice for one receiver and method runs once per call and is removed
 * by that pair, and that a call under way outlives the loss of a receiver and of the event itself.
 */
#include "platform/base/event.h"

#include <gtest/gtest.h>

namespace zemko {
namespace {

struct Counter : Trackable {
    void Add(int amount) { total += amount; }
    int total = 0;
};

TEST(Event, KnowsAHandlerByReceiverAndMethod) {
    Event<int> event;
    Counter first;
    Counter second;
    event.Add(&first, &Counter::Add);
    event.Add(&first, &Counter::Add);
    event.Add(&second, &Counter::Add);
    event(1);
    event.Remove(&first, &Counter::Add);
    event(10);

    EXPECT_EQ(first.total, 1);
    EXPECT_EQ(second.total, 11);
}

TEST(Event, SurvivesHandlersThatDestroyReceiversAndTheEvent) {
    auto event = std::make_unique<Event<>>();
    auto doomed = std::make_unique<QObject>();
    std::string calls;
    event->Add(nullptr, [&] {
        calls += "a";
        // Added while the event is being called, so this call must not reach it.
        event->Add(nullptr, [&] { calls += "late"; });
        doomed.reset();
        event.reset();
    });
    event->Add(doomed.get(), [&] { calls += "doomed"; });
    event->Add(nullptr, [&] { calls += "b"; });

    (*event)();

    EXPECT_EQ(calls, "ab");
}

} // namespace
} // namespace zemko
