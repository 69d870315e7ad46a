#pragma once

#include "directory/map/TileFailure.h"
#include "directory/map/TileMath.h"

#include <QCoroTask>
#include <QDialog>

#include <functional>
#include <optional>

class MapTileSource;
class MapView;
class QLabel;
class QPushButton;

using PickedLocation = tile_math::GeoPoint;

// A bottom sheet with a map under a fixed red pin: the user moves the map until the pin stands on
// the shop and confirms. Closes with the point under the pin, or with nothing on "Batal". Until a tile
// shows, there is nothing to aim at: confirming waits, and the map tells when its tiles failed.
class MapLocationPicker : public QDialog {
    Q_OBJECT

public:
    MapLocationPicker(MapTileSource& tiles, tile_math::GeoPoint initial, QWidget* parent);

    static QCoro::Task<std::optional<PickedLocation>> pick(QWidget* host, MapTileSource& tiles,
                                                           tile_math::GeoPoint initial,
                                                           std::function<void(TileFailure)> onTileError);

    PickedLocation current() const { return current_; }
    MapView* map() const { return map_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* makeTilesFailedNotice();

    MapView* map_;
    QLabel* tilesFailed_;
    QPushButton* confirm_;
    PickedLocation current_;
};
