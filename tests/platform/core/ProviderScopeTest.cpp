/*
 * Follows the life of objects that a ProviderScope makes on demand, from first read through
 * invalidation to the end of the scope. The sample providers build Named objects, which write
 * their creation and disposal to a shared event list, so the tests can compare the exact order.
 * One provider watches the base and another merely reads it, which shows which of them falls with
 * it. A StateNotifier provider serves the listener tests.
 */
#include "platform/core/ProviderScope.h"
#include "platform/core/StateNotifier.h"

#include <QObject>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// At namespace scope because the providers below are constants whose lambdas capture nothing. The
// fixture clears it before each test.
std::vector<QString> events;

struct Named {
    // The text uses the member, since the parameter has already been moved from when the body
    // runs.
    explicit Named(QString n) : name(std::move(n)) { events.push_back("create " + name); }
    ~Named() { events.push_back("dispose " + name); }
    QString name;
};

const Provider<Named> baseProvider{"baseProvider", [](ProviderScope&) { return std::make_unique<Named>("base"); }};
const Provider<Named> dependantProvider{"dependantProvider", [](ProviderScope& scope) {
                                            // Watching creates the base if needed and records the
                                            // dependency. The base therefore exists before its
                                            // dependant and must outlive it.
                                            scope.watch(baseProvider);
                                            return std::make_unique<Named>("dependant");
                                        }};
const Provider<Named> readerProvider{"readerProvider", [](ProviderScope& scope) {
                                         scope.read(baseProvider);  // read only: no dependency
                                         scope.onDispose([] { events.push_back("onDispose reader"); });
                                         return std::make_unique<Named>("reader");
                                     }};
const Provider<StateNotifier<int>> counterProvider{
    "counterProvider", [](ProviderScope&) { return std::make_unique<StateNotifier<int>>(0); }};

class ProviderScopeTest : public ::testing::Test {
protected:
    void SetUp() override { events.clear(); }
};

TEST_F(ProviderScopeTest, CreatesLazilyOnceAndDisposesInReverseCreationOrder) {
    {
        // The inner block destroys the scope before the second comparison, so the disposals are in
        // the list by then.
        ProviderScope scope;
        EXPECT_TRUE(events.empty());
        Named& first = scope.read(dependantProvider);
        Named& again = scope.read(dependantProvider);
        EXPECT_EQ(&first, &again);
        scope.read(readerProvider);
        // "create base" comes first although only the dependant was read, because its factory asks
        // for the base before making its own object.
        EXPECT_EQ(events, (std::vector<QString>{"create base", "create dependant", "create reader"}));
        events.clear();
    }
    EXPECT_EQ(events,
              (std::vector<QString>{"onDispose reader", "dispose reader", "dispose dependant", "dispose base"}));
}

TEST_F(ProviderScopeTest, InvalidateDisposesWatchersButNotReaders) {
    ProviderScope scope;
    scope.read(dependantProvider);
    scope.read(readerProvider);
    events.clear();

    // Invalidation takes down the watcher before the object it depends on. Neither is made again
    // until something reads it, as the checks below show.
    scope.invalidate(baseProvider);

    EXPECT_EQ(events, (std::vector<QString>{"dispose dependant", "dispose base"}));
    EXPECT_FALSE(scope.isCreated(baseProvider));
    EXPECT_FALSE(scope.isCreated(dependantProvider));
    EXPECT_TRUE(scope.isCreated(readerProvider));
    EXPECT_EQ(scope.read(dependantProvider).name, "dependant");
}

TEST_F(ProviderScopeTest, ListenCallsNowOnChangeAndWithTheNewInstanceAfterInvalidate) {
    ProviderScope scope;
    QObject context;
    std::vector<std::pair<StateNotifier<int>*, int>> calls;
    // The callback runs once during listen itself, with the current state, before anything has
    // changed.
    scope.listen(counterProvider, &context,
                 std::function<void(StateNotifier<int>&)>([&](StateNotifier<int>& n) { calls.emplace_back(&n, n.state()); }));
    ASSERT_EQ(calls.size(), 1u);
    StateNotifier<int>* firstInstance = calls[0].first;

    scope.read(counterProvider).setState(5);
    scope.read(counterProvider).setState(5);  // equal value still notifies
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].second, 5);

    scope.invalidate(counterProvider);
    ASSERT_EQ(calls.size(), 4u);
    // The state is back to the factory's 0, not 5. The listener caused the new instance to be made
    // at once, without a read.
    EXPECT_EQ(calls[3].second, 0);
    EXPECT_TRUE(scope.isCreated(counterProvider));

    // The new instance is the one the listener now follows.
    scope.read(counterProvider).setState(7);
    ASSERT_EQ(calls.size(), 5u);
    // Compared with the scope's current instance, not for being different from the first, because
    // a new object may be given the address of the freed one.
    EXPECT_EQ(calls[4].first, &scope.read(counterProvider));
    (void)firstInstance;
}

TEST_F(ProviderScopeTest, ListenerEndsWithItsContext) {
    ProviderScope scope;
    int calls = 0;
    {
        QObject context;
        scope.listen(counterProvider, &context, std::function<void(StateNotifier<int>&)>([&](auto&) { ++calls; }));
    }
    scope.read(counterProvider).setState(1);
    scope.invalidate(counterProvider);
    // The single call is the immediate one made by listen. Once the context is gone, neither the
    // state change nor the invalidation reaches the callback.
    EXPECT_EQ(calls, 1);
}

TEST_F(ProviderScopeTest, OverrideSuppliesTheInstance) {
    ProviderScope scope;
    // Set before the first read, so the dependant's watch already creates the fake.
    scope.overrideWith(baseProvider, [](ProviderScope&) { return std::make_unique<Named>("fake"); });
    EXPECT_EQ(scope.read(dependantProvider).name, "dependant");
    EXPECT_EQ(scope.read(baseProvider).name, "fake");
    scope.invalidate(baseProvider);
    // Invalidating discards the instance but not the override, so the next read makes another
    // fake.
    EXPECT_EQ(scope.read(baseProvider).name, "fake");
}

// The return type is spelled out because a lambda that only throws would be deduced to return
// void.
const Provider<Named> failingProvider{"failingProvider", [](ProviderScope& scope) -> std::unique_ptr<Named> {
                                          scope.onDispose([] { events.push_back("cleanup after failure"); });
                                          throw std::runtime_error("cannot make it");
                                      }};

TEST_F(ProviderScopeTest, FailedCreationLeavesNothingBehindAndCanBeRetried) {
    ProviderScope scope;
    EXPECT_THROW(scope.read(failingProvider), std::runtime_error);
    EXPECT_FALSE(scope.isCreated(failingProvider));
    EXPECT_EQ(events, (std::vector<QString>{"cleanup after failure"}));
    // The second attempt runs the factory again and gives its own error, so the first failure left
    // no half-made entry.
    EXPECT_THROW(scope.read(failingProvider), std::runtime_error);
}

}  // namespace
