/*
 * Opens the directory screen by two routes in one running app, first from the drawer's button and
 * then by a click on the card of the account screen.
 */
#include "directory/DirectoryEntryCard.h"
#include "directory/screen/DirectoryScreen.h"
#include "support/TestApp.h"

#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

TEST(DirectoryEntryTest, TheDrawerAndTheAccountScreenLeadToTheDirectory) {
    TestApp app;
    app.start();
    app.find<QToolButton>("appBarMenu")->click();
    QPushButton* entry = nullptr;
    ASSERT_TRUE(TestApp::waitUntil([&] { return (entry = app.find<QPushButton>("drawerDirectory")) != nullptr; }));
    EXPECT_EQ(entry->text(), "Direktori");
    entry->click();
    ASSERT_TRUE(app.waitForLocation("/directory"));
    EXPECT_NE(app.find<DirectoryScreen>("directoryScreen"), nullptr);

    // Leaving the directory first gives the second half its meaning: with /directory still
    // current, the last wait would succeed at once, whether or not the card did anything.
    app.router().go("/account");
    ASSERT_TRUE(app.waitForLocation("/account"));
    DirectoryEntryCard* card = nullptr;
    ASSERT_TRUE(TestApp::waitUntil([&] { return (card = app.window().findChild<DirectoryEntryCard*>()) != nullptr; }));
    QTest::mouseClick(card, Qt::LeftButton);
    ASSERT_TRUE(app.waitForLocation("/directory"));
    // Pushed over the account screen: back returns to it.
    EXPECT_EQ(app.router().pageCount(), 2);
}
