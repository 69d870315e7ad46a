#pragma once

#include "data/tables/ImageMetadataTable.h"
#include "data/tables/OrdersTable.h"
#include "orders/images/OrderImagesCard.h"

#include <QCoroTask>

class ProviderScope;
template <class Row>
class LiveQueryModel;

// The images card of a stored order: its image rows as the database has them now, a tile opening the
// picture in the image editor; "Add image" stores a row at once, "Manage" opens the order's images.
class StoredOrderImagesCard : public OrderImagesCard {
    Q_OBJECT
public:
    StoredOrderImagesCard(ProviderScope& scope, const Order& order, QWidget* parent);

private:
    QCoro::Task<> addPickedOrderImage();

    ProviderScope& scope_;
    Order order_;
    LiveQueryModel<ImageMeta>* model_;
};
