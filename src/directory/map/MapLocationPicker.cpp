#include "directory/map/MapLocationPicker.h"

#include "directory/map/MapView.h"
#include "ui/navigation/BottomSheetPlacement.h"
#include "ui/navigation/ModalDialog.h"
#include "ui/theme/FilledButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int pickerZoom = 16;
constexpr int pinGlyphSize = 42;
constexpr double shareOfWindowHeight = 0.82;

}  // namespace

MapLocationPicker::MapLocationPicker(MapTileSource& tiles, tile_math::GeoPoint initial, QWidget* parent)
    : QDialog(parent), current_(initial) {
    setObjectName(QStringLiteral("mapLocationPicker"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(8);

    auto* title = new QLabel(QStringLiteral("Pilih Lokasi Kedai"), this);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSize(17);
    title->setFont(titleFont);
    layout->addWidget(title);
    auto* hint = new QLabel(
        QStringLiteral("Gerakkan peta sehingga pin merah tepat di lokasi kedai, kemudian tekan Sahkan."), this);
    hint->setWordWrap(true);
    layout->addWidget(hint);

    map_ = new MapView(tiles, initial, pickerZoom, true, this);
    map_->setObjectName(QStringLiteral("pickerMap"));
    map_->setPin(MapView::Pin::atCentre, {}, pinGlyphSize);
    connect(map_, &MapView::centreChanged, this, [this](tile_math::GeoPoint centre) { current_ = centre; });
    layout->addWidget(map_, 1);

    auto* attribution = new QLabel(QStringLiteral("Peta © OpenStreetMap contributors"), this);
    attribution->setProperty("role", QStringLiteral("caption"));
    layout->addWidget(attribution);

    auto* buttons = new QHBoxLayout;
    auto* cancel = new QPushButton(QStringLiteral("Batal"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setAutoDefault(false);
    auto* confirm = new FilledButton(QStringLiteral("Sahkan Lokasi"), QString(), this);
    confirm->setObjectName(QStringLiteral("confirmLocationButton"));
    confirm->setAutoDefault(false);
    buttons->addWidget(cancel, 1);
    buttons->addWidget(confirm, 1);
    layout->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(confirm, &QPushButton::clicked, this, &QDialog::accept);
}

QCoro::Task<std::optional<PickedLocation>> MapLocationPicker::pick(QWidget* host, MapTileSource& tiles,
                                                                   tile_math::GeoPoint initial,
                                                                   std::function<void(TileFailure)> onTileError) {
    auto* picker = new MapLocationPicker(tiles, initial, host);
    connect(picker->map(), &MapView::tileFailed, picker, std::move(onTileError));
    co_return co_await askModal(picker, [](MapLocationPicker& open) { return open.current(); });
}

void MapLocationPicker::showEvent(QShowEvent* event) {
    placeAsBottomSheet(*this, shareOfWindowHeight);
    QDialog::showEvent(event);
    map_->setFocus();
}
