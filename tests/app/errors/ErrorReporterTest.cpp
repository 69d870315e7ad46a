/*
 * Drives the error reporter through the installed hooks and by direct calls, and checks what it
 * stores and what it tells its listeners. An error that escapes a task or an event handler reaches
 * the overriding reporter, which drops quick repeats, stores the report as pending and announces
 * it in a later event loop turn. The tests therefore run event turns before they expect to hear
 * anything. Time comes from a fake clock, so the window for repeats can be checked to the
 * millisecond.
 */
#include "app/errors/ErrorHooks.h"
#include "app/errors/ErrorReporter.h"
#include "app/errors/FeedbackStore.h"
#include "app/errors/IsoDateTime.h"
#include "platform/TaskRunner.h"
#include "platform/UnhandledErrors.h"
#include "platform/core/AppError.h"
#include "support/FakeClock.h"
#include "support/TempPreferences.h"
#include "support/WaitForTask.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <QCoroTimer>

#include <gtest/gtest.h>

#include <vector>

using namespace std::chrono_literals;

namespace {

// The text is taken by value so that the coroutine owns it across the suspension. The zero sleep
// makes the task suspend once, so the exception is thrown from the event loop and not inside the
// call that started the task.
QCoro::Task<> failingTask(QString text) {
    co_await QCoro::sleepFor(0ms);
    throw AppError(text);
}

// Throws from its event handler, as a slot or a paint routine might.
class FailingReceiver : public QObject {
public:
    bool event(QEvent*) override { throw std::out_of_range("row 7 of 3"); }
};

// A fresh reporter with the hooks installed, a fresh preference file, a clock that stands still
// and a listener that writes down what it hears.
class ErrorReporterTest : public ::testing::Test {
protected:
    ErrorReporterTest() {
        // The clock is set before any error can be recorded, since the expected texts contain this
        // exact time.
        clock.setNow(QDateTime(QDate(2024, 5, 1), QTime(13, 45, 12, 345)));
        installErrorHooks();
        reporter.listen(&listenerContext, [this](const ErrorReport& report) { heard.push_back(report); });
    }
    // The handler is global, so it is removed here, in the destructor body, while the reporter and
    // the other members still exist.
    ~ErrorReporterTest() override { setUnhandledErrorHandler({}); }

    // The event turns let the sleep end, the exception escape and the queued announcement arrive,
    // so callers can look at the results straight after this returns.
    void failInTask(const QString& text) {
        startTask(failingTask(text));
        runEventTurns();
    }
    QString storedText() {
        return prefs.store().getString(FeedbackStore::pendingReportKey).value_or(QString());
    }

    TempPreferences prefs;
    FakeClock clock;
    ErrorReporter reporter;
    // Declared after the reporter, so it is destroyed first and the program never points at a
    // destroyed reporter.
    ProgramInstance<ErrorReporter>::ScopedOverride reporterOverride{reporter};
    QObject listenerContext;
    std::vector<ErrorReport> heard;
};

// The repeats at 1.5 s and 2.9 s are dropped. The one at 3.0 s gets through although the last
// repeat was only 0.1 s earlier, so a dropped repeat does not restart the window.
TEST_F(ErrorReporterTest, TheSameErrorIsDroppedUntilThreeWholeSecondsHavePassed) {
    failInTask("Could not save");  // 0 s
    const QString first = storedText();
    clock.advance(1500ms);
    failInTask("Could not save");  // 1.5 s
    clock.advance(1400ms);
    failInTask("Could not save");  // 2.9 s
    EXPECT_EQ(heard.size(), 1u);
    // A dropped repeat leaves the stored report alone too, including its time.
    EXPECT_EQ(storedText(), first);
    EXPECT_EQ(
        first.toStdString(),
        R"({"category":"bug","message":null,"errorSummary":"AppError: Could not save","stackTrace":null,)"
        R"("errorSource":"platform_dispatcher","currentRoute":null,"occurredAt":"2024-05-01T13:45:12.345",)"
        R"("isUnhandledError":true})");

    clock.advance(100ms);
    failInTask("Could not save");  // 3.0 s
    ASSERT_EQ(heard.size(), 2u);
    // The first report was at 13:45:12.345, and 1500 + 1400 + 100 ms later gives 13:45:15.345.
    EXPECT_EQ(isoDateTimeText(heard[1].occurredAt), "2024-05-01T13:45:15.345");
    EXPECT_TRUE(storedText().contains("2024-05-01T13:45:15.345"));
}

TEST_F(ErrorReporterTest, TheWindowFollowsTheMonotonicClockNotTheWallClock) {
    failInTask("Could not save");
    clock.setNow(clock.now().addSecs(3600));  // the user moves the system clock an hour on
    failInTask("Could not save");
    EXPECT_EQ(heard.size(), 1u);

    // The hour added to the wall clock counted for nothing: 2999 ms of real waiting is still
    // inside the window, and 1 ms more reaches the 3000 at which it ends.
    clock.advance(2999ms);
    failInTask("Could not save");
    EXPECT_EQ(heard.size(), 1u);
    clock.advance(1ms);
    failInTask("Could not save");
    EXPECT_EQ(heard.size(), 2u);
}

// Only the latest error is remembered. The clock does not move, yet the second A is heard because
// B has taken the place of the first.
TEST_F(ErrorReporterTest, AnotherErrorInBetweenLetsTheFirstThroughAgain) {
    failInTask("A");
    failInTask("B");
    failInTask("A");
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[2].errorSummary, "AppError: A");
}

// The first and the last call are heard. The second has an empty trace in place of none and the
// third another source, and both count as repeats. This differs from sameErrorReport(), which
// tells absent from empty and compares the source.
TEST_F(ErrorReporterTest, TheStackTraceTakesPartInTheKeyAndNoneEqualsEmpty) {
    const auto error = std::make_exception_ptr(AppError("x"));
    reporter.recordUnhandledError(error, "platform_dispatcher", std::nullopt);
    reporter.recordUnhandledError(error, "platform_dispatcher", QString());
    reporter.recordUnhandledError(error, "qt_event_error", QString());  // the source is not part of the key
    reporter.recordUnhandledError(error, "platform_dispatcher", QStringLiteral("#0 other"));
    runEventTurns();
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(ErrorReporterTest, StoresAtMostTwelveThousandCharactersOfStackTrace) {
    const auto error = std::make_exception_ptr(AppError("x"));
    reporter.recordUnhandledError(error, "platform_dispatcher", QString(12000, 'a'));
    clock.advance(3s);
    // This trace is 12001 characters long. The cut keeps the beginning, so the final 'c' is what
    // goes missing.
    reporter.recordUnhandledError(error, "platform_dispatcher", QString(12000, 'b') + 'c');
    runEventTurns();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].stackTrace, QString(12000, 'a'));
    EXPECT_EQ(heard[1].stackTrace, QString(12000, 'b'));
    EXPECT_EQ(reporter.loadPendingReport()->stackTrace, QString(12000, 'b'));
}

TEST_F(ErrorReporterTest, AnErrorEscapingAnEventHandlerIsRecordedWithTheToolkitSource) {
    FailingReceiver receiver;
    QEvent event(QEvent::User);
    // The exception does not reach the sender; sendEvent() just returns false.
    EXPECT_FALSE(QCoreApplication::sendEvent(&receiver, &event));
    runEventTurns();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].errorSource, QString::fromLatin1(frameworkErrorSource));
    EXPECT_EQ(heard[0].errorSummary, "std::out_of_range: row 7 of 3");
    EXPECT_EQ(heard[0].category, FeedbackCategory::bug);
    EXPECT_EQ(heard[0].message, std::nullopt);
    EXPECT_EQ(heard[0].currentRoute, std::nullopt);
    EXPECT_TRUE(heard[0].isUnhandledError);
}

TEST_F(ErrorReporterTest, ListenersHearOfAReportOnlyInALaterTurnAndAfterItWasStored) {
    std::optional<ErrorReport> storedWhenHeard;
    QObject laterContext;
    // Reads the pending report from inside the announcement, which shows that storing came first.
    reporter.listen(&laterContext,
                    [&](const ErrorReport&) { storedWhenHeard = reporter.loadPendingReport(); });

    reporter.recordUnhandledError(std::make_exception_ptr(AppError("x")), "platform_dispatcher",
                                  std::nullopt);
    // Recording returns before any listener has been called.
    EXPECT_TRUE(heard.empty());
    runEventTurns();
    EXPECT_EQ(heard.size(), 1u);
    ASSERT_TRUE(storedWhenHeard.has_value());
    EXPECT_EQ(storedWhenHeard->errorSummary, "AppError: x");
}

TEST_F(ErrorReporterTest, AReportAnnouncedWhileNobodyListensIsLostButStaysPending) {
    reporter.disconnect();
    reporter.recordUnhandledError(std::make_exception_ptr(AppError("x")), "platform_dispatcher",
                                  std::nullopt);
    // This listener joins after the recording but before the event turns, and still hears nothing:
    // the report goes to those listening when it is recorded.
    reporter.listen(&listenerContext, [this](const ErrorReport& report) { heard.push_back(report); });
    runEventTurns();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(reporter.loadPendingReport().has_value());
}

TEST_F(ErrorReporterTest, AFailingPreferenceWriteIsNotRecordedInTurn) {
    QTemporaryDir dir;
    QFile blocker(dir.filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // "blocked" is a plain file, so the path below it cannot exist as a folder and writing the
    // preferences fails.
    PreferenceStore unwritable(dir.filePath("blocked/preferences.json"));
    {
        ProgramInstance<PreferenceStore>::ScopedOverride useUnwritable(unwritable);
        failInTask("Could not save");
        // A report that could not be written to disk is not announced.
        EXPECT_TRUE(heard.empty());
        // The report of the original error is the one held in memory; the write failure did not
        // replace it with a report of its own.
        EXPECT_TRUE(
            unwritable.getString(FeedbackStore::pendingReportKey)->contains("AppError: Could not save"));
    }
    // A different text, so the window for repeats cannot be what decides. With the writable
    // preferences back in place, the report is stored and heard as usual.
    failInTask("Could not print");
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].errorSummary, "AppError: Could not print");
}

}  // namespace
