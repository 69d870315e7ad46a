#pragma once

#include "directory/DirectoryListing.h"
#include "directory/map/TileMath.h"
#include "directory/screen/RetryMessageThrottle.h"

#include <QCoroTask>
#include <QWidget>

#include <optional>

struct DirectoryFields;
class ListingStatusChip;
class MapLocationBox;
class ProviderScope;
class QLabel;
class QPushButton;
class QStackedWidget;

// The shop's directory listing: opens at once with the cached copy, checks fields on saving, fills
// city and state from the postcode and lets the user place the shop on a map.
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

private:
    QWidget* buildForm();
    void startDirectoryScreen();
    void autofillCityAndState();
    QCoro::Task<> openMapLocationPicker();
    QCoro::Task<tile_math::GeoPoint> resolveMapCentre();
    std::optional<tile_math::GeoPoint> chosenLocation() const;
    void showState();

    ProviderScope& scope_;
    QStackedWidget* pages_;
    DirectoryFields* fields_ = nullptr;
    ListingStatusChip* chip_ = nullptr;
    QLabel* syncLine_ = nullptr;
    QWidget* rejectionBox_ = nullptr;
    QLabel* rejectionNotes_ = nullptr;
    MapLocationBox* mapBox_ = nullptr;
    QPushButton* draftButton_ = nullptr;
    QPushButton* submitButton_ = nullptr;
    RetryMessageThrottle retryThrottle_;

    std::optional<QString> logoPath_;
    QString logoUrl_;
    QString status_ = QStringLiteral("draft");
    QString reviewNotes_;
    std::optional<qint64> version_;
    bool linked_ = false;
    bool syncing_ = false;
    std::optional<double> latitude_;
    std::optional<double> longitude_;
};
