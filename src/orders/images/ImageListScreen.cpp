/*
 * Shows the image rows of an order or a profile through a live model and starts the dialogs that
 * change them. The optional orderId of the owner alone decides between the two kinds: the query,
 * the texts and the row style follow from it. Adding goes through a chain of coroutines: source
 * sheet, picking and storing, details dialog, then the insert. Writes go to the repository only;
 * the list is refreshed by the model's updated signal and not by the code that writes.
 */
#include "orders/images/ImageListScreen.h"

#include "data/ImageRepository.h"
#include "data/RepositoryProviders.h"
#include "orders/images/ImageEditorScreen.h"
#include "orders/images/ImagePicking.h"
#include "orders/images/ImageRowDelegate.h"
#include "orders/images/ImageSourceSheet.h"
#include "orders/images/ThumbnailPainting.h"
#include "platform/Router.h"
#include "platform/TaskRunner.h"
#include "platform/core/ProviderScope.h"
#include "ui/models/LiveQueryModel.h"
#include "ui/models/TileListView.h"
#include "ui/navigation/ConfirmationDialog.h"
#include "ui/navigation/ModalDialog.h"
#include "ui/navigation/ScreenScaffold.h"
#include "ui/theme/ThemedButtons.h"

#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

ImageListScreen::ImageListScreen(ProviderScope& scope, ImageListOwner owner, const QString& title, QWidget* parent)
    : QWidget(parent), scope_(scope), owner_(owner) {
    ImageRepository& images = scope.read(imageRepositoryProvider);
    // orderId is dereferenced only on the branch where isOrderScreen has found it set.
    model_ = new LiveQueryModel<ImageMeta>(isOrderScreen() ? images.watchImagesOfOrder(nullptr, *owner_.orderId)
                                                           : images.watchImagesOfProfile(nullptr, owner_.profileId),
                                           this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scaffold = new ScreenScaffold(scope, ScreenScaffold::Leading::back, this);
    scaffold->setTitle(title);

    body_ = new QStackedWidget(scaffold);
    emptyText_ = new QLabel(isOrderScreen() ? QStringLiteral("No images for this order yet. Tap the camera button to add.")
                                            : QStringLiteral("No images yet. Tap the camera button to add metadata."),
                            body_);
    emptyText_->setObjectName(QStringLiteral("imagesEmptyText"));
    emptyText_->setAlignment(Qt::AlignCenter);
    emptyText_->setWordWrap(true);
    // Added first, so the stack shows this text until the model's first update decides what to
    // show.
    body_->addWidget(emptyText_);
    auto* delegate = new ImageRowDelegate(
        isOrderScreen() ? ImageRowDelegate::Kind::orderImages : ImageRowDelegate::Kind::profileImages, model_, this);
    list_ = new TileListView(delegate, body_);
    list_->setObjectName(QStringLiteral("imageList"));
    list_->setModel(model_);
    repaintOnThumbnails(list_);
    body_->addWidget(list_);
    scaffold->setBody(body_);
    layout->addWidget(scaffold);

    connect(model_, &LiveQueryModelBase::updated, this, &ImageListScreen::showListOrEmptyText);
    connect(list_, &TileListView::openRequested, this,
            [this](const QModelIndex& index) { openImage(model_->rowAt(index.row())); });
    connect(list_, &TileListView::buttonPressed, this, [this](const QModelIndex& index, const QString&) {
        startTask(confirmDeleteImage(model_->rowAt(index.row())));
    });
    connect(list_, &TileListView::actionsRequested, this, [this](const QModelIndex& index, const QPoint& at) {
        // The desktop's long press: a menu at the pointer with the tile's one action.
        const ImageMeta image = model_->rowAt(index.row());
        auto* menu = new QMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addAction(QStringLiteral("Edit image metadata"), this,
                        [this, image] { startTask(showImageMetadataDialog(QString(), image)); });
        // popup returns at once, so the menu lives on the heap and deletes itself when it closes.
        menu->popup(at);
    });

    QToolButton* add = makeFabButton(QStringLiteral("add_a_photo"), this);
    add->setObjectName(QStringLiteral("addImage"));
    add->setToolTip(QStringLiteral("Add image"));
    connect(add, &QToolButton::clicked, this, [this] { startTask(addImage()); });
    scaffold->setFloatingButton(add);
}

void ImageListScreen::showListOrEmptyText() {
    // The cast gives both branches the common type QWidget*, which the conditional operator cannot
    // find for two sibling classes.
    body_->setCurrentWidget(model_->rowCount() == 0 ? static_cast<QWidget*>(emptyText_) : list_);
}

// A sheet closed without a choice, or a page gone meanwhile, ends the chain here before anything
// is picked.
QCoro::Task<> ImageListScreen::addImage() {
    QPointer<ImageListScreen> self(this);
    const std::optional<ImageSource> source = co_await showImageSourceSheet(this);
    if (source && self) {
        co_await pickAndAddImage(*source);
    }
}

QCoro::Task<> ImageListScreen::pickAndAddImage(ImageSource source) {
    QPointer<ImageListScreen> self(this);
    const std::optional<QString> stored = co_await pickAndStoreImage(this, source);
    if (stored && self) {
        // The path is passed by reference to an optional in this coroutine's frame, which lives
        // until the dialog is done.
        co_await showImageMetadataDialog(*stored, std::nullopt);
    }
}

// One dialog serves both adding and editing. A given row decides the title and the starting fields
// and makes the save an update; storedPath is then not read.
QCoro::Task<> ImageListScreen::showImageMetadataDialog(const QString& storedPath, std::optional<ImageMeta> existing) {
    const QString title = existing ? QStringLiteral("Edit image metadata")
                          : isOrderScreen() ? QStringLiteral("Add image for order")
                                            : QStringLiteral("Add image metadata");
    // The path is copied into the fields before the first wait, so the reference need not stay
    // valid while the dialog is open.
    const ImageMetadataFields fields =
        existing ? ImageMetadataFields{existing->type, existing->fileName, existing->notes.value_or(QString())}
                 : ImageMetadataFields{QStringLiteral("design"), storedPath, QString()};
    // Named, not a temporary of the co_await expression: the compiler destroys those twice.
    ImageMetadataDialog::SaveAction save = [this, existing](const ImageMetadataFields& entered) {
        saveImageMetadata(existing, entered);
    };
    co_await ImageMetadataDialog::ask(this, title, fields, std::move(save));
}

// Writes what was entered, as an update when a row was given and as an insert otherwise. An empty
// type becomes "design" in both cases.
void ImageListScreen::saveImageMetadata(const std::optional<ImageMeta>& existing, const ImageMetadataFields& fields) {
    const QString type = fields.type.isEmpty() ? QStringLiteral("design") : fields.type;
    ImageRepository& images = scope_.read(imageRepositoryProvider);
    if (existing) {
        // The update goes by row id and passes no owner ids. Empty notes are passed on as entered,
        // unlike the insert below, which leaves them unset.
        images.updateImageDetails(existing->id, fields.file, fields.notes, type);
        return;
    }
    // On a profile's screen orderId is none, so the new picture belongs to the profile without an
    // order.
    ImageMetadataCompanion row{.customerId = owner_.customerId, .profileId = owner_.profileId,
                               .orderId = owner_.orderId, .type = type, .fileName = fields.file};
    if (!fields.notes.isEmpty()) {
        row.notes = std::optional<QString>(fields.notes);
    }
    images.insertImage(row);
}

// Takes the row by value, as the dialog stays open across a wait in which the list may change.
// Nothing is deleted unless the confirm action runs.
QCoro::Task<> ImageListScreen::confirmDeleteImage(ImageMeta image) {
    auto* dialog = new ConfirmationDialog(
        QStringLiteral("Delete image metadata"),
        QStringLiteral("Delete %1? This cannot be undone.").arg(image.fileName), QStringLiteral("Delete"), this,
        QStringLiteral("Cancel"));
    // Only the row goes: the picture file, an edited copy and a Drive copy stay where they are.
    dialog->setConfirmAction([this, id = image.id] { scope_.read(imageRepositoryProvider).deleteImage(id); });
    co_await openModal(dialog);
}

void ImageListScreen::openImage(const ImageMeta& image) {
    startTask(openImageEditor(scope_, this, image));
}

// The order id given here is what makes the base class act as an order's screen.
OrderImagesScreen::OrderImagesScreen(ProviderScope& scope, std::int64_t customerId, std::int64_t profileId,
                                     std::int64_t orderId, QWidget* parent)
    : ImageListScreen(scope, {customerId, profileId, orderId}, QStringLiteral("Order images"), parent) {
    setObjectName(QStringLiteral("orderImagesScreen"));
}

ProfileImagesScreen::ProfileImagesScreen(ProviderScope& scope, std::int64_t customerId, std::int64_t profileId,
                                         const std::optional<QString>& customerName,
                                         const std::optional<QString>& profileLabel, QWidget* parent)
    : ImageListScreen(scope, {customerId, profileId, std::nullopt}, profileImagesTitle(customerName, profileLabel),
                      parent) {
    setObjectName(QStringLiteral("profileImagesScreen"));
}

// Collects the parts that are given and joins them, so a missing one leaves no stray separator:
// "North Shop" and "Shirt" give "Images - North Shop / Shirt", and "Shirt" alone gives "Images -
// Shirt".
QString profileImagesTitle(const std::optional<QString>& customerName, const std::optional<QString>& profileLabel) {
    QStringList parts;
    if (customerName) {
        parts.append(*customerName);
    }
    if (profileLabel) {
        parts.append(*profileLabel);
    }
    return parts.isEmpty() ? QStringLiteral("Images") : QStringLiteral("Images - ") + parts.join(QStringLiteral(" / "));
}

QCoro::Task<> openOrderImages(ProviderScope& scope, QWidget* host, std::int64_t customerId, std::int64_t profileId,
                              std::int64_t orderId) {
    // The page gets the router as its parent, and the task completes only when pushPage does;
    // without a router it completes at once and opens nothing.
    if (Router* router = Router::of(host)) {
        co_await router->pushPage(new OrderImagesScreen(scope, customerId, profileId, orderId, router));
    }
}
