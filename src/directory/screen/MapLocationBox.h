#pragma once

#include "directory/map/TileFailure.h"
#include "directory/map/TileMath.h"

#include <QWidget>

#include <optional>

class MapTileSource;
class MapView;
class QLabel;
class QPushButton;

// Where the shop stands: a small read-only map of the chosen point (or of the default centre), a
// line saying whether one is chosen, and the button that opens the picker.
class MapLocationBox : public QWidget {
    Q_OBJECT

public:
    MapLocationBox(MapTileSource& tiles, QWidget* parent);

    void setLocation(std::optional<tile_math::GeoPoint> location);

signals:
    void chooseRequested();
    void tileFailed(TileFailure failure);

private:
    MapView* preview_;
    QLabel* line_;
    QPushButton* choose_;
};

inline constexpr tile_math::GeoPoint defaultMapCentre{3.139, 101.6869};

// The chosen location when there is one, else the default centre.
tile_math::GeoPoint previewMapCentre(std::optional<tile_math::GeoPoint> location);
