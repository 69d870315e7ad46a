#include "directory/map/MapLocationPicker.h"
#include "directory/map/MapTileSource.h"
#include "directory/map/MapView.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(MapLocationPicker, ConfirmAnswersThePointUnderThePinAndCancelAnswersNothing) {
    QTemporaryDir cache;
    MapTileSource tiles(QStringLiteral("http://127.0.0.1:9"), QStringLiteral("Tavrosel"), cache.path());
    const tile_math::GeoPoint start{3.139, 101.6869};

    MapLocationPicker picker(tiles, start, nullptr);
    picker.resize(800, 600);
    picker.show();
    EXPECT_EQ(picker.current(), start);
    EXPECT_TRUE(picker.findChild<QLabel*>() != nullptr);
    MapView* map = picker.map();
    QTest::mousePress(map, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(map, QPoint(40, 130));
    QTest::mouseRelease(map, Qt::LeftButton, {}, QPoint(40, 130));
    EXPECT_NE(picker.current(), start);
    EXPECT_EQ(picker.current(), map->centre());

    picker.findChild<QPushButton*>("confirmLocationButton")->click();
    EXPECT_EQ(picker.result(), QDialog::Accepted);

    MapLocationPicker cancelled(tiles, start, nullptr);
    cancelled.show();
    cancelled.findChild<QPushButton*>("cancelButton")->click();
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
}

}  // namespace
