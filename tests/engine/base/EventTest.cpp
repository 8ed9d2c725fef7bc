/*
 * References must notice that their object has died, and events must cope with handlers that
 * change the subscriptions, destroy owners or raise the event again during a raise. Most handlers
 * append a letter to a string, so one comparison checks both who was called and in what order.
 */
#include "support/EngineTest.h"

namespace engine {
namespace {

TEST(Ref, StaysEmptyWhenItsSlotIsUsedAgain) {
    auto first = std::make_unique<Object>();
    const Ref<Object> ref = *first;
    first.reset();
    // The new object may take over the slot just released, and the old reference must not come to
    // mean it.
    const Object second;
    EXPECT_FALSE(ref);
    EXPECT_THROW(*ref, std::logic_error);
}

TEST(Event, CallsTheListAsItStoodWhenRaised) {
    Object early, late;
    Event<int> event;
    std::string calls;
    event.SubscribeOnce(early, [&](int value) {
        calls += fmt::format("a{}", value);
        event.Unsubscribe(late);
        event.Subscribe(early, [&] { calls += "c"; });
    });
    event.Subscribe(late, [&] { calls += "b"; });

    event.Raise(1);
    EXPECT_EQ(calls, "a1b");
    event.Raise(2);
    EXPECT_EQ(calls, "a1bc");
}

TEST(Event, SkipsAnOwnerThatDiesDuringTheRaiseAndSurvivesItsOwnDestruction) {
    auto event = std::make_unique<Event<>>();
    auto doomed = std::make_unique<Object>();
    Object survivor;
    std::string calls;
    // A text of 100 characters is too long to be stored inside the string object, so reading it
    // after the event is gone shows that the running handler and its captures were kept alive.
    event->Subscribe(*doomed, [&, text = std::string(100, 'a')] {
        doomed.reset();
        event.reset();
        calls += text.back();
    });
    event->Subscribe(*doomed, [&] { calls += "b"; });
    event->Subscribe(survivor, [&] { calls += "c"; });

    event->Raise();
    EXPECT_EQ(calls, "ac");
}

TEST(Event, AOneTimeHandlerRunsOnceEvenWhenRaisedFromWithin) {
    Object owner;
    Event<int> event;
    int calls = 0;
    event.Subscribe(owner, [&](int depth) {
        // The inner raise reaches the one-time handler first, and the outer one must then pass
        // over it.
        if (depth == 0) event.Raise(1);
    });
    event.SubscribeOnce(owner, [&] { ++calls; });
    event.Raise(0);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace engine
