/*
 * Builds the directory listing screen and keeps it in step with the shared sync object, which
 * holds the load and save state. The texts live in the form's fields, while location, logo, status
 * and review notes live in members, and a listing for saving is put together from both. The screen
 * listens to the sync and refills the form only when the listing revision has changed; any other
 * change just repaints. Edits by the user travel the other way and are reported to the sync. Code
 * that changes a member has to repaint afterwards, and coroutines check that the screen still
 * exists after waiting.
 */
#include "directory/screen/DirectoryScreen.h"

#include "directory/DirectoryListingSync.h"
#include "directory/ListingStatus.h"
#include "directory/NetworkTrouble.h"
#include "directory/PostcodeLookup.h"
#include "directory/map/MapLocationPicker.h"
#include "directory/map/MapTileSourceProvider.h"
#include "directory/map/PostcodeGeocoder.h"
#include "directory/screen/DirectoryFields.h"
#include "directory/screen/ListingField.h"
#include "directory/screen/ListingStatusChip.h"
#include "directory/screen/MapLocationBox.h"
#include "directory/screen/ShopImageField.h"
#include "platform/TaskRunner.h"
#include "platform/core/ProviderScope.h"
#include "ui/navigation/ScreenScaffold.h"
#include "ui/theme/FilledButton.h"
#include "ui/theme/OutlinedButton.h"
#include "ui/widgets/ButtonBusyIcon.h"
#include "ui/widgets/IconToolButton.h"
#include "ui/widgets/SaveShortcut.h"
#include "ui/widgets/SnackbarHost.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QToolButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QLabel* sectionTitle(const QString& text, QWidget* parent) {
    auto* title = new QLabel(text, parent);
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);
    return title;
}

// The last case breaks out to the text below the switch, which therefore also serves any value not
// listed.
QString mapTroubleText(NetworkTrouble trouble) {
    switch (trouble) {
    case NetworkTrouble::connection: return QStringLiteral("Tidak dapat memuatkan peta");
    case NetworkTrouble::timeLimit: return QStringLiteral("Muat peta mengambil masa terlalu lama");
    case NetworkTrouble::otherClient: break;
    }
    return QStringLiteral("Ralat rangkaian semasa memuat peta");
}

constexpr int busySpinnerSize = 14;

// Shows the button's busy label with a small spinner in place of its icon.
void showButtonBusy(QPushButton* button, ButtonBusyIcon* spinner, bool busy, const QString& idleText,
                    const QString& busyText) {
    // Repainting calls this again and again with the same state, so the spinner is touched only
    // when busy really changes; a running one is not started afresh.
    if (busy && !spinner->isRunning()) {
        spinner->start();
    } else if (!busy && spinner->isRunning()) {
        spinner->stop();
    }
    button->setText(busy ? busyText : idleText);
}

}  // namespace

DirectoryScreen::DirectoryScreen(ProviderScope& scope, QWidget* parent) : QWidget(parent), scope_(scope) {
    setObjectName(QStringLiteral("directoryScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scaffold = new ScreenScaffold(scope, ScreenScaffold::Leading::drawer, this);
    scaffold->setTitle(QStringLiteral("Direktori"));
    layout->addWidget(scaffold);
    QToolButton* refresh = iconToolButton(QStringLiteral("directoryRefreshAction"), QStringLiteral("refresh"),
                                          QStringLiteral("Muat semula (F5)"), scaffold);
    scaffold->addAction(refresh);
    auto* refreshKey = new QShortcut(QKeySequence::Refresh, this);
    // A refresh while a save runs could bring back what the save is replacing.
    auto refreshFromService = [this] {
        // Page 1 is the form, so a refresh is ignored while the loading page is up. The pages are
        // read when the user refreshes, which is why this lambda can be made before they exist.
        if (pages_->currentIndex() == 1 && !sync().state().saving && !sync().state().submitting) {
            startTask(reloadDirectoryListing(true));
        }
    };
    connect(refresh, &QToolButton::clicked, this, refreshFromService);
    connect(refreshKey, &QShortcut::activated, this, refreshFromService);

    pages_ = new QStackedWidget(scaffold);
    auto* busy = new QProgressBar(pages_);
    busy->setObjectName(QStringLiteral("directoryLoading"));
    // An empty range makes the bar show endless activity instead of a percentage.
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    busy->setMaximumWidth(160);
    auto* loadingPage = new QWidget(pages_);
    auto* loadingLayout = new QVBoxLayout(loadingPage);
    loadingLayout->addWidget(busy, 0, Qt::AlignCenter);
    // The order of these two calls fixes the page numbers used elsewhere: loading is 0, the form
    // is 1.
    pages_->addWidget(loadingPage);
    pages_->addWidget(buildForm());
    scaffold->setBody(pages_);
    // Only a listing the sync takes from now on refills the form.
    shownListingRevision_ = sync().state().listingRevision;
    // Registered after the form is built, because the listener writes to widgets made there.
    scope.listen(directoryListingSyncProvider, this,
                 std::function<void(DirectoryListingSync&)>([this](DirectoryListingSync&) { showSync(); }));
    startTask(startDirectoryScreen());
}

DirectoryScreen::~DirectoryScreen() = default;

// Creates the fields first, since the rows, the postcode signal and the button bar all take
// widgets from them. The button bar goes outside the scroll area, into the page's own layout.
QWidget* DirectoryScreen::buildForm() {
    auto* page = new QWidget(pages_);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);
    auto* scroll = new QScrollArea(page);
    // Lets the form take the width of the viewport, so that long labels wrap instead of running
    // out of sight.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* form = new QWidget(scroll);
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    // The holder frees only the struct; the field widgets are given the form as their parent.
    fields_ = std::make_unique<DirectoryFields>(form);

    auto* info = new QLabel(QStringLiteral("Data direktori disimpan secara tempatan pada peranti ini dan disegerakkan "
                                           "ke pelayan apabila anda simpan atau hantar untuk semakan."),
                            form);
    info->setWordWrap(true);
    column->addWidget(info);

    auto* statusRow = new QHBoxLayout;
    chip_ = new ListingStatusChip(form);
    statusRow->addWidget(chip_);
    syncLine_ = new QLabel(form);
    syncLine_->setObjectName(QStringLiteral("directorySyncLine"));
    syncLine_->setProperty("role", QStringLiteral("muted"));
    statusRow->addWidget(syncLine_, 1);
    column->addLayout(statusRow);

    rejectionBox_ = new QFrame(form);
    rejectionBox_->setObjectName(QStringLiteral("rejectionBox"));
    auto* rejection = new QVBoxLayout(rejectionBox_);
    rejection->addWidget(sectionTitle(QStringLiteral("Sebab Permohonan Ditolak"), rejectionBox_));
    rejectionNotes_ = new QLabel(rejectionBox_);
    rejectionNotes_->setWordWrap(true);
    rejection->addWidget(rejectionNotes_);
    auto* again = new QLabel(QStringLiteral("Kemaskini maklumat dan tekan Hantar Semula untuk mohon semula."),
                             rejectionBox_);
    again->setWordWrap(true);
    rejection->addWidget(again);
    column->addWidget(rejectionBox_);

    column->addWidget(sectionTitle(QStringLiteral("Paparan Kedai"), form));
    shopImage_ = new ShopImageField(form);
    column->addWidget(shopImage_);
    connect(shopImage_, &ShopImageField::uploadRequested, this, [this] { startTask(pickShopImage()); });
    connect(shopImage_, &ShopImageField::removeRequested, this, &DirectoryScreen::removeShopImage);
    column->addWidget(fields_->shopName);
    column->addWidget(fields_->address);

    column->addWidget(sectionTitle(QStringLiteral("Alamat (Poskod Auto Bandar/Negeri)"), form));
    column->addWidget(fields_->postcode);
    auto* cityState = new QHBoxLayout;
    cityState->addWidget(fields_->city, 1);
    cityState->addWidget(fields_->state, 1);
    column->addLayout(cityState);
    // Runs on each change of the postcode, but does nothing until five digits are there. From then
    // on a known postcode replaces whatever city and state the user had typed.
    connect(fields_->postcode, &ListingField::textChanged, this, &DirectoryScreen::autofillCityAndState);

    column->addWidget(sectionTitle(QStringLiteral("Lokasi Kedai di Peta"), form));
    mapBox_ = new MapLocationBox(scope_.read(mapTileSourceProvider), form);
    column->addWidget(mapBox_);
    connect(mapBox_, &MapLocationBox::chooseRequested, this, [this] { startTask(openMapLocationPicker()); });
    connect(mapBox_, &MapLocationBox::tileFailed, this, [this](TileFailure failure) {
        // Other kinds of tile failure are passed over without a message.
        if (failure == TileFailure::network) {
            showThrottledRetrySnackbar(QStringLiteral("Tidak dapat memuat jubin peta (OSM)"));
        }
    });

    column->addWidget(sectionTitle(QStringLiteral("Kontak & Sosial"), form));
    for (ListingField* field : {fields_->contactNumber, fields_->facebook, fields_->instagram, fields_->tiktok}) {
        column->addWidget(field);
    }
    column->addWidget(sectionTitle(QStringLiteral("Servis"), form));
    column->addWidget(fields_->services);

    // Takes up spare height, so the fields stay together at the top of a tall window.
    column->addStretch(1);
    scroll->setWidget(form);
    pageLayout->addWidget(scroll, 1);
    pageLayout->addWidget(buildButtons(page));
    return page;
}

// A bar below the form: the buttons stay in reach however far the form is scrolled.
QWidget* DirectoryScreen::buildButtons(QWidget* page) {
    auto* row = new QWidget(page);
    auto* buttons = new QHBoxLayout(row);
    buttons->setContentsMargins(16, 8, 16, 16);
    draftButton_ = new OutlinedButton(QStringLiteral("Simpan Draf"), QStringLiteral("save"), row);
    draftButton_->setObjectName(QStringLiteral("saveDraftButton"));
    submitButton_ = new FilledButton(QStringLiteral("Hantar Semakan"), QStringLiteral("send"), row);
    submitButton_->setObjectName(QStringLiteral("submitListingButton"));
    for (QPushButton* button : {draftButton_, submitButton_}) {
        button->setAutoDefault(false);
        buttons->addWidget(button, 1);
    }
    draftBusy_ = new ButtonBusyIcon(draftButton_, busySpinnerSize, 2);
    submitBusy_ = new ButtonBusyIcon(submitButton_, busySpinnerSize, 2);
    // Draft and submission share one save path and differ only in the target status passed on.
    connect(draftButton_, &QPushButton::clicked, this,
            [this] { startTask(saveDirectoryListing(QStringLiteral("draft"))); });
    // The usual save keeps a draft; sending for review stays a deliberate press.
    addSaveShortcut(draftButton_);
    connect(submitButton_, &QPushButton::clicked, this,
            [this] { startTask(saveDirectoryListing(QStringLiteral("submitted"))); });
    // Needs the fields to exist already, so the form builder calls this method last. City and
    // state filled in after the user types a postcode count as edits too; those set during a
    // refill do not.
    for (ListingField* field : fields_->all()) {
        connect(field, &ListingField::textChanged, this, &DirectoryScreen::noteEdit);
    }
    return row;
}

// Shows the form before the background sync is awaited, so the user can read and type while the
// service is still answering. Switching to page 1 also makes the refresh action work.
QCoro::Task<> DirectoryScreen::startDirectoryScreen() {
    sync().openForm();
    pages_->setCurrentIndex(1);
    showState();
    auto background = syncDirectoryInBackground();
    co_await std::move(background);
}

void DirectoryScreen::fillFormFromListing(const DirectoryListing& listing) {
    // While this is set, change signals from the fields are not reported as edits; otherwise
    // loading a listing would look like the user typing.
    filling_ = true;
    {
        // One lookup after the whole fill, so the listing's own city and state do not overwrite
        // what the table says.
        const QSignalBlocker quiet(fields_->postcode);
        fields_->fill(listing);
    }
    // Must run before the flag is cleared, as it sets two more fields. If the table knows the
    // postcode, its city and state win over the listing's; if not, the listing's own stay.
    autofillCityAndState();
    filling_ = false;
    latitude_ = listing.latitude;
    longitude_ = listing.longitude;
    logoPath_ = listing.logoPath;
    logoUrl_ = listing.logoUrl;
    reviewNotes_ = listing.reviewNotes;
    status_ = normalizeListingStatus(listing.status);
    // A missing id and one of blanks alone both count as not linked.
    linked_ = !listing.id.value_or(QString()).trimmed().isEmpty();
    showState();
}

DirectoryListing DirectoryScreen::listingFromForm(const QString& targetStatus) const {
    DirectoryListing listing;
    listing.status = normalizeListingStatus(targetStatus);
    fields_->copyInto(listing);
    listing.latitude = latitude_;
    listing.longitude = longitude_;
    listing.logoPath = logoPath_;
    listing.logoUrl = logoUrl_;
    // Read from the sync at this moment rather than remembered from the last fill, so the listing
    // carries the version the sync holds now.
    listing.version = sync().version();
    listing.reviewNotes = reviewNotes_;
    // Stamped in UTC, so the value does not depend on the device's time zone.
    listing.updatedAtIso = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    return listing;
}

// Stops after the field checks if one fails, since the fields show their own messages. The
// location has no text field to show one, hence the snackbar, which appears only once the texts
// are fine.
bool DirectoryScreen::validateListingForm() {
    if (!fields_->validateAll()) {
        return false;
    }
    if (chosenLocation()) {
        return true;
    }
    showSnackbar(this, QStringLiteral("Sila pilih lokasi kedai di peta dahulu."));
    return false;
}

void DirectoryScreen::showThrottledRetrySnackbar(const QString& text) { retryThrottle_.show(this, text); }

std::optional<tile_math::GeoPoint> DirectoryScreen::chosenLocation() const {
    // Both halves are needed; one alone counts as no location. The test is for presence, not
    // value, so a latitude of 0.0 is still a chosen one.
    if (!latitude_ || !longitude_) {
        return std::nullopt;
    }
    return tile_math::GeoPoint{*latitude_, *longitude_};
}

// Serves both typing and refilling. "5048" has four digits and changes nothing; "50 480" is looked
// up as 50480. An unknown postcode leaves city and state as they were.
void DirectoryScreen::autofillCityAndState() {
    const QString digits = postcodeDigits(fields_->postcode->text());
    if (digits.size() != 5) {
        return;
    }
    // The table is in memory after the first lookup, so the answer comes before the next keystroke.
    if (const auto entry = scope_.read(postcodeLookupProvider).lookup(digits)) {
        fields_->city->setText(entry->city);
        fields_->state->setText(entry->state);
    }
}

// A complete postcode is tried first, even when a location is already chosen, so the map opens
// near the address now in the form. Without five digits, or when the geocoder finds nothing, the
// centre is derived from the chosen location, if there is one.
QCoro::Task<tile_math::GeoPoint> DirectoryScreen::resolveMapCentre() {
    const QString digits = postcodeDigits(fields_->postcode->text());
    if (digits.size() == 5) {
        // The screen may be closed while the geocoder works, so the callback holds a guarded
        // pointer instead of this.
        QPointer<DirectoryScreen> self(this);
        auto showRetry = [self](const QString& text) {
            if (self) {
                self->showThrottledRetrySnackbar(text);
            }
        };
        const auto found = co_await geocodePostcode(digits, std::move(showRetry));
        if (found) {
            co_return *found;
        }
        // The line below reads members, so it must not be reached once the screen is gone. The
        // value returned here only ends the coroutine; the picker makes the same test and drops
        // it.
        if (!self) {
            co_return defaultMapCentre;
        }
    }
    co_return previewMapCentre(chosenLocation());
}

QCoro::Task<> DirectoryScreen::openMapLocationPicker() {
    // Taken before the first wait, while the screen surely exists.
    QPointer<DirectoryScreen> self(this);
    tile_math::GeoPoint centre;
    try {
        centre = co_await resolveMapCentre();
    } catch (...) {
        // Network trouble ends in a message and the picker does not open; any other exception goes
        // on to whoever runs the task.
        const auto trouble = networkTroubleOf(std::current_exception());
        if (!trouble) {
            throw;
        }
        if (self) {
            self->showThrottledRetrySnackbar(mapTroubleText(*trouble));
        }
        co_return;
    }
    // What follows uses this and the scope, so a closed screen has to stop here.
    if (!self) {
        co_return;
    }
    auto onTileError = [self](TileFailure failure) {
        if (self && failure == TileFailure::network) {
            self->showThrottledRetrySnackbar(QStringLiteral("Tidak dapat memuat jubin peta (OSM)"));
        }
    };
    const auto picked =
        co_await MapLocationPicker::pick(this, scope_.read(mapTileSourceProvider), centre, std::move(onTileError));
    // No result means no place was picked, and the earlier location stays.
    if (picked && self) {
        latitude_ = picked->latitude;
        longitude_ = picked->longitude;
        // The location is not a text field and sends no change signal, so the edit is reported by
        // hand; the repaint then moves the map box.
        noteEdit();
        showState();
    }
}

void DirectoryScreen::noteEdit() {
    if (!filling_) {
        sync().noteEdit();
    }
}

DirectoryListingSync& DirectoryScreen::sync() const { return scope_.read(directoryListingSyncProvider); }

void DirectoryScreen::showSync() {
    const DirectorySyncState& state = sync().state();
    // Guards what the user is typing: a save starting or a load ending also calls this, and
    // refilling then would wipe the fields. With 3 shown, a state still at 3 only repaints, while
    // 4 refills once.
    if (state.listingRevision != shownListingRevision_) {
        // Recorded even if the state carries no listing, so the same revision is not taken up
        // again later.
        shownListingRevision_ = state.listingRevision;
        if (state.listing) {
            fillFormFromListing(*state.listing);
        }
    }
    showState();
}

// Sets every changing widget from the members and the sync state, so it can be called after any
// change, however often.
void DirectoryScreen::showState() {
    const DirectorySyncState& syncState = sync().state();
    chip_->setStatus(status_);
    // A running load takes precedence over the linked text, and with neither the line is empty. It
    // is a count, so of two overlapping loads the first to end does not clear the message.
    syncLine_->setText(syncState.loadsRunning > 0 ? QStringLiteral("Sedang sync data pelayan...")
                                : linked_ ? QStringLiteral("Profil telah disambung ke pelayan.") : QString());
    const bool rejected = status_ == u"rejected";
    // A rejection without notes hides the box, yet the submit button below still offers to send
    // again.
    rejectionBox_->setVisible(rejected && !reviewNotes_.trimmed().isEmpty());
    rejectionNotes_->setText(reviewNotes_);
    showButtonBusy(draftButton_, draftBusy_, syncState.saving, QStringLiteral("Simpan Draf"),
                   QStringLiteral("Menyimpan..."));
    showButtonBusy(submitButton_, submitBusy_, syncState.submitting,
                   rejected ? QStringLiteral("Hantar Semula") : QStringLiteral("Hantar Semakan"),
                   QStringLiteral("Menghantar..."));
    // Both buttons follow the same condition, so while one kind of save keeps the sync from being
    // idle the other cannot be pressed either.
    draftButton_->setEnabled(syncState.idle());
    submitButton_->setEnabled(syncState.idle());
    shopImage_->setLogoPath(logoPath_);
    mapBox_->setLocation(chosenLocation());
}
