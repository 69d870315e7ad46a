#pragma once

#include "directory/DirectoryListing.h"
#include "directory/DirectorySyncResults.h"
#include "directory/screen/DirectoryFailureTexts.h"
#include "directory/map/TileMath.h"
#include "directory/screen/RetryMessageThrottle.h"

#include <QCoroTask>
#include <QWidget>

#include <memory>
#include <optional>

struct DirectoryFields;
class ButtonBusyIcon;
class DirectoryListingSync;
class ListingStatusChip;
class ShopImageField;
class MapLocationBox;
class ProviderScope;
class QLabel;
class QPushButton;
class QStackedWidget;

// The shop's directory listing: opens at once with the cached copy and brings it up to date from the
// product service in the background; checks fields on saving, fills city and state from the postcode
// and lets the user place the shop on a map. Loads and saves are DirectoryListingSync's, which
// outlives the screen; the screen shows its state and tells the user how each ended.
class DirectoryScreen : public QWidget {
    Q_OBJECT

public:
    DirectoryScreen(ProviderScope& scope, QWidget* parent = nullptr);
    ~DirectoryScreen() override;

    // Puts the listing into the fields and the screen's state.
    void fillFormFromListing(const DirectoryListing& listing);
    // The listing the form holds, with the target status.
    DirectoryListing listingFromForm(const QString& targetStatus) const;
    // Checks every field and that a location is chosen; tells the user what is missing.
    bool validateListingForm();
    void showThrottledRetrySnackbar(const QString& text);

    // Loads the listing from the service into the cache and the form.
    QCoro::Task<> reloadDirectoryListing(bool showSuccess, DirectoryLoadTexts texts = {});
    QCoro::Task<> syncDirectoryInBackground();
    // Caches the form's listing, uploads the shop image and sends the listing as a draft or for review.
    QCoro::Task<> saveDirectoryListing(QString targetStatus);

private:
    QWidget* buildForm();
    QWidget* buildButtons(QWidget* page);
    QCoro::Task<> startDirectoryScreen();
    QCoro::Task<> pickShopImage();
    void removeShopImage();
    void reportLoad(const DirectoryLoadResult& result, bool showSuccess, const DirectoryLoadTexts& texts);
    void reportSave(const DirectorySaveResult& result, const QString& successText);
    void reportFailure(const DirectoryFailureMessage& message);
    void noteEdit();
    void autofillCityAndState();
    QCoro::Task<> openMapLocationPicker();
    QCoro::Task<tile_math::GeoPoint> resolveMapCentre();
    std::optional<tile_math::GeoPoint> chosenLocation() const;
    // Refills the form when the sync has a new listing for it, then shows its state.
    void showSync();
    void showState();
    DirectoryListingSync& sync() const;

    ProviderScope& scope_;
    QStackedWidget* pages_;
    std::unique_ptr<DirectoryFields> fields_;
    ListingStatusChip* chip_ = nullptr;
    QLabel* syncLine_ = nullptr;
    QWidget* rejectionBox_ = nullptr;
    QLabel* rejectionNotes_ = nullptr;
    MapLocationBox* mapBox_ = nullptr;
    ShopImageField* shopImage_ = nullptr;
    QPushButton* draftButton_ = nullptr;
    QPushButton* submitButton_ = nullptr;
    ButtonBusyIcon* draftBusy_ = nullptr;
    ButtonBusyIcon* submitBusy_ = nullptr;
    RetryMessageThrottle retryThrottle_;

    std::optional<QString> logoPath_;
    QString logoUrl_;
    QString status_ = QStringLiteral("draft");
    QString reviewNotes_;
    bool linked_ = false;
    // Set only by the user's "Buang": a load or a missing local file never removes the service's image.
    bool removeLogoRequested_ = false;
    quint64 shownListingRevision_ = 0;
    bool filling_ = false;
    std::optional<double> latitude_;
    std::optional<double> longitude_;
};
