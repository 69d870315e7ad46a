/*
 * Drives the feedback form as a user would, from opening the route to the answer of the e-mail
 * launcher. What the form shows at first comes from the route's extra value and from a draft in
 * the preferences, so both must be in place before open() is called. Sending builds a mailto link
 * and hands it to the launcher, whose answer comes later and decides whether the stored draft is
 * removed or kept. Checks on that outcome therefore wait for the snackbar, while the launch
 * request itself can be read straight after the click.
 */
#include "app/errors/FeedbackStore.h"
#include "app/feedback/FeedbackMail.h"
#include "platform/core/AppConfig.h"
#include "support/FakeClock.h"
#include "support/FakeUrlLauncher.h"
#include "support/TestApp.h"
#include "ui/theme/OutlinedButton.h"
#include "ui/widgets/SnackbarHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

// The text put in the message field when an error report opens the form and no draft has a
// message. It is the same in Malay, as the first test shows.
const QString messageTemplate = "An unexpected error occurred. Steps before it happened:\n1)\n2)\n3)";

ErrorReport capturedError() {
    ErrorReport report;
    report.category = FeedbackCategory::bug;
    report.errorSummary = QStringLiteral("AppError: Could not save");
    // One character over the display limit of 4000, so both the label and the mail must show the
    // truncation marker.
    report.stackTrace = QString(4001, 'x');
    report.errorSource = QStringLiteral("qt_event_error");
    report.occurredAt = QDateTime(QDate(2024, 3, 15), QTime(10, 29, 58));
    report.isUnhandledError = true;
    return report;
}

// The program showing "/feedback", with a recording launcher and a clock that stands still.
class FeedbackScreenTest : public ::testing::Test {
protected:
    FeedbackScreenTest() { config.supportEmailAddress = QStringLiteral("help@tavrosel.test"); }

    // The language has to be stored before start() for the program to come up in it. The field
    // pointers are filled last and belong to the page just opened, so don't use them after the
    // router has left it. A failed ASSERT here ends this helper but not the calling test.
    void open(const QVariant& extra, const QString& language = QStringLiteral("en")) {
        app.preferences().store().setString("app_locale_code", language);
        app.start();
        app.router().push("/feedback", extra);
        ASSERT_TRUE(app.waitForLocation("/feedback"));
        category = app.find<QComboBox>("feedbackCategory");
        message = app.find<QPlainTextEdit>("feedbackMessage");
        contact = app.find<QLineEdit>("feedbackContact");
        diagnostics = app.find<QCheckBox>("feedbackDiagnostics");
        ASSERT_TRUE(category && message && contact && diagnostics);
    }
    void click(const char* name) {
        auto* button = app.find<QPushButton>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr);
        button->click();
    }
    // Looks for the host of the current page, so it must be called while the page that shows the
    // message is still on top.
    QString snackbar() { return SnackbarHost::of(app.router().currentPage())->currentText(); }
    // The launcher answers later, as the desktop's opener does.
    bool snackbarBecomes(const QString& text) {
        return TestApp::waitUntil([&] { return snackbar() == text; });
    }
    QString storedDraft() { return app.preferences().fileContent().value(FeedbackStore::draftKey).toString(); }
    // Gives null both for a widget that does not exist and for one that is hidden. isVisibleTo()
    // asks about visibility relative to the page, so the answer does not depend on the window
    // being on the screen.
    QWidget* shown(const char* name) {
        auto* widget = app.find<QWidget>(QString::fromLatin1(name));
        return widget && widget->isVisibleTo(app.router().currentPage()) ? widget : nullptr;
    }

    AppConfig config;
    ProgramInstance<AppConfig>::ScopedOverride configOverride{config};
    // The launcher and the clock stand before app, so they exist before the program is built and
    // are destroyed after it.
    FakeUrlLauncher launcher;
    FakeClock clock;
    TestApp app;
    QComboBox* category = nullptr;
    QPlainTextEdit* message = nullptr;
    QLineEdit* contact = nullptr;
    QCheckBox* diagnostics = nullptr;
};

TEST_F(FeedbackScreenTest, ACapturedErrorPrefillsTheFormAndGoesIntoTheMailInMalay) {
    open(QVariant::fromValue(capturedError()), QStringLiteral("ms"));
    EXPECT_EQ(category->currentText(), "Pepijat / isu");
    EXPECT_EQ(message->toPlainText(), messageTemplate);
    EXPECT_TRUE(diagnostics->isChecked());
    ASSERT_NE(shown("feedbackErrorBanner"), nullptr);
    EXPECT_EQ(app.find<QLabel>("feedbackErrorSummary")->text(), "AppError: Could not save");
    EXPECT_EQ(app.find<QLabel>("feedbackStackTrace")->text(), QString(4000, 'x') + "\n…(truncated)");
    EXPECT_NE(shown("feedbackStackTraceSection"), nullptr);
    // The address in the introduction comes from the overridden configuration, as does the
    // recipient of the mail below.
    EXPECT_EQ(app.find<QLabel>("feedbackIntro")->text(),
              "Isi borang ini dan kami akan buka app emel untuk hantar laporan ke help@tavrosel.test.");

    click("feedbackSend");
    // ASSERT and not EXPECT, because front() on an empty list would be undefined behaviour.
    ASSERT_EQ(launcher.launchRequests.size(), 1);
    const QUrl mail = launcher.launchRequests.front();
    EXPECT_EQ(mail.path(), "help@tavrosel.test");
    EXPECT_EQ(QUrlQuery(mail).queryItemValue("subject", QUrl::FullyDecoded), "[Tavrosel] Bug report");
    // The version macros are string literals that the compiler joins with their neighbours, so the
    // test follows a new version number by itself. "Reported at" is the fake clock's 10:30:00, two
    // seconds after the error. No contact was typed, so the diagnostics follow the message
    // directly.
    EXPECT_EQ(QUrlQuery(mail).queryItemValue("body", QUrl::FullyDecoded),
              QString("Category: Pepijat / isu\r\n\r\nMessage:\r\n" + QString(messageTemplate).replace("\n", "\r\n") +
                      "\r\n\r\n--- Diagnostics ---\r\n"
                      "App version: " TAVROSEL_VERSION "+" TAVROSEL_BUILD_NUMBER "\r\n"
                      "Platform: " + operatingSystemName() + "\r\n"
                      "Locale: ms\r\n"
                      "Reported at: 2024-03-15T10:30:00.000\r\n"
                      "Unhandled error: true\r\n"
                      "Error source: qt_event_error\r\n"
                      "Occurred at: 2024-03-15T10:29:58.000\r\n"
                      "Current route: -\r\n"
                      "Error summary: AppError: Could not save\r\n"
                      "Stack trace:\r\n" + QString(4000, 'x') + "\r\n…(truncated)"));
    EXPECT_TRUE(snackbarBecomes("App emel dibuka dengan draf maklum balas anda."));
}

TEST_F(FeedbackScreenTest, TheStackTraceSectionFollowsTheDiagnosticsSwitch) {
    open(QVariant::fromValue(capturedError()));
    // The box starts out checked, so the first click hides the section and the second brings it
    // back.
    diagnostics->click();
    EXPECT_EQ(shown("feedbackStackTraceSection"), nullptr);
    diagnostics->click();
    EXPECT_NE(shown("feedbackStackTraceSection"), nullptr);
}

TEST_F(FeedbackScreenTest, AStoredDraftFillsTheFormAndKeepsItsMessageOverTheTemplate) {
    // Written straight into the preferences, without includeDiagnostics, before the form opens.
    // The draft and the report then compete field by field: the report decides the category, the
    // draft the message and the contact.
    app.preferences().store().setString(
        FeedbackStore::draftKey, R"({"category":"featureRequest","message":"Half written","contactInfo":"ali@example.com",)"
                                 R"("updatedAt":"2024-03-14T08:00:00.000"})");
    open(QVariant::fromValue(capturedError()));
    EXPECT_EQ(category->currentText(), "Bug / issue");  // the report's category wins
    EXPECT_EQ(message->toPlainText(), "Half written");
    EXPECT_EQ(contact->text(), "ali@example.com");
    EXPECT_TRUE(diagnostics->isChecked());  // a draft without the key includes them
}

TEST_F(FeedbackScreenTest, AnythingButAReportAsExtraOpensAnEmptyForm) {
    // An int in the variant is not an error report, and the form must treat it like no extra at
    // all.
    open(QVariant(42));
    EXPECT_EQ(shown("feedbackErrorBanner"), nullptr);
    // Uses find() and not shown(): without a report the section is not even created, whereas the
    // diagnostics switch merely hides it.
    EXPECT_EQ(app.find<QWidget>("feedbackStackTraceSection"), nullptr);
    EXPECT_EQ(category->currentText(), "General feedback");
    EXPECT_TRUE(message->toPlainText().isEmpty());
}

TEST_F(FeedbackScreenTest, ASavedDraftIsGoneOnceTheMailIsHandedOver) {
    open(QVariant());
    // Index 2 is the feature request, as the stored JSON below confirms. Reordering the entries of
    // the box breaks this line.
    category->setCurrentIndex(2);
    message->setPlainText("  Please add dark PDFs  ");
    // Spaces alone are stored as null, and the message is trimmed before it is saved.
    contact->setText("   ");
    diagnostics->click();
    // Outlined beside the filled send button, with the save icon every save button has.
    auto* saveDraft = app.find<OutlinedButton>("feedbackSaveDraft");
    ASSERT_NE(saveDraft, nullptr);
    EXPECT_FALSE(saveDraft->icon().isNull());
    click("feedbackSaveDraft");
    EXPECT_EQ(snackbar(), "Feedback draft saved.");
    EXPECT_EQ(storedDraft().toStdString(),
              R"({"category":"featureRequest","message":"Please add dark PDFs","contactInfo":null,)"
              R"("includeDiagnostics":false,"updatedAt":"2024-03-15T10:30:00.000"})");
    // Takes the "saved" message away first, so that the next text read from the host is the result
    // of sending.
    SnackbarHost::of(app.router().currentPage())->hideCurrent();

    click("feedbackSend");
    ASSERT_EQ(launcher.launchRequests.size(), 1);
    EXPECT_EQ(launcher.launchRequests.front().toEncoded(),
              "mailto:help@tavrosel.test?subject=%5BTavrosel%5D%20Feature%20request"
              "&body=Category%3A%20Feature%20request%0D%0A%0D%0AMessage%3A%0D%0APlease%20add%20dark%20PDFs");
    EXPECT_TRUE(snackbarBecomes("Email app opened with your feedback draft."));
    // Has to come after the wait above: the draft is removed when the launcher reports success,
    // not at the click.
    EXPECT_FALSE(app.preferences().fileContent().contains(FeedbackStore::draftKey));
}

TEST_F(FeedbackScreenTest, WhenNoEmailAppTakesTheMailTheDraftAndFormStay) {
    // Answers are keyed by URL scheme, so every mailto link is refused from here on. Without an
    // entry the launcher reports success, on which the other sending tests rely.
    launcher.launchAnswers["mailto"] = false;
    open(QVariant());
    message->setPlainText("Saved earlier");
    click("feedbackSaveDraft");
    SnackbarHost::of(app.router().currentPage())->hideCurrent();
    const QString draft = storedDraft();

    // Makes the form differ from the stored draft. If sending saved the form, or a refusal
    // reloaded the draft, one of the two comparisons at the end would fail.
    message->setPlainText("Saved earlier, and more typed since");

    click("feedbackSend");
    EXPECT_EQ(launcher.launchRequests.size(), 1);
    // Neither action runs again while the e-mail application is being opened.
    EXPECT_FALSE(app.find<QPushButton>("feedbackSend")->isEnabled());
    EXPECT_FALSE(app.find<QPushButton>("feedbackSaveDraft")->isEnabled());
    // Waiting for this message also waits for the launcher's answer, after which both buttons must
    // be enabled again.
    EXPECT_TRUE(snackbarBecomes("Could not open an email app on this device."));
    EXPECT_EQ(storedDraft(), draft);
    EXPECT_EQ(message->toPlainText(), "Saved earlier, and more typed since");
    EXPECT_TRUE(app.find<QPushButton>("feedbackSend")->isEnabled());
    EXPECT_TRUE(app.find<QPushButton>("feedbackSaveDraft")->isEnabled());
}

TEST_F(FeedbackScreenTest, AMailHandedOverAfterTheScreenClosedChangesNothing) {
    open(QVariant());
    message->setPlainText("Saved earlier");
    click("feedbackSaveDraft");
    const QString draft = storedDraft();

    click("feedbackSend");
    // Leaves the page while the answer is still pending. runUntilIdle() then lets it arrive with
    // the form gone. The launcher reports success here, yet the draft must stay, because the
    // screen that would have removed it is closed.
    app.router().go("/");
    ASSERT_TRUE(app.waitForLocation("/"));
    runUntilIdle();

    EXPECT_EQ(launcher.launchRequests.size(), 1);
    EXPECT_EQ(storedDraft(), draft);
}

TEST_F(FeedbackScreenTest, AMessageOfOnlySpacesIsRefusedBeforeAnythingOpens) {
    open(QVariant());
    // Spaces and a line break trim to an empty message. The refusal must come before the launcher
    // is asked, so the list of requests stays empty and an error label appears instead.
    message->setPlainText("  \n ");
    click("feedbackSend");
    EXPECT_TRUE(launcher.launchRequests.isEmpty());
    ASSERT_NE(shown("feedbackMessageError"), nullptr);
    EXPECT_EQ(app.find<QLabel>("feedbackMessageError")->text(), "Please enter a message before sending.");
}

}  // namespace
