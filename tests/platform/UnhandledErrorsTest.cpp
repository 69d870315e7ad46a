/*
 * Throws errors from queued slots, coroutine tasks and guarded signal connections, and checks that
 * each reaches the one unhandled-error handler with its text and source. The fixture puts a
 * recording handler in place for the length of a test and restores the previous one afterwards.
 * The tests also check that work goes on after the error: later events still run and later slots
 * are still called.
 */
#include "platform/ConnectGuarded.h"
#include "platform/TaskRunner.h"
#include "platform/TavroselApplication.h"
#include "platform/UnhandledErrors.h"
#include "platform/core/AppError.h"

#include <QCoroTimer>
#include <QObject>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using namespace std::chrono_literals;

struct Caught {
    QString text;
    UnhandledErrorSource source;
};

QString textOf(std::exception_ptr error) {
    // An exception_ptr cannot be looked into directly; it has to be thrown again and caught by
    // type.
    try {
        std::rethrow_exception(error);
    } catch (const AppError& e) {
        return e.text();
    } catch (...) {
        return QStringLiteral("not an AppError");
    }
}

class UnhandledErrorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(qobject_cast<TavroselApplication*>(qApp), nullptr);
        previous_ = setUnhandledErrorHandler([this](std::exception_ptr error, UnhandledErrorSource source) {
            caught.push_back({textOf(error), source});
        });
    }
    // The recording handler captures this fixture, so it must not stay installed once the fixture
    // is gone.
    void TearDown() override { setUnhandledErrorHandler(previous_); }

    std::vector<Caught> caught;

private:
    UnhandledErrorHandler previous_;
};

TEST_F(UnhandledErrorsTest, AnExceptionFromAQueuedSlotReachesTheHandlerAndTheLoopCarriesOn) {
    QObject receiver;
    // Queued, so the exception is thrown from the event loop and not out of this call.
    QMetaObject::invokeMethod(
        &receiver, [] { throw AppError("Could not save the order."); }, Qt::QueuedConnection);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !caught.empty(); }, 2000));
    ASSERT_EQ(caught.size(), 1u);
    EXPECT_EQ(caught[0].text, "Could not save the order.");
    EXPECT_EQ(caught[0].source, UnhandledErrorSource::eventHandler);

    bool ranAfterwards = false;
    QMetaObject::invokeMethod(
        &receiver, [&] { ranAfterwards = true; }, Qt::QueuedConnection);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ranAfterwards; }, 2000));
    EXPECT_EQ(caught.size(), 1u);
}

QCoro::Task<> failAfterATimer() {
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(20ms);
    co_await timer;
    throw AppError("Upload failed.");
}

QCoro::Task<> failAtOnce() {
    throw AppError("Failed before waiting.");
    // Never reached, but it makes this function a coroutine. Without it the throw would leave the
    // plain call, before startTask() had a task to watch.
    co_return;
}

TEST_F(UnhandledErrorsTest, AnExceptionFromAStartedTaskReachesTheHandlerWhenItIsThrown) {
    // Returns at the task's first wait; the error comes about 20 ms later, from the event loop.
    startTask(failAfterATimer());
    EXPECT_TRUE(caught.empty());  // still waiting for its timer
    ASSERT_TRUE(QTest::qWaitFor([&] { return !caught.empty(); }, 2000));
    ASSERT_EQ(caught.size(), 1u);
    EXPECT_EQ(caught[0].text, "Upload failed.");
    EXPECT_EQ(caught[0].source, UnhandledErrorSource::asyncTask);

    startTask(failAtOnce());
    // No waiting here: a task that throws before its first suspension is reported before
    // startTask() returns.
    ASSERT_EQ(caught.size(), 2u);
    EXPECT_EQ(caught[1].text, "Failed before waiting.");
    EXPECT_EQ(caught[1].source, UnhandledErrorSource::asyncTask);
}

TEST_F(UnhandledErrorsTest, AGuardedSlotReportsWhatItThrowsAndTheEmitterCarriesOn) {
    QObject sender;
    QObject receiver;
    connectGuarded(&sender, &QObject::objectNameChanged, &receiver,
                   [](const QString& name) { throw AppError(QStringLiteral("Could not save ") + name); });
    int laterSlotCalls = 0;
    // A slot that takes none of the signal's arguments, connected after the throwing one.
    connectGuarded(&sender, &QObject::objectNameChanged, &receiver, [&] { ++laterSlotCalls; });

    // The signal is emitted inside setObjectName(), so both slots have run when it returns and the
    // checks need no event loop.
    EXPECT_NO_THROW(sender.setObjectName(QStringLiteral("the draft")));
    ASSERT_EQ(caught.size(), 1u);
    EXPECT_EQ(caught[0].text, "Could not save the draft");
    EXPECT_EQ(caught[0].source, UnhandledErrorSource::eventHandler);
    EXPECT_EQ(laterSlotCalls, 1);
}

}  // namespace
