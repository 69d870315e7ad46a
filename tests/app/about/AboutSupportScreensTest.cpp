/*
 * Drives the about and support pages of a running program: it goes to a route, clicks buttons by
 * their object names, and checks the texts, the clipboard, the snackbar and the links given to the
 * fake launcher. Each test has a fixture of its own, so nothing recorded by one launcher reaches
 * another test. The order in the fixture matters: links and language are set before the program
 * starts.
 */
#include "platform/core/AppConfig.h"
#include "platform/core/AppPackageInfo.h"
#include "support/FakeUrlLauncher.h"
#include "support/TestApp.h"
#include "ui/widgets/SnackbarHost.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The program in English with links of its own and a recording launcher.
class AboutSupportScreensTest : public ::testing::Test {
protected:
    AboutSupportScreensTest() {
        // These are filled in after configOverride was built on config, so the tests rely on the
        // override referring to this very object.
        config.supportEmailAddress = QStringLiteral("help@tavrosel.test");
        config.privacyPolicyLink = QStringLiteral("https://tavrosel.test/privacy");
        config.tutorialVideosLink = QStringLiteral("https://tavrosel.test/videos");
        config.supportGroupLink = QStringLiteral("https://chat.whatsapp.test/invite/tavrosel");
        // The texts checked below are the English ones, so the language is stored before the
        // start.
        app.preferences().store().setString("app_locale_code", "en");
        app.start();
    }

    // A failed ASSERT leaves only this helper; the calling test runs on.
    void goTo(const QString& location) {
        app.router().go(location);
        ASSERT_TRUE(app.waitForLocation(location));
    }
    void click(const QString& name) {
        auto* button = app.find<QPushButton>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        button->click();
    }
    // Needs a current page whose window has a snackbar host, as the host is used without a check.
    QString snackbar() { return SnackbarHost::of(app.router().currentPage())->currentText(); }

    // Members are built from top to bottom and destroyed in reverse: config exists before its
    // override, and the program goes first, while the override and the launcher still stand.
    AppConfig config;
    ProgramInstance<AppConfig>::ScopedOverride configOverride{config};
    FakeUrlLauncher launcher;
    TestApp app;
};

TEST_F(AboutSupportScreensTest, AboutShowsTheVersionAndBuildOfThisProgram) {
    goTo("/about");
    EXPECT_EQ(app.find<QLabel>("aboutVersion")->text(), "Version " TAVROSEL_VERSION "+" TAVROSEL_BUILD_NUMBER);
    EXPECT_EQ(app.find<QLabel>("aboutDebugLines")->text(),
              "Package: Tavrosel\nVersion: " TAVROSEL_VERSION "\nBuild: " TAVROSEL_BUILD_NUMBER);
    // The apostrophe is the typographic U+2019; a plain one would not match.
    EXPECT_TRUE(app.find<QLabel>("aboutDescription")->text().contains(u"don\u2019t overbook"));
}

// One link button: the page it is on, its object name, and the config field with its target, held
// as a pointer to member so that the expected link is read from config.
struct LinkCase {
    const char* location;
    const char* button;
    QString AppConfig::*link;
    const char* refusal;  // the snackbar when nothing takes the link; empty for a silent failure
};

TEST_F(AboutSupportScreensTest, LinksOpenWhenSomethingTakesThemAndOtherwiseSaySoOrStaySilent) {
    const LinkCase cases[] = {
        {"/about", "aboutPrivacyPolicy", &AppConfig::privacyPolicyLink, "Could not open Privacy Policy link."},
        {"/support", "supportGroup", &AppConfig::supportGroupLink, "Could not open WhatsApp group link."},
        {"/support", "supportTutorials", &AppConfig::tutorialVideosLink, ""},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.button);
        goTo(c.location);
        const QUrl link(config.*c.link);

        // The answers are set per scheme, and the links of these cases are all https.
        launcher.launchAnswers["https"] = true;
        click(c.button);
        ASSERT_EQ(launcher.launchRequests.size(), 1);
        // Taking the request out empties the record, so the next size check counts the next click
        // alone.
        EXPECT_EQ(launcher.launchRequests.takeFirst(), link);
        runUntilIdle();
        EXPECT_EQ(snackbar(), "");

        // The opener found nothing to take the link: the answer comes later, and it is a no.
        launcher.launchAnswers["https"] = false;
        click(c.button);
        ASSERT_EQ(launcher.launchRequests.size(), 1);
        EXPECT_EQ(launcher.launchRequests.takeFirst(), link);
        runUntilIdle();
        EXPECT_EQ(snackbar(), c.refusal);
        // Without this the refusal could still be on screen when the next case expects no message.
        SnackbarHost::of(app.router().currentPage())->hideCurrent();
    }
}

TEST_F(AboutSupportScreensTest, TheEmailButtonCopiesExactlyTheSupportAddress) {
    goTo("/support");
    // A different text first, so the check after the click cannot pass on what the clipboard
    // already held.
    QGuiApplication::clipboard()->setText("something else");
    auto* button = app.find<QPushButton>("supportEmail");
    EXPECT_EQ(button->text(), "help@tavrosel.test");
    button->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "help@tavrosel.test");
    EXPECT_EQ(snackbar(), "Support email copied to clipboard.");
    EXPECT_TRUE(launcher.launchRequests.isEmpty());
}

TEST_F(AboutSupportScreensTest, TheSupportScreenOpensAnEmptyFeedbackFormOverItself) {
    goTo("/support");
    click("supportFeedback");
    ASSERT_TRUE(app.waitForLocation("/feedback"));
    // The form lies over the support page, which stays open beneath it.
    EXPECT_EQ(app.router().pageCount(), 2);
    EXPECT_EQ(app.find<QWidget>("feedbackErrorBanner"), nullptr);
}

TEST_F(AboutSupportScreensTest, TheDrawerLeadsToAboutAndSupport) {
    for (const auto& [entry, location] : {std::pair{"drawerAbout", "/about"}, std::pair{"drawerSupport", "/support"}}) {
        SCOPED_TRACE(entry);
        auto* menu = app.find<QToolButton>("appBarMenu");
        ASSERT_NE(menu, nullptr);
        menu->click();
        QPushButton* button = nullptr;
        // The entry may appear only some time after the click, so the condition looks it up again
        // each time and leaves it in button.
        ASSERT_TRUE(TestApp::waitUntil([&] { return (button = app.find<QPushButton>(entry)) != nullptr; }));
        button->click();
        EXPECT_TRUE(app.waitForLocation(location));
        // The next round opens the drawer again, so this one has to be gone first.
        EXPECT_TRUE(TestApp::waitUntil([&] { return app.find<QDialog>("appDrawer") == nullptr; }));
    }
}

}  // namespace
