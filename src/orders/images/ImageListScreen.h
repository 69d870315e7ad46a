#pragma once

#include "data/tables/ImageMetadataTable.h"
#include "orders/images/ImageMetadataDialog.h"
#include "ui/widgets/ImagePicker.h"

#include <QCoroTask>
#include <QWidget>

#include <cstdint>
#include <optional>

class ImageRowDelegate;
class ProviderScope;
class QLabel;
class QStackedWidget;
class TileListView;
template <class Row>
class LiveQueryModel;

// Whose pictures an image screen lists: an order's (with its customer and profile), or a profile's
// (orderId none), which include those of the profile's orders.
struct ImageListOwner {
    std::int64_t customerId = 0;
    std::int64_t profileId = 0;
    std::optional<std::int64_t> orderId;
};

// The list of an order's or a profile's image rows as the database has them now: a tile opens the
// picture in the image editor, its context menu corrects its details, its delete button removes the
// row (never the file); the camera button adds a picture. OrderImagesScreen and ProfileImagesScreen
// differ only in their texts.
class ImageListScreen : public QWidget {
    Q_OBJECT
public:
    ImageListScreen(ProviderScope& scope, ImageListOwner owner, const QString& title, QWidget* parent);

    const ImageListOwner& owner() const { return owner_; }

private:
    bool isOrderScreen() const { return owner_.orderId.has_value(); }
    void showListOrEmptyText();
    QCoro::Task<> addImage();
    QCoro::Task<> pickAndAddImage(ImageSource source);
    // The add dialog for a newly stored picture (existing none), or the edit dialog of a row.
    QCoro::Task<> showImageMetadataDialog(const QString& storedPath, std::optional<ImageMeta> existing);
    void saveImageMetadata(const std::optional<ImageMeta>& existing, const ImageMetadataFields& fields);
    QCoro::Task<> confirmDeleteImage(ImageMeta image);
    void openImage(const ImageMeta& image);

    ProviderScope& scope_;
    ImageListOwner owner_;
    LiveQueryModel<ImageMeta>* model_;
    QStackedWidget* body_;
    QLabel* emptyText_;
    TileListView* list_;
};

class OrderImagesScreen : public ImageListScreen {
    Q_OBJECT
public:
    OrderImagesScreen(ProviderScope& scope, std::int64_t customerId, std::int64_t profileId, std::int64_t orderId,
                      QWidget* parent);
};

class ProfileImagesScreen : public ImageListScreen {
    Q_OBJECT
public:
    ProfileImagesScreen(ProviderScope& scope, std::int64_t customerId, std::int64_t profileId,
                        const std::optional<QString>& customerName, const std::optional<QString>& profileLabel,
                        QWidget* parent);
};

// "Images", followed by " - " and the customer name and profile label that are given (present but
// empty counts as given), joined by " / ".
QString profileImagesTitle(const std::optional<QString>& customerName, const std::optional<QString>& profileLabel);

// Pushes the order's image screen over the page that holds the host.
QCoro::Task<> openOrderImages(ProviderScope& scope, QWidget* host, std::int64_t customerId, std::int64_t profileId,
                              std::int64_t orderId);
