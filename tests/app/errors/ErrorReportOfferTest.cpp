/*
 * Runs the whole program with an error reporter of its own and follows a recorded error from
 * capture to the prompt that offers to report it, and on to the feedback form. A report waits in
 * the feedback store until its prompt is answered, either way. The tests fix when the prompt may
 * appear: after startup, one at a time, not over an open dialog, and without losing an editor's
 * unsaved input. Most of this happens through queued events, so the tests wait for a prompt to
 * appear and let the program go idle before claiming that none does.
 */
#include "app/errors/ErrorReportPrompt.h"
#include "app/errors/ErrorReporter.h"
#include "app/errors/FeedbackStore.h"
#include "app/feedback/FeedbackScreen.h"
#include "app/shell/AppStartupState.h"
#include "customers/CustomerDialog.h"
#include "data/CustomersRepository.h"
#include "data/RepositoryProviders.h"
#include "platform/TaskRunner.h"
#include "platform/core/AppError.h"
#include "support/TestApp.h"
#include "ui/navigation/UnsavedChangesHolder.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// An editor as the program pushes them: a page without a location that may hold unsaved input.
class EditorPage : public QWidget, public UnsavedChangesHolder {
public:
    // The answer is fixed at construction, so a test decides in advance whether the page may be
    // removed.
    explicit EditorPage(bool unsaved) : unsaved_(unsaved) {}
    bool hasUnsavedChanges() const override { return unsaved_; }

private:
    bool unsaved_;
};

// A report as an earlier run would have left it, with a fixed time so that it is plainly older
// than the launch.
ErrorReport storedBug(const QString& summary) {
    ErrorReport report;
    report.category = FeedbackCategory::bug;
    report.errorSummary = summary;
    report.errorSource = QStringLiteral("platform_dispatcher");
    report.occurredAt = QDateTime(QDate(2024, 5, 1), QTime(9, 0));
    report.isUnhandledError = true;
    return report;
}

// The whole program with its own error reporter, so announcements reach only this application.
class ErrorReportOfferTest : public ::testing::Test {
protected:
    // Goes in by the same entry as an uncaught exception. The summary made from it carries the
    // type before the text, so "C" is later found as "AppError: C".
    void record(const QString& text) {
        reporter.recordUnhandledError(std::make_exception_ptr(AppError(text)), QStringLiteral("platform_dispatcher"),
                                      std::nullopt);
    }

    static std::vector<ErrorReportPrompt*> visiblePrompts(QWidget& window) {
        std::vector<ErrorReportPrompt*> shown;
        for (ErrorReportPrompt* prompt : window.findChildren<ErrorReportPrompt*>()) {
            // An answered prompt can stay a child of the window until it is deleted, so those no
            // longer visible are left out.
            if (prompt->isVisible()) {
                shown.push_back(prompt);
            }
        }
        return shown;
    }
    // Gives null when no prompt appears in time; the outcome of the wait is left for the caller to
    // assert on.
    static ErrorReportPrompt* waitForPrompt(QWidget& window) {
        ErrorReportPrompt* found = nullptr;
        waitUntil([&] {
            const auto shown = visiblePrompts(window);
            found = shown.empty() ? nullptr : shown.front();
            return found != nullptr;
        });
        return found;
    }
    // Returns nothing because ASSERT_NE can be used only in functions that return void.
    static void answer(ErrorReportPrompt* prompt, const char* button) {
        auto* target = prompt->findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(target, nullptr);
        target->click();
    }
    // Lets every queued announcement and scheduled check run.
    static void settle() { runUntilIdle(); }

    // Uses a new store object for each look, so the result is what is stored and not something an
    // object remembered.
    std::optional<ErrorReport> pending() { return FeedbackStore().loadPendingReport(); }

    TestApp app;
    ErrorReporter reporter;
    // Declared last, so the override is in place before a test body starts the program and is
    // undone before the reporter it points to is destroyed.
    ProgramInstance<ErrorReporter>::ScopedOverride reporterOverride{reporter};
};

TEST_F(ErrorReportOfferTest, AReportStoredBeforeLaunchIsOfferedOnceOnTheHomeDashboardAfterStartup) {
    // Stored before the window is built, so that the check at launch finds it. This test makes its
    // own window and does not call app.start.
    FeedbackStore().savePendingReport(storedBug("AppError: from the last run"));
    MainWindow window;
    window.show();
    Router* router = window.restartScope()->rootApp()->router();

    bool shownBeforeReady = false;
    ErrorReportPrompt* prompt = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        const auto shown = visiblePrompts(window);
        prompt = shown.empty() ? nullptr : shown.front();
        const bool ready = isStartupDone(window.restartScope()->scope().read(appStartupProvider).state());
        // Looked at on each turn of the wait and never reset, so a prompt seen during startup or
        // away from the home location fails the test even if the conditions are met a moment
        // later.
        shownBeforeReady = shownBeforeReady || (prompt && (!ready || router->currentLocation() != "/"));
        return prompt != nullptr;
    }));
    EXPECT_FALSE(shownBeforeReady);
    EXPECT_EQ(prompt->findChild<QLabel*>("errorReportPromptTitle")->text(), "Ralat tidak dijangka telah direkod");
    EXPECT_EQ(prompt->findChild<QPushButton*>("errorReportPromptCancel")->text(), "Batal");

    // Cancel counts as handled: the report is gone, and neither check offers it a second time.
    answer(prompt, "errorReportPromptCancel");
    settle();
    EXPECT_TRUE(visiblePrompts(window).empty());
    EXPECT_FALSE(pending().has_value());
    EXPECT_EQ(router->currentLocation(), "/");
}

TEST_F(ErrorReportOfferTest, OnePromptAtATimeAndOnlyTheNewestWaitingReportFollows) {
    // Set before the start, so the program comes up in English; without it the prompt's buttons
    // are in Malay, as in the test above.
    app.preferences().store().setString("app_locale_code", "en");
    app.start();
    record("A");
    ErrorReportPrompt* first = waitForPrompt(app.window());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->findChild<QPushButton*>("errorReportPromptOpen")->text(), "Open feedback form");

    record("B");
    // A's prompt is still open, so B and C both have to wait. The store keeps one pending report,
    // and C takes the place of B.
    record("C");
    settle();
    EXPECT_EQ(visiblePrompts(app.window()).size(), 1u);

    // Closing A's prompt leaves C stored: it is newer and a different error.
    answer(first, "errorReportPromptCancel");
    ASSERT_TRUE(waitUntil([&] {
        const auto shown = visiblePrompts(app.window());
        // Comparing with the first prompt keeps the one just answered from being taken for the
        // next.
        return !shown.empty() && shown.front() != first;
    }));
    ASSERT_TRUE(pending().has_value());
    EXPECT_EQ(pending()->errorSummary, "AppError: C");

    answer(visiblePrompts(app.window()).front(), "errorReportPromptOpen");
    ASSERT_TRUE(app.waitForLocation("/feedback"));
    auto* summary = app.find<QLabel>("feedbackErrorSummary");
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->text(), "AppError: C");
    EXPECT_EQ(app.router().pageCount(), 2);  // pushed over the home dashboard
    // Opening the form counts as handling the report, just as cancelling does.
    EXPECT_FALSE(pending().has_value());

    settle();
    EXPECT_TRUE(visiblePrompts(app.window()).empty()) << "B was replaced in the queue and is never offered";
}

TEST_F(ErrorReportOfferTest, AnEditorWithUnsavedInputKeepsItsPageUnderThePrompt) {
    app.start();
    QPointer<EditorPage> editor = new EditorPage(true);
    app.router().pushPage(editor);
    record("Could not save");
    ErrorReportPrompt* prompt = waitForPrompt(app.window());
    ASSERT_NE(prompt, nullptr);
    // The prompt lies over the editor and has not moved the program to another page.
    EXPECT_EQ(app.router().currentPage(), editor.data());

    answer(prompt, "errorReportPromptOpen");
    ASSERT_TRUE(app.waitForLocation("/feedback"));
    // Home dashboard, editor and feedback form: the form is pushed on top, so going back leads to
    // the input again.
    EXPECT_EQ(app.router().pageCount(), 3);
    EXPECT_FALSE(editor.isNull());
}

TEST_F(ErrorReportOfferTest, AnEditorWithNothingUnsavedMakesWayForTheHomeDashboard) {
    app.start();
    QPointer<EditorPage> editor = new EditorPage(false);
    app.router().pushPage(editor);
    record("Could not save");
    ASSERT_NE(waitForPrompt(app.window()), nullptr);
    // The editor had nothing to lose, so it was taken off before the prompt was shown, leaving the
    // home dashboard alone.
    EXPECT_EQ(app.router().pageCount(), 1);
    EXPECT_EQ(app.router().currentLocation(), "/");
    // The page taken off is deleted later through the event queue. Sending those deletions now
    // lets the pointer show that the page is really gone and not merely hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor.isNull());
}

TEST_F(ErrorReportOfferTest, ThePromptWaitsUntilAnOpenDialogClosesSoNothingTypedThereIsLeftBehind) {
    app.start();
    CustomersRepository& customers = app.scope().read(customersRepositoryProvider);
    customers.insertCustomer({.fullName = "Siti Aminah",
                              .phone = "60123456789",
                              .email = std::optional<QString>("siti@example.com"),
                              .address = std::optional<QString>("12 Jalan Ampang"),
                              .notes = std::optional<QString>("Prefers loose fit")});
    const Customer customer = customers.getAllCustomers().at(0);
    app.router().go("/customers");
    ASSERT_TRUE(app.waitForLocation("/customers"));
    // Started as a task, so the test goes on while the dialog is waiting for its answer.
    startTask(openCustomerDialog(app.scope(), customer, app.router().currentPage()));
    QPointer<QDialog> dialog;
    ASSERT_TRUE(waitUntil([&] { return (dialog = app.find<QDialog>("customerDialog")) != nullptr; }));
    // Input that exists nowhere but in the open dialog; it must still be there after the error has
    // been recorded.
    dialog->findChild<QLineEdit*>("customerFullName")->setText("Siti Aminah binti Ali");

    // A write the table refuses reaches the capture while the dialog is open.
    CustomersCompanion emptiedPhone;
    emptiedPhone.phone = QString();
    try {
        customers.updateCustomer(customer.id, emptiedPhone);
    } catch (...) {
        // The exception has to be taken inside the handler, where current_exception still refers
        // to it. Using a real database error means the summary checked below is built from a real
        // message.
        reporter.recordUnhandledError(std::current_exception(), QStringLiteral("platform_dispatcher"),
                                      std::nullopt);
    }
    settle();
    EXPECT_TRUE(visiblePrompts(app.window()).empty());
    EXPECT_EQ(app.router().currentLocation(), "/customers");
    ASSERT_FALSE(dialog.isNull());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->findChild<QLineEdit*>("customerFullName")->text(), "Siti Aminah binti Ali");

    // No further error is recorded here: closing the dialog is enough to bring up the prompt that
    // was held back.
    dialog->findChild<QPushButton*>("customerDialogCancel")->click();
    ErrorReportPrompt* prompt = waitForPrompt(app.window());
    ASSERT_NE(prompt, nullptr);
    answer(prompt, "errorReportPromptOpen");
    ASSERT_TRUE(app.waitForLocation("/feedback"));
    auto* summaryLine = app.find<QLabel>("feedbackErrorSummary");
    ASSERT_NE(summaryLine, nullptr);
    const QString summary = summaryLine->text();
    EXPECT_TRUE(summary.contains("phone")) << summary.toStdString();
    // The summary may name the column at fault, but none of these pieces of the customer's record,
    // which the form would otherwise carry into the report.
    for (const char* value : {"Siti", "siti@example.com", "Jalan Ampang", "loose fit"}) {
        EXPECT_FALSE(summary.contains(value)) << value;
    }
}

TEST_F(ErrorReportOfferTest, APromptOutsideTheApplicationWindowAsksInPlainEnglish) {
    // Without a parent the prompt has no application window to take a language from, so it falls
    // back to English, while the same title inside the program is in Malay by default.
    ErrorReportPrompt prompt(nullptr);
    EXPECT_EQ(prompt.findChild<QLabel*>("errorReportPromptTitle")->text(), "Unexpected error");
    EXPECT_EQ(prompt.findChild<QLabel*>("errorReportPromptText")->text(),
              "We detected an unexpected error. Do you want to report it?");
}

}  // namespace
