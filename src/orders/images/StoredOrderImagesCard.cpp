/*
 * Binds the images card to a live query on one stored order. The query's model feeds the strip,
 * and its updates let the base class choose between strip and text. Opening a tile, adding and
 * managing each start a coroutine task from a signal. A picked picture is written to the
 * repository and reaches the strip through the query.
 */
#include "orders/images/StoredOrderImagesCard.h"

#include "data/ImageRepository.h"
#include "data/RepositoryProviders.h"
#include "orders/images/ImageEditorScreen.h"
#include "orders/images/ImageListScreen.h"
#include "orders/images/ImageStrip.h"
#include "orders/images/ImageStripDelegate.h"
#include "orders/images/OrderImageRows.h"
#include "platform/TaskRunner.h"
#include "platform/core/ProviderScope.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/models/LiveQueryModel.h"

#include <QHBoxLayout>
#include <QPushButton>

// The base class is built before model_, yet its delegate already captures this. That works
// because the lambda reads model_ when a tile is asked for, and the strip gets its model in the
// body below, after the members are set.
StoredOrderImagesCard::StoredOrderImagesCard(ProviderScope& scope, const Order& order, QWidget* parent)
    : OrderImagesCard(new ImageStripDelegate([this](int row) {
                          const ImageMeta& image = model_->rowAt(row);
                          return ImageStripTile{image.fileName, image.type};
                      },
                                             false, nullptr),
                      pickText(parent, QStringLiteral("No images yet for this order."),
                               QStringLiteral("Belum ada imej untuk tempahan ini.")),
                      parent),
      scope_(scope),
      order_(order),
      model_(new LiveQueryModel<ImageMeta>(scope.read(imageRepositoryProvider).watchImagesOfOrder(nullptr, order.id),
                                           this)) {
    strip()->setModel(model_);
    connect(model_, &LiveQueryModelBase::updated, this, &StoredOrderImagesCard::showStripOrText);
    // The row number is looked up in the model at the moment of the click, so it must be a row of
    // the model's present contents.
    connect(strip(), &ImageStrip::tileOpened, this,
            [this](int row) { startTask(openImageEditor(scope_, this, model_->rowAt(row))); });

    auto* buttons = new QHBoxLayout;
    auto* add = new QPushButton(pickText(parent, QStringLiteral("Add image"), QStringLiteral("Tambah imej")), this);
    add->setObjectName(QStringLiteral("addOrderImage"));
    connect(add, &QPushButton::clicked, this, [this] { startTask(addPickedOrderImage()); });
    auto* manage = new QPushButton(pickText(parent, QStringLiteral("Manage"), QStringLiteral("Urus")), this);
    manage->setObjectName(QStringLiteral("manageOrderImages"));
    // The ids come from the card's own copy of the order, taken when the card was built.
    connect(manage, &QPushButton::clicked, this, [this] {
        startTask(openOrderImages(scope_, this, order_.customerId, order_.profileId, order_.id));
    });
    buttons->addWidget(add);
    buttons->addWidget(manage);
    buttons->addStretch();
    column()->addLayout(buttons);
}

QCoro::Task<> StoredOrderImagesCard::addPickedOrderImage() {
    // The row follows the order as it is stored, whatever the editor shows now.
    return addPicture([this](const PendingOrderImage& picked) {
        // This callback does not touch the strip: the new row is expected back through the watched
        // query.
        scope_.read(imageRepositoryProvider).insertImage(orderImageRow(picked, order_.customerId, order_.profileId,
                                                                       order_.id));
    });
}
