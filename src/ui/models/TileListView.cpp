/*
 * Turns mouse and keyboard input on a list of tiles into requests to open a tile, press one of its
 * buttons or show its actions. The delegate knows where the buttons are and holds the pointer
 * position and the keyboard's choice; the view sets these and then repaints, since the delegate
 * does not. A click is decided on release, against the tile and button noted at the press, while
 * keys act on the current tile at once.
 */
#include "ui/models/TileListView.h"

#include "ui/models/TileDelegate.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>

#include <algorithm>

TileListView::TileListView(TileDelegate* delegate, QWidget* parent) : QListView(parent), delegate_(delegate) {
    // setItemDelegate does not take ownership, so the view becomes the parent and deletes the
    // delegate with itself.
    delegate->setParent(this);
    setItemDelegate(delegate);
    // Lets the view measure one tile and use its size for all, so a delegate whose tiles differ in
    // height needs this turned off.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    // Without tracking, move events come only while a mouse button is held, and buttons would not
    // light up under a pointer that merely passes over.
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
}

QRect TileListView::buttonRect(const QModelIndex& index, const QString& name) const {
    return delegate_->buttonRect(visualRect(index), index, name);
}

std::optional<TileDelegate::Button> TileListView::buttonUnder(const QPoint& point) const {
    const QModelIndex index = indexAt(point);
    return index.isValid() ? delegate_->buttonAt(visualRect(index), index, point) : std::nullopt;
}

QString TileListView::buttonAt(const QPoint& point) const {
    const auto button = buttonUnder(point);
    // An empty name stands for the tile itself, which the release handler relies on, so a real
    // button must not have an empty name.
    return button ? button->name : QString();
}

void TileListView::pointTo(std::optional<QPoint> pointer) {
    delegate_->setPointer(pointer);
    viewport()->update();
}

void TileListView::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    pressedIndex_ = indexAt(point);
    pressedButton_ = event->button() == Qt::LeftButton ? buttonAt(point) : QString();
    QListView::mousePressEvent(event);
}

void TileListView::mouseReleaseEvent(QMouseEvent* event) {
    QListView::mouseReleaseEvent(event);
    const QPoint point = event->position().toPoint();
    const QModelIndex index = indexAt(point);
    // Both are cleared before the checks below can return, so a later release cannot be matched
    // with this press.
    const QPersistentModelIndex pressed = std::exchange(pressedIndex_, {});
    const QString pressedButton = std::exchange(pressedButton_, {});
    // Only a press and release on the same tile, and the same button, count.
    if (event->button() != Qt::LeftButton || !index.isValid() || index != pressed) {
        return;
    }
    // Sliding off a button before letting go cancels the press, and so does pressing the tile's
    // content and releasing on a button.
    if (buttonAt(point) != pressedButton) {
        return;
    }
    if (pressedButton.isEmpty()) {
        emit openRequested(index);
    } else {
        emit buttonPressed(index, pressedButton);
    }
}

void TileListView::mouseMoveEvent(QMouseEvent* event) {
    QListView::mouseMoveEvent(event);
    pointTo(event->position().toPoint());
}

void TileListView::leaveEvent(QEvent* event) {
    QListView::leaveEvent(event);
    pointTo(std::nullopt);
}

void TileListView::keyPressEvent(QKeyEvent* event) {
    const QModelIndex current = currentIndex();
    if (!current.isValid()) {
        QListView::keyPressEvent(event);
        return;
    }
    // The tile may have fewer buttons now than when the choice was made.
    const std::vector<TileDelegate::Button> buttons = delegate_->buttonsOf(current);
    const int chosen = delegate_->chosenButton();
    // The choice is -1 when the tile itself is chosen, and may lie past the end if buttons have
    // gone; both count as no button.
    const bool buttonChosen = chosen >= 0 && chosen < int(buttons.size());
    switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Left:
            chooseButton(event->key() == Qt::Key_Right ? 1 : -1);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (buttonChosen) {
                emit buttonPressed(current, buttons[std::size_t(chosen)].name);
            } else if (event->key() != Qt::Key_Space) {
                emit openRequested(current);
            }
            return;
        default:
            QListView::keyPressEvent(event);
    }
}

void TileListView::chooseButton(int step) {
    const int count = int(delegate_->buttonsOf(currentIndex()).size());
    // With two buttons the choice moves through -1, 0 and 1 and stops at either end. A choice left
    // over from a longer row is pulled back into range, and without buttons only -1 remains.
    delegate_->setChosenButton(std::clamp(delegate_->chosenButton() + step, -1, count - 1));
    viewport()->update();
}

void TileListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QListView::currentChanged(current, previous);
    // A choice belongs to the tile it was made on.
    delegate_->setChosenButton(-1);
    viewport()->update();
}

void TileListView::contextMenuEvent(QContextMenuEvent* event) {
    // A request from the keyboard concerns the current tile, wherever the pointer happens to be,
    // and places the menu at that tile's centre.
    const bool byKeyboard = event->reason() == QContextMenuEvent::Keyboard;
    const QModelIndex index = byKeyboard ? currentIndex() : indexAt(event->pos());
    if (!index.isValid()) {
        return;
    }
    event->accept();
    const QPoint at = byKeyboard ? viewport()->mapToGlobal(visualRect(index).center()) : event->globalPos();
    emit actionsRequested(index, at);
}

bool TileListView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (const auto button = buttonUnder(help->pos())) {
            // The tile's rectangle keeps the tip up until the pointer leaves the tile.
            QToolTip::showText(help->globalPos(), button->toolTip, viewport(),
                               visualRect(indexAt(help->pos())));
        } else {
            QToolTip::hideText();
        }
        // Handled here even when no button is hit, so QListView does not go on to show a tip of
        // its own.
        return true;
    }
    return QListView::viewportEvent(event);
}
