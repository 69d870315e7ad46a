#pragma once

#include "orders/images/OrderImagesCard.h"
#include "orders/images/PendingOrderImage.h"

#include <QCoroTask>

#include <vector>

class QPushButton;
class QStringListModel;

// The images card of an order not saved yet: the pictures picked so far, kept here until the order
// is saved with them. A tile's close button takes it off (its stored copy stays in the images
// folder); a click elsewhere on it edits its type and notes.
class NewOrderImagesCard : public OrderImagesCard {
    Q_OBJECT
public:
    explicit NewOrderImagesCard(QWidget* parent);

    const std::vector<PendingOrderImage>& pendingImages() const { return pending_; }
    void clearPendingImages();

signals:
    // A picture was added, edited or taken off.
    void edited();

private:
    QCoro::Task<> addPendingOrderImage();
    QCoro::Task<> editPendingImageDetails(int position);
    void removePendingImage(int position);
    void showPending();

    std::vector<PendingOrderImage> pending_;
    QStringListModel* model_;
    QPushButton* add_;
};
