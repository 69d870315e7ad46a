/*
 * Checks the pure text side of feedback mail: one input struct goes in, and a subject, a plain
 * body and a mailto link come out. feedbackMailBody() joins category, message, contact and
 * diagnostics with LF, and composeFeedbackMail() puts that same text into the link with CRLF and
 * percent encoding. The expected strings are written out whole, so a change of wording, order or
 * spacing has to be made here too. A fixed clock and an overridden configuration supply the report
 * time and the address.
 */
#include "app/feedback/FeedbackMail.h"
#include "platform/core/AppConfig.h"
#include "support/FakeClock.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

ErrorReport feedbackReport() {
    ErrorReport report;
    report.category = FeedbackCategory::bug;
    report.errorSummary = QStringLiteral("AppError: Could not save");
    // The spaces around the trace must be gone in the body, while the line break between the two
    // frames stays.
    report.stackTrace = QStringLiteral("  #0 save\n#1 main  ");
    report.errorSource = QStringLiteral("qt_event_error");
    report.occurredAt = QDateTime(QDate(2024, 5, 1), QTime(13, 45, 12, 345));
    report.isUnhandledError = true;
    return report;
}

// Gives each test a known support address and the time 14:00, which appears as "Reported at",
// apart from the 13:45:12.345 at which the error happened.
class FeedbackMailTest : public ::testing::Test {
protected:
    FeedbackMailTest() {
        config.supportEmailAddress = QStringLiteral("help@tavrosel.test");
        clock.setNow(QDateTime(QDate(2024, 5, 1), QTime(14, 0)));
    }

    // A fully filled input. Tests that need a gap take a copy and blank one field, so a value
    // changed here also changes the long expected texts below.
    FeedbackMailInput bugReport() const {
        FeedbackMailInput input;
        input.category = FeedbackCategory::bug;
        input.message = QStringLiteral("  It closed when I saved.\n1) Open order\n2) Save  ");
        input.contact = QStringLiteral(" ali@example.com ");
        input.report = feedbackReport();
        input.appVersion = QStringLiteral("1.2.3");
        input.buildNumber = QStringLiteral("45");
        input.localeTag = QStringLiteral("en");
        input.platform = QStringLiteral("windows");
        return input;
    }

    AppConfig config;
    // Has to stand after config: members are destroyed in reverse order, so the override ends
    // while config still exists.
    ProgramInstance<AppConfig>::ScopedOverride configOverride{config};
    FakeClock clock;
};

TEST_F(FeedbackMailTest, ABugReportCarriesTheMessageContactAndDiagnostics) {
    EXPECT_EQ(feedbackMailBody(bugReport()),
              "Category: Bug / issue\n"
              "\n"
              "Message:\n"
              "It closed when I saved.\n1) Open order\n2) Save\n"
              "\n"
              "Contact:\n"
              "ali@example.com\n"
              "\n"
              "--- Diagnostics ---\n"
              "App version: 1.2.3+45\n"
              "Platform: windows\n"
              "Locale: en\n"
              "Reported at: 2024-05-01T14:00:00.000\n"
              "Unhandled error: true\n"
              "Error source: qt_event_error\n"
              "Occurred at: 2024-05-01T13:45:12.345\n"
              "Current route: -\n"
              "Error summary: AppError: Could not save\n"
              "Stack trace:\n"
              "#0 save\n#1 main");
}

// A mail program may show a literal plus sign as it is, so spaces become %20, and the real plus in
// "1.2.3+45" becomes %2B. Each LF of the body becomes %0D%0A.
TEST_F(FeedbackMailTest, TheLinkIsPercentEncodedWithCrlfAndNeverAPlusForASpace) {
    const QUrl url = composeFeedbackMail(bugReport());
    ASSERT_TRUE(url.isValid());
    EXPECT_EQ(url.toEncoded(),
              "mailto:help@tavrosel.test"
              "?subject=%5BTavrosel%5D%20Bug%20report"
              "&body=Category%3A%20Bug%20%2F%20issue%0D%0A%0D%0AMessage%3A%0D%0A"
              "It%20closed%20when%20I%20saved.%0D%0A1%29%20Open%20order%0D%0A2%29%20Save%0D%0A%0D%0A"
              "Contact%3A%0D%0Aali%40example.com%0D%0A%0D%0A"
              "---%20Diagnostics%20---%0D%0A"
              "App%20version%3A%201.2.3%2B45%0D%0A"
              "Platform%3A%20windows%0D%0A"
              "Locale%3A%20en%0D%0A"
              "Reported%20at%3A%202024-05-01T14%3A00%3A00.000%0D%0A"
              "Unhandled%20error%3A%20true%0D%0A"
              "Error%20source%3A%20qt_event_error%0D%0A"
              "Occurred%20at%3A%202024-05-01T13%3A45%3A12.345%0D%0A"
              "Current%20route%3A%20-%0D%0A"
              "Error%20summary%3A%20AppError%3A%20Could%20not%20save%0D%0A"
              "Stack%20trace%3A%0D%0A"
              "%230%20save%0D%0A%231%20main");

    // Decoding the link must give back the plain texts, which catches a character encoded twice.
    // The body differs from feedbackMailBody() in its line ends alone.
    const QUrlQuery query(url);
    EXPECT_EQ(url.scheme(), "mailto");
    EXPECT_EQ(url.path(), "help@tavrosel.test");
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), "[Tavrosel] Bug report");
    EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded),
              feedbackMailBody(bugReport()).replace("\n", "\r\n"));
}

TEST_F(FeedbackMailTest, PlainFeedbackInMalayHasOnlyTheCategoryAndMessage) {
    FeedbackMailInput input;
    input.category = FeedbackCategory::general;
    input.message = QStringLiteral("Baju – siap cepat! Terima kasih & tahniah?");
    // A contact of nothing but spaces counts as none, so the "Contact:" block is left out together
    // with its blank line.
    input.contact = QStringLiteral("   ");
    input.includeDiagnostics = false;
    input.localeTag = QStringLiteral("ms");

    // The category name follows localeTag, while the labels "Category:" and "Message:" stay
    // English.
    EXPECT_EQ(feedbackMailBody(input),
              "Category: Maklum balas umum\n\nMessage:\nBaju – siap cepat! Terima kasih & tahniah?");
    // The dash is one character but three UTF-8 bytes, hence %E2%80%93. The ampersand must be %26,
    // or it would end the body and begin another query item.
    EXPECT_EQ(composeFeedbackMail(input).toEncoded(),
              "mailto:help@tavrosel.test?subject=%5BTavrosel%5D%20General%20feedback"
              "&body=Category%3A%20Maklum%20balas%20umum%0D%0A%0D%0AMessage%3A%0D%0A"
              "Baju%20%E2%80%93%20siap%20cepat%21%20Terima%20kasih%20%26%20tahniah%3F");
}

TEST_F(FeedbackMailTest, TheSubjectIsEnglishInEveryLanguage) {
    EXPECT_EQ(feedbackSubject(FeedbackCategory::bug), "[Tavrosel] Bug report");
    EXPECT_EQ(feedbackSubject(FeedbackCategory::featureRequest), "[Tavrosel] Feature request");
    // Changing the locale alone must change the category line in the body and leave the subject as
    // it was.
    FeedbackMailInput malay = bugReport();
    malay.localeTag = QStringLiteral("ms");
    EXPECT_TRUE(feedbackMailBody(malay).startsWith("Category: Pepijat / isu\n"));
    EXPECT_EQ(QUrlQuery(composeFeedbackMail(malay)).queryItemValue("subject", QUrl::FullyDecoded),
              "[Tavrosel] Bug report");
}

// With platform unset the name of the running system is used, and an empty locale prints "-". The
// lines from "Unhandled error" on need a report, so the text ends at the time.
TEST_F(FeedbackMailTest, DiagnosticsWithoutAReportOrLocaleStopAfterTheTime) {
    FeedbackMailInput input;
    input.appVersion = QStringLiteral("1.2.3");
    input.buildNumber = QStringLiteral("45");
    EXPECT_EQ(feedbackDiagnostics(input), "App version: 1.2.3+45\nPlatform: " + operatingSystemName() +
                                              "\nLocale: -\nReported at: 2024-05-01T14:00:00.000");
}

TEST_F(FeedbackMailTest, AReportWithoutAStackTraceLeavesTheStackTraceOut) {
    FeedbackMailInput input = bugReport();
    // Once trimmed this trace is empty, so its heading goes as well. A missing summary keeps its
    // line and prints "-". endsWith() proves that nothing follows it.
    input.report->stackTrace = QStringLiteral(" \n ");
    input.report->errorSummary = std::nullopt;
    input.report->currentRoute = QStringLiteral("/orders");
    EXPECT_TRUE(feedbackDiagnostics(input).endsWith("Current route: /orders\nError summary: -"));
}

// Trimming comes before the limit is applied: two spaces, 4000 characters and a line break still
// fit whole. With 4001 characters the first 4000 are kept and the marker is added on a line of its
// own, so the result is longer than the limit.
TEST(DisplayedStackTraceTest, CutsLongTracesAtFourThousandCharacters) {
    EXPECT_EQ(displayedStackTrace(std::nullopt), "");
    EXPECT_EQ(displayedStackTrace(QStringLiteral(" \n\t")), "");
    EXPECT_EQ(displayedStackTrace("  " + QString(4000, 'x') + "\n"), QString(4000, 'x'));
    EXPECT_EQ(displayedStackTrace(QString(4000, 'x') + 'y'),
              QString(4000, 'x') + QString::fromUtf8("\n…(truncated)"));
}

// On a system other than these two the body is empty and the test passes without checking
// anything.
TEST(OperatingSystemNameTest, IsTheLowerCaseNameOfThisSystem) {
#if defined(Q_OS_LINUX)
    EXPECT_EQ(operatingSystemName(), "linux");
#elif defined(Q_OS_WIN)
    EXPECT_EQ(operatingSystemName(), "windows");
#endif
}

}  // namespace
