/*
 * Switches a card between a text and a picture strip, and runs the adding of a picture with its
 * failures turned into messages. Nothing here listens to the model, so a subclass must call
 * showStripOrText after setting it and after each change in its row count.
 */
#include "orders/images/OrderImagesCard.h"

#include "orders/images/ImagePicking.h"
#include "orders/images/ImageStrip.h"
#include "orders/images/ImageStripDelegate.h"
#include "orders/images/ThumbnailPainting.h"
#include "platform/core/StorageError.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/l10n/StorageFailureText.h"
#include "ui/widgets/SnackbarHost.h"

#include <QLabel>
#include <QPointer>
#include <QStackedWidget>

OrderImagesCard::OrderImagesCard(ImageStripDelegate* delegate, const QString& emptyText, QWidget* parent)
    : Card(parent) {
    addHeading(pickText(parent, QStringLiteral("Images"), QStringLiteral("Imej")));
    area_ = new QStackedWidget(this);
    emptyText_ = new QLabel(emptyText, area_);
    emptyText_->setObjectName(QStringLiteral("orderImagesEmptyText"));
    emptyText_->setWordWrap(true);
    area_->addWidget(emptyText_);
    // A view does not own its delegate, so the card takes it over here.
    delegate->setParent(this);
    strip_ = new ImageStrip(delegate, area_);
    strip_->setObjectName(QStringLiteral("orderImageStrip"));
    repaintOnThumbnails(strip_);
    area_->addWidget(strip_);
    addWidget(area_);
    showStripOrText();
}

void OrderImagesCard::showStripOrText() {
    // The strip has no model during construction, so the first call shows the text.
    const bool hasTiles = strip_->model() && strip_->model()->rowCount() > 0;
    area_->setCurrentWidget(hasTiles ? static_cast<QWidget*>(strip_) : emptyText_);
    // A stacked widget asks for the space of its largest page; fixing the height to the visible
    // one keeps the short text from leaving a gap as high as the strip.
    area_->setFixedHeight(hasTiles ? strip_->height() : emptyText_->sizeHint().height());
}

QCoro::Task<> OrderImagesCard::addPicture(std::function<void(const PendingOrderImage&)> keep) {
    // The card can be destroyed during the wait. The check guards keep and both messages, which
    // all need a living card.
    QPointer<OrderImagesCard> self(this);
    try {
        const std::optional<PendingOrderImage> picked = co_await pickOrderImage(this);
        if (picked && self) {
            keep(*picked);
        }
    } catch (const StorageError& error) {
        if (self) {
            showSnackbar(this, storageFailureText(error, isMalay(this)));
        }
    } catch (...) {
        if (self) {
            showSnackbar(this, QStringLiteral("Failed to add image. Please try again."));
        }
    }
}
