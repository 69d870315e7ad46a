/*
 * The tests drive the location picker as a user would, with real mouse events and button clicks,
 * against a tile source that either works or cannot be reached. The confirm button links the two:
 * it opens up once the map has tiles to show and stays closed while the map is blank. The tile
 * source is declared before the pickers, so it outlives the dialogs that use it.
 */
#include "directory/map/MapLocationPicker.h"
#include "directory/map/MapTileSource.h"
#include "directory/map/MapView.h"
#include "support/FakeTileServer.h"
#include "support/WaitForTask.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(MapLocationPicker, ConfirmAnswersThePointUnderThePinAndCancelAnswersNothing) {
    FakeTileServer server;
    QTemporaryDir cache;
    MapTileSource tiles(server.baseUrl(), QStringLiteral("Tavrosel"), cache.path());
    const tile_math::GeoPoint start{3.139, 101.6869};

    MapLocationPicker picker(tiles, start, nullptr);
    picker.resize(800, 600);
    picker.show();
    EXPECT_EQ(picker.current(), start);
    auto* confirm = picker.findChild<QPushButton*>("confirmLocationButton");
    // Tiles arrive asynchronously, so the button can only be tested after waiting for it.
    ASSERT_TRUE(waitUntil([&] { return confirm->isEnabled(); }));
    EXPECT_FALSE(picker.findChild<QLabel*>("mapTilesFailed")->isVisible());
    EXPECT_TRUE(picker.findChild<QLabel*>() != nullptr);
    MapView* map = picker.map();
    // Drags the map 60 pixels left and 30 down; the pin stays in the middle, so the chosen point
    // moves with the map's centre.
    QTest::mousePress(map, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(map, QPoint(40, 130));
    QTest::mouseRelease(map, Qt::LeftButton, {}, QPoint(40, 130));
    EXPECT_NE(picker.current(), start);
    EXPECT_EQ(picker.current(), map->centre());

    confirm->click();
    EXPECT_EQ(picker.result(), QDialog::Accepted);

    // A dialog keeps its result, so cancelling needs a picker of its own.
    MapLocationPicker cancelled(tiles, start, nullptr);
    cancelled.show();
    cancelled.findChild<QPushButton*>("cancelButton")->click();
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
}

TEST(MapLocationPicker, ABlankMapCannotBeConfirmedAndSaysWhy) {
    QTemporaryDir cache;
    // Nothing listens there: every tile fails.
    MapTileSource tiles(QStringLiteral("http://127.0.0.1:9"), QStringLiteral("Tavrosel"), cache.path());
    MapLocationPicker picker(tiles, {3.139, 101.6869}, nullptr);
    picker.resize(800, 600);
    picker.show();
    auto* confirm = picker.findChild<QPushButton*>("confirmLocationButton");
    EXPECT_FALSE(confirm->isEnabled());
    auto* notice = picker.findChild<QLabel*>("mapTilesFailed");
    ASSERT_NE(notice, nullptr);
    // The notice appears only after a request has failed, hence the wait; the button must be
    // closed both before and after it.
    ASSERT_TRUE(waitUntil([&] { return notice->isVisible(); }));
    EXPECT_FALSE(confirm->isEnabled());
    EXPECT_FALSE(picker.map()->showsTiles());
    // Clicking a disabled button does nothing, so the dialog must still be open.
    confirm->click();
    EXPECT_TRUE(picker.isVisible());
}

}  // namespace
