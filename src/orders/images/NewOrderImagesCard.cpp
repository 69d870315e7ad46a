/*
 * Keeps a list of picked pictures in memory and mirrors it into a string list model that gives the
 * strip its rows. The vector is the source: tiles look up their content there by row, so model
 * rows and vector positions must stay equal. Adding, editing, removing and clearing each change
 * the vector first and then refresh the model, the button text and the visible area.
 */
#include "orders/images/NewOrderImagesCard.h"

#include "orders/images/ImageDetailsDialog.h"
#include "orders/images/ImageStrip.h"
#include "orders/images/ImageStripDelegate.h"
#include "platform/TaskRunner.h"
#include "ui/l10n/AppLocalizations.h"

#include <QPointer>
#include <QPushButton>
#include <QStringListModel>

// The callback refers to a member that does not exist yet while the base class is being built.
// This works because it runs when a tile is painted, and the strip has no model, hence no tiles,
// until the body below sets one.
NewOrderImagesCard::NewOrderImagesCard(QWidget* parent)
    : OrderImagesCard(new ImageStripDelegate([this](int row) {
                          const PendingOrderImage& image = pending_[std::size_t(row)];
                          return ImageStripTile{image.path, image.type};
                      },
                                             true, nullptr),
                      pickText(parent, QStringLiteral("No images added yet for this order."),
                               QStringLiteral("Belum ada imej untuk tempahan ini.")),
                      parent),
      model_(new QStringListModel(this)) {
    strip()->setModel(model_);
    auto* delegate = static_cast<ImageStripDelegate*>(strip()->itemDelegate());
    connect(delegate, &ImageStripDelegate::removeRequested, this, &NewOrderImagesCard::removePendingImage);
    connect(strip(), &ImageStrip::tileOpened, this, [this](int row) { startTask(editPendingImageDetails(row)); });
    add_ = new QPushButton(this);
    add_->setObjectName(QStringLiteral("addPendingImage"));
    connect(add_, &QPushButton::clicked, this, [this] { startTask(addPendingOrderImage()); });
    addWidget(add_, Qt::AlignLeft);
    showPending();
}

void NewOrderImagesCard::clearPendingImages() {
    pending_.clear();
    showPending();
}

void NewOrderImagesCard::showPending() {
    QStringList paths;
    for (const PendingOrderImage& image : pending_) {
        paths.append(image.path);
    }
    // Setting the list resets the model, so tiles are redrawn even when just a type changed and
    // the paths did not. It must come before showStripOrText, which reads the row count.
    model_->setStringList(paths);
    add_->setText(pending_.empty() ? pickText(this, QStringLiteral("Add image"), QStringLiteral("Tambah imej"))
                                   : pickText(this, QStringLiteral("Add another image"),
                                              QStringLiteral("Tambah imej lagi")));
    showStripOrText();
}

QCoro::Task<> NewOrderImagesCard::addPendingOrderImage() {
    // The base class calls this only while the card is alive, so capturing the plain this pointer
    // is enough.
    return addPicture([this](const PendingOrderImage& picked) {
        pending_.push_back(picked);
        showPending();
        emit edited();
    });
}

QCoro::Task<> NewOrderImagesCard::editPendingImageDetails(int position) {
    QPointer<NewOrderImagesCard> self(this);
    // A copy, because the list can change while the dialog is open and a reference into the vector
    // could then dangle.
    const PendingOrderImage entry = pending_.at(std::size_t(position));
    const std::optional<PendingOrderImage> answer = co_await ImageDetailsDialog::ask(this, entry.path, entry);
    // The card may be gone or the list shorter by now. The test of self must come before the one
    // of pending_, which is a member; an answer for position 2 is dropped if just two pictures
    // remain.
    if (!answer || !self || std::size_t(position) >= pending_.size()) {
        co_return;
    }
    pending_[std::size_t(position)] = *answer;
    showPending();
    emit edited();
}

void NewOrderImagesCard::removePendingImage(int position) {
    // The position must be that of an existing picture; erasing moves the later ones down by one,
    // and the refresh gives the tiles their new rows.
    pending_.erase(pending_.begin() + position);
    showPending();
    emit edited();
}
