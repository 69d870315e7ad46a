/*
 * Checks how an error report becomes JSON text and is read back, when two reports count as the
 * same error, and how one pending report is kept in the preferences. The tests share one sample
 * report with fixed values, so the expected text can be spelled out in full. The reading rules run
 * from a table through a single parameterised test. The store tests set up temporary preferences
 * before they use a store, and look at the stored value directly as well as through the store.
 */
#include "app/errors/ErrorReport.h"
#include "app/errors/FeedbackStore.h"
#include "support/TempPreferences.h"

#include <gtest/gtest.h>

namespace {

// The message, stack trace and route stay unset here and come out as null in the JSON. The 345
// milliseconds of the time come out as ".345".
ErrorReport capturedReport() {
    ErrorReport report;
    report.category = FeedbackCategory::bug;
    report.errorSummary = QStringLiteral("AppError: Could not save the order");
    report.errorSource = QStringLiteral("platform_dispatcher");
    report.occurredAt = QDateTime(QDate(2024, 5, 1), QTime(13, 45, 12, 345));
    report.isUnhandledError = true;
    return report;
}

TEST(ErrorReportJsonTest, WritesEveryKeyInItsOrderWithNullsForAbsentFields) {
    // Comparing the dumped text, not parsed values, makes the order of the keys part of the check.
    EXPECT_EQ(capturedReport().toJson().dump(),
              R"({"category":"bug","message":null,"errorSummary":"AppError: Could not save the order",)"
              R"("stackTrace":null,"errorSource":"platform_dispatcher","currentRoute":null,)"
              R"("occurredAt":"2024-05-01T13:45:12.345","isUnhandledError":true})");
}

TEST(ErrorReportJsonTest, WritesTextAsUtf8AndReadsEveryFieldBack) {
    ErrorReport report;
    report.category = FeedbackCategory::featureRequest;
    report.message = QStringLiteral("Tambah \"resit\" baharu – boleh?");
    // A null QString inside a filled optional is still a value: it is written as "" and not as
    // null, unlike a field that was never set.
    report.errorSummary = QString();
    report.stackTrace = QStringLiteral("#0 main\n#1 start");
    report.errorSource = QStringLiteral("qt_event_error");
    report.currentRoute = QStringLiteral("/customers");
    // No milliseconds are given, yet the text must still end in ".000".
    report.occurredAt = QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5));

    const std::string text = report.toJson().dump();
    EXPECT_EQ(
        text,
        R"({"category":"featureRequest","message":"Tambah \"resit\" baharu – boleh?","errorSummary":"",)"
        R"("stackTrace":"#0 main\n#1 start","errorSource":"qt_event_error","currentRoute":"/customers",)"
        R"("occurredAt":"2024-01-02T03:04:05.000","isUnhandledError":false})");

    const std::optional<ErrorReport> read = ErrorReport::fromJson(nlohmann::ordered_json::parse(text));
    ASSERT_TRUE(read.has_value());
    // Writing the read report out again and comparing the text covers all eight fields at once,
    // including the empty summary, which must not turn into null on the way.
    EXPECT_EQ(read->toJson().dump(), text);
}

// One JSON text and what reading it must give. The two defaulted members are the values expected
// when the text leaves the field out, so a row names them only where it expects something else.
struct ReadCase {
    const char* name;
    const char* json;
    bool readable;
    FeedbackCategory category = FeedbackCategory::general;
    bool isUnhandledError = false;
};

// GoogleTest finds this by argument type and prints the case name in a failure instead of the raw
// bytes of the struct.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class ErrorReportFromJsonTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ErrorReportFromJsonTest, ReadsWhatItCanAndRefusesTheRest) {
    const std::optional<ErrorReport> report =
        ErrorReport::fromJson(nlohmann::ordered_json::parse(GetParam().json));
    // The assertion ends the test on a mismatch. For a refused text there is no report, so the
    // category and flag of such a row are not looked at.
    ASSERT_EQ(report.has_value(), GetParam().readable);
    if (report) {
        EXPECT_EQ(report->category, GetParam().category);
        EXPECT_EQ(report->isUnhandledError, GetParam().isUnhandledError);
    }
}

// The time is the one field a report cannot do without. A category that is unknown, miscased or
// not a text falls back to general, and a null flag reads as false, but a flag, message or summary
// of the wrong type refuses the whole report.
INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorReportFromJsonTest,
    ::testing::Values(
        ReadCase{"only a time", R"({"occurredAt":"2024-05-01T13:45:12.345"})", true},
        ReadCase{"bug", R"({"category":"bug","occurredAt":"2024-05-01","isUnhandledError":true})", true,
                 FeedbackCategory::bug, true},
        ReadCase{"capital Bug", R"({"category":"Bug","occurredAt":"2024-05-01"})", true},
        ReadCase{"category a number", R"({"category":1,"occurredAt":"2024-05-01"})", true},
        ReadCase{"feature", R"({"category":"featureRequest","occurredAt":"2024-05-01"})", true,
                 FeedbackCategory::featureRequest},
        ReadCase{"null flag", R"({"occurredAt":"2024-05-01","isUnhandledError":null})", true},
        ReadCase{"no time", R"({"category":"bug"})", false},
        ReadCase{"null time", R"({"occurredAt":null})", false},
        ReadCase{"time not a date", R"({"occurredAt":"yesterday"})", false},
        ReadCase{"time a number", R"({"occurredAt":1714542312})", false},
        ReadCase{"flag a text", R"({"occurredAt":"2024-05-01","isUnhandledError":"true"})", false},
        ReadCase{"message a number", R"({"occurredAt":"2024-05-01","message":5})", false},
        ReadCase{"summary an object", R"({"occurredAt":"2024-05-01","errorSummary":{}})", false},
        ReadCase{"not an object", R"(["2024-05-01"])", false}));

TEST(SameErrorReportTest, ComparesTheErrorNotWhenOrHowItWasFiled) {
    const ErrorReport a = capturedReport();

    // Category, message, time and the unhandled flag all differ here, and the two must still count
    // as the same error.
    ErrorReport filedDifferently = a;
    filedDifferently.category = FeedbackCategory::general;
    filedDifferently.message = QStringLiteral("note");
    filedDifferently.occurredAt = a.occurredAt.addDays(1);
    filedDifferently.isUnhandledError = false;
    EXPECT_TRUE(sameErrorReport(a, filedDifferently));

    ErrorReport otherRoute = a;
    otherRoute.currentRoute = QStringLiteral("/");
    // An empty stack trace is not the same as an absent one in this comparison.
    ErrorReport emptyTrace = a;
    emptyTrace.stackTrace = QString();
    ErrorReport otherSource = a;
    otherSource.errorSource = QStringLiteral("qt_event_error");
    ErrorReport otherSummary = a;
    otherSummary.errorSummary = std::nullopt;
    for (const ErrorReport& other : {otherRoute, emptyTrace, otherSource, otherSummary}) {
        EXPECT_FALSE(sameErrorReport(a, other));
        // Asked both ways round, since the absent value may stand on either side.
        EXPECT_FALSE(sameErrorReport(other, a));
    }
}

TEST(PendingReportStoreTest, SavesLoadsAndClearsUnderItsKey) {
    TempPreferences prefs;
    FeedbackStore store;
    EXPECT_FALSE(store.loadPendingReport().has_value());

    store.savePendingReport(capturedReport());
    // The report is stored as one JSON text under its key, not as a nested object, so the value
    // read from the file can be compared with the dump.
    EXPECT_EQ(prefs.fileContent().value(FeedbackStore::pendingReportKey).toString().toStdString(),
              capturedReport().toJson().dump());
    // A second store does the loading, so the report cannot come from something the first one
    // remembers.
    const std::optional<ErrorReport> loaded = FeedbackStore().loadPendingReport();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->toJson(), capturedReport().toJson());

    store.clearPendingReport();
    // Clearing removes the key itself and does not leave an empty value behind.
    EXPECT_FALSE(prefs.fileContent().contains(FeedbackStore::pendingReportKey));
    EXPECT_FALSE(store.loadPendingReport().has_value());
}

TEST(PendingReportStoreTest, UnusableStoredTextGivesNoReportAndStaysStored) {
    TempPreferences prefs;
    // The texts fail at different stages: some are not JSON, some are JSON but not an object, and
    // the last is an object whose time cannot be read.
    for (const QString text : {"", "{not json", "[1,2]", "\"text\"", R"({"occurredAt":"later"})"}) {
        prefs.store().setString(FeedbackStore::pendingReportKey, text);
        EXPECT_FALSE(FeedbackStore().loadPendingReport().has_value()) << text.toStdString();
        // Loading must not erase or rewrite a text it cannot use.
        EXPECT_EQ(prefs.store().getString(FeedbackStore::pendingReportKey), text);
    }
}

}  // namespace
