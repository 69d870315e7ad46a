/*
 * Shows a map under a fixed pin in a modal sheet and returns the point the user confirms. The map
 * reports each new centre, which the dialog keeps as its current point, and that is read when the
 * dialog is accepted. The map's tile signals steer the rest: the first tile shown enables
 * confirming and hides the failure notice, while a failure before that shows the notice. Callers
 * go through pick, which also passes tile failures on to them.
 */
#include "directory/map/MapLocationPicker.h"

#include "directory/map/MapView.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/BottomSheetPlacement.h"
#include "ui/navigation/ModalDialog.h"
#include "ui/theme/AppTheme.h"
#include "ui/theme/FilledButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int pickerZoom = 16;
constexpr int pinGlyphSize = 42;
// The share of the window's height given to the sheet.
constexpr double shareOfWindowHeight = 0.82;

}  // namespace

// current_ starts at the initial point because centreChanged comes only when the centre changes;
// confirming without moving the map returns that point.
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
    // The marker point is left empty, since a pin at the centre does not use it.
    map_->setPin(MapView::Pin::atCentre, {}, pinGlyphSize);
    connect(map_, &MapView::centreChanged, this, [this](tile_math::GeoPoint centre) { current_ = centre; });
    // The map is the one item with a stretch factor, so it takes the spare height.
    layout->addWidget(map_, 1);
    // Needs map_ as its parent, and must run before the tile signals are connected below, because
    // their handlers use tilesFailed_.
    tilesFailed_ = makeTilesFailedNotice();

    auto* attribution = new QLabel(QStringLiteral("Peta © OpenStreetMap contributors"), this);
    attribution->setProperty("role", QStringLiteral("caption"));
    layout->addWidget(attribution);

    auto* buttons = new QHBoxLayout;
    auto* cancel = new QPushButton(QStringLiteral("Batal"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then press
    // one of them. With it off on both, Enter neither cancels nor confirms.
    cancel->setAutoDefault(false);
    confirm_ = new FilledButton(QStringLiteral("Sahkan Lokasi"), QString(), this);
    confirm_->setObjectName(QStringLiteral("confirmLocationButton"));
    confirm_->setAutoDefault(false);
    // Stays disabled until the map has drawn a tile; firstTileShown enables it below.
    confirm_->setEnabled(map_->showsTiles());
    buttons->addWidget(cancel, 1);
    buttons->addWidget(confirm_, 1);
    layout->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(confirm_, &QPushButton::clicked, this, &QDialog::accept);
    connect(map_, &MapView::firstTileShown, this, [this] {
        confirm_->setEnabled(true);
        tilesFailed_->hide();
    });
    // A tile that fails while others already show does not bring up the notice, as the user can
    // still aim.
    connect(map_, &MapView::tileFailed, this, [this] { tilesFailed_->setVisible(!map_->showsTiles()); });
}

// Centred on the blank map when its tiles could not be loaded.
QLabel* MapLocationPicker::makeTilesFailedNotice() {
    auto* notice = new QLabel(pickText(this,
                                       QStringLiteral("The map could not be loaded, so no place can be chosen on it. "
                                                      "Check the internet connection and try again."),
                                       QStringLiteral("Peta tidak dapat dimuatkan, jadi lokasi tidak boleh dipilih "
                                                      "padanya. Semak sambungan internet dan cuba lagi.")),
                              map_);
    notice->setObjectName(QStringLiteral("mapTilesFailed"));
    notice->setWordWrap(true);
    notice->setAlignment(Qt::AlignCenter);
    notice->setMargin(12);
    notice->setFixedWidth(320);
    // A label normally paints no background; without this the text would stand directly on the
    // map.
    notice->setAutoFillBackground(true);
    QPalette palette = notice->palette();
    palette.setColor(QPalette::Window, AppTheme::current().surface);
    palette.setColor(QPalette::WindowText, AppTheme::current().onSurface);
    notice->setPalette(palette);
    // A layout on the map itself keeps the notice in the middle when the sheet changes size.
    auto* centred = new QVBoxLayout(map_);
    centred->addWidget(notice, 0, Qt::AlignCenter);
    notice->hide();
    return notice;
}

QCoro::Task<std::optional<PickedLocation>> MapLocationPicker::pick(QWidget* host, MapTileSource& tiles,
                                                                   tile_math::GeoPoint initial,
                                                                   std::function<void(TileFailure)> onTileError) {
    auto* picker = new MapLocationPicker(tiles, initial, host);
    // Connected before the dialog opens, so that the first failures reach the caller too. The
    // picker is the context object, so the connection ends with it.
    connect(picker->map(), &MapView::tileFailed, picker, std::move(onTileError));
    // The point is read from the open dialog once it is accepted; cancelling gives nothing.
    co_return co_await askModal(picker, [](MapLocationPicker& open) { return open.current(); });
}

// Placed before the base class handles the event, so the sheet has its place when shown. Focus
// goes to the map so that the arrow and zoom keys work at once.
void MapLocationPicker::showEvent(QShowEvent* event) {
    placeAsBottomSheet(*this, shareOfWindowHeight);
    QDialog::showEvent(event);
    map_->setFocus();
}
