/*
 * Shows the shop's place as a map preview, a line of text and a button, all three derived from one
 * optional point. setLocation is the single place that sets them, and the constructor runs it with
 * no point to reach the starting state. The box does not keep the point or open the picker: it
 * passes the button's click and the map's tile failures on as signals, and its owner answers with
 * a new setLocation.
 */
#include "directory/screen/MapLocationBox.h"

#include "directory/map/MapView.h"
#include "ui/theme/FilledButton.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int previewHeight = 190;
constexpr double mapPreviewRadius = 10;
// In the usual map tile scheme each zoom level doubles the scale, so a chosen point is shown 2^5 =
// 32 times larger than the overview.
constexpr int chosenZoom = 16;
constexpr int overviewZoom = 11;

}  // namespace

tile_math::GeoPoint previewMapCentre(std::optional<tile_math::GeoPoint> location) {
    return location.value_or(defaultMapCentre);
}

MapLocationBox::MapLocationBox(MapTileSource& tiles, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("mapLocationBox"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    preview_ = new MapView(tiles, defaultMapCentre, overviewZoom, false, this);
    preview_->setObjectName(QStringLiteral("mapPreview"));
    preview_->setFixedHeight(previewHeight);
    preview_->setCornerRadius(mapPreviewRadius);
    layout->addWidget(preview_);
    line_ = new QLabel(this);
    line_->setObjectName(QStringLiteral("mapLocationLine"));
    line_->setWordWrap(true);
    layout->addWidget(line_);
    choose_ = new FilledButton(QString(), QStringLiteral("map"), this);
    choose_->setObjectName(QStringLiteral("chooseLocationButton"));
    // Keeps Enter in a surrounding dialog from pressing this button.
    choose_->setAutoDefault(false);
    layout->addWidget(choose_, 0, Qt::AlignLeft);
    connect(choose_, &QPushButton::clicked, this, &MapLocationBox::chooseRequested);
    connect(preview_, &MapView::tileFailed, this, &MapLocationBox::tileFailed);
    // The button was made without a text and the line is still empty; this call fills both.
    setLocation(std::nullopt);
}

// Passing none goes back fully to the starting state: default centre, wider zoom, no pin and the
// wording that asks for a choice.
void MapLocationBox::setLocation(std::optional<tile_math::GeoPoint> location) {
    preview_->setCentre(previewMapCentre(location));
    preview_->setZoom(location ? chosenZoom : overviewZoom);
    preview_->setPin(location ? MapView::Pin::atMarker : MapView::Pin::none, previewMapCentre(location));
    line_->setText(location ? QStringLiteral("Lokasi kedai telah dipilih. Anda boleh ubah semula di peta.")
                            : QStringLiteral("Pilih lokasi tepat kedai anda di peta interaktif."));
    choose_->setText(location ? QStringLiteral("Ubah Lokasi di Peta") : QStringLiteral("Pilih Lokasi di Peta"));
}
