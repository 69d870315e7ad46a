/*
 * Drives the settings screen inside a running test app: it clicks the real radio buttons and then
 * compares the widgets, the router's location and the content of the preferences file. Choices
 * meant to be there from the beginning are stored before start(), and later ones are made by
 * clicking. A unit choice leaves the screen in place, whereas a new language replaces the pages
 * and ends on the home screen. Widgets are looked up by object name on the current page, so a
 * pointer taken before a language change must not be used after it.
 */
#include "app/settings/SettingsScreen.h"
#include "support/TestApp.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/theme/Card.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// On the page shown now (a page just left may still be on its way out).
template <class W>
W* onPage(TestApp& app, const char* objectName) {
    return app.router().currentPage()->findChild<W*>(objectName);
}

// Reads the content of the file, so a choice counts only once it has been written out. A key that
// was never stored gives an empty string.
QString storedPreference(TestApp& app, const char* key) {
    return app.preferences().fileContent().value(key).toString();
}

TEST(SettingsScreenTest, TheDrawerLeadsToTheSettingsWithTheStoredChoicesChecked) {
    TestApp app;
    // Stored before start(), so the screen has to pick it up from the preferences. No language is
    // stored, which leaves Malay, the default.
    app.preferences().store().setString("measurement_unit", "inch");
    app.start();
    app.find<QAbstractButton>("appBarMenu")->click();
    QAbstractButton* entry = nullptr;
    ASSERT_TRUE(
        TestApp::waitUntil([&] { return (entry = app.find<QAbstractButton>("drawerSettings")) != nullptr; }));
    EXPECT_EQ(entry->text(), "Tetapan");
    entry->click();
    ASSERT_TRUE(app.waitForLocation("/settings"));

    EXPECT_EQ(onPage<QLabel>(app, "appBarTitle")->text(), "Tetapan");
    EXPECT_TRUE(onPage<QRadioButton>(app, "languageMalay")->isChecked());
    EXPECT_FALSE(onPage<QRadioButton>(app, "languageEnglish")->isChecked());
    // The flags are pictures of our own: a flag emoji shows as an empty box on many desktops.
    for (const char* language : {"languageEnglish", "languageMalay"}) {
        const QRadioButton* choice = onPage<QRadioButton>(app, language);
        // The range holds the regional indicator letters; a flag emoji is a pair of them.
        EXPECT_FALSE(choice->text().contains(QRegularExpression("[\\x{1F1E6}-\\x{1F1FF}]"))) << language;
        EXPECT_FALSE(choice->icon().pixmap(choice->iconSize()).isNull()) << language;
    }
    EXPECT_EQ(onPage<QRadioButton>(app, "languageEnglish")->text(), "Inggeris");
    EXPECT_TRUE(onPage<QRadioButton>(app, "unitInches")->isChecked());
    EXPECT_EQ(onPage<QRadioButton>(app, "unitCentimetres")->text(), "Sentimeter (cm)");
}

TEST(SettingsScreenTest, EveryCardOfTheScreenIsDrawnAsACard) {
    TestApp app;
    app.start();
    app.router().go("/settings");
    ASSERT_TRUE(app.waitForLocation("/settings"));
    const QList<Card*> cards = app.router().currentPage()->findChildren<Card*>();
    // Without this the loop below would pass on a page that has no cards.
    ASSERT_FALSE(cards.isEmpty());
    for (Card* card : cards) {
        if (card->objectName() == "errorCard") {
            continue;  // drawn without an outline
        }
        // An outline along the top edge, the card's own background just inside it.
        const QImage drawn = card->grab().toImage();
        // Compares two pixels in the middle column: for a card 400 wide these are (200, 0) and
        // (200, 6). A card painted in one flat colour gives the same value twice and fails.
        EXPECT_NE(drawn.pixelColor(drawn.width() / 2, 0), drawn.pixelColor(drawn.width() / 2, 6))
            << card->metaObject()->className();
    }
}

TEST(SettingsScreenTest, AUnitChoiceIsStoredAndTheScreenStays) {
    TestApp app;
    app.start();
    app.router().go("/settings");
    // Looked up without waiting, so go() has to make the new page current before it returns.
    auto* inches = onPage<QRadioButton>(app, "unitInches");
    ASSERT_NE(inches, nullptr);
    inches->click();
    EXPECT_EQ(storedPreference(app, "measurement_unit"), "inch");
    EXPECT_TRUE(inches->isChecked());
    EXPECT_FALSE(onPage<QRadioButton>(app, "unitCentimetres")->isChecked());

    // The language already chosen: nothing is stored and nothing is rebuilt.
    onPage<QRadioButton>(app, "languageMalay")->click();
    // Gives the event loop time to carry out a rebuild, if the click had wrongly queued one,
    // before the checks.
    QTest::qWait(50);
    EXPECT_EQ(storedPreference(app, "app_locale_code"), "");
    EXPECT_EQ(app.router().currentLocation(), "/settings");
}

TEST(SettingsScreenTest, ChoosingEnglishStoresItAndLandsOnHomeInEnglish) {
    TestApp app;
    app.start();
    app.router().go("/settings");
    auto* english = onPage<QRadioButton>(app, "languageEnglish");
    ASSERT_NE(english, nullptr);
    english->click();

    EXPECT_EQ(storedPreference(app, "app_locale_code"), "en");
    // The old screen goes away only as events are processed, so its removal is waited for before
    // looking at the page that follows.
    ASSERT_TRUE(TestApp::waitUntil([&] { return app.find<SettingsScreen>("settingsScreen") == nullptr; }));
    EXPECT_EQ(app.router().currentLocation(), "/");
    EXPECT_FALSE(isMalay(app.router().currentPage()));
    // Opens the screen anew, to show that it is built in the new language with the new choice
    // checked.
    app.router().go("/settings");
    EXPECT_EQ(onPage<QLabel>(app, "appBarTitle")->text(), "Settings");
    EXPECT_TRUE(onPage<QRadioButton>(app, "languageEnglish")->isChecked());
}

}  // namespace
