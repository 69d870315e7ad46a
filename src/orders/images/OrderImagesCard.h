#pragma once

#include "orders/images/PendingOrderImage.h"
#include "ui/theme/Card.h"

#include <QCoroTask>

#include <functional>

class ImageStrip;
class ImageStripDelegate;
class QLabel;
class QStackedWidget;

// What the order editor's images cards share: the heading, and a strip of picture tiles that gives
// way to a text while there is nothing to show. They keep the card's object name: the theme draws
// cards by it.
class OrderImagesCard : public Card {
    Q_OBJECT
public:
    OrderImagesCard(ImageStripDelegate* delegate, const QString& emptyText, QWidget* parent);

protected:
    ImageStrip* strip() const { return strip_; }
    // Shows the strip when it has tiles, the text otherwise.
    void showStripOrText();
    // The road of a new picture (source, pick, stored copy, details) ending in `keep`. Whatever fails
    // on the way, keep included, ends the flow with one message; a copy already made stays.
    QCoro::Task<> addPicture(std::function<void(const PendingOrderImage&)> keep);

private:
    QStackedWidget* area_;
    QLabel* emptyText_;
    ImageStrip* strip_;
};
