/*
 * Sets up a single-row list view that scrolls sideways, and turns a click or the Enter key into
 * one signal carrying the row number. Other keys and sideways wheel movement go on to the base
 * class.
 */
#include "orders/images/ImageStrip.h"

#include "orders/images/ImageStripDelegate.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>

ImageStrip::ImageStrip(ImageStripDelegate* delegate, QWidget* parent) : QListView(parent) {
    setItemDelegate(delegate);
    setFlow(QListView::LeftToRight);
    setWrapping(false);
    // Lets the view measure one item and use that size for the rest, which holds because the
    // delegate's size hint is constant.
    setUniformItemSizes(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameShape(QFrame::NoFrame);
    // Without selection the view still tracks a current index, and that is what the Enter key
    // works on.
    setSelectionMode(QAbstractItemView::NoSelection);
    setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    // Room for the scroll bar is kept even while it is hidden, so its appearance does not cut into
    // the tiles.
    setFixedHeight(ImageStripDelegate::tileSide + horizontalScrollBar()->sizeHint().height());
    connect(this, &QListView::clicked, this, [this](const QModelIndex& index) { emit tileOpened(index.row()); });
}

void ImageStrip::wheelEvent(QWheelEvent* event) {
    // Only a sideways wheel scrolls the strip; the page scrolls on past it otherwise.
    if (event->angleDelta().x() == 0) {
        event->ignore();
        return;
    }
    QListView::wheelEvent(event);
}

void ImageStrip::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
        emit tileOpened(currentIndex().row());
        return;
    }
    QListView::keyPressEvent(event);
}
