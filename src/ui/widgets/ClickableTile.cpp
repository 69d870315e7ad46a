/*
 * Turns mouse and menu events into signals and leaves the acting on them to whoever is connected.
 */
#include "ui/widgets/ClickableTile.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

void ClickableTile::mouseReleaseEvent(QMouseEvent* event) {
    // Dragging off the tile before letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit openRequested();
    }
    QFrame::mouseReleaseEvent(event);
}

void ClickableTile::contextMenuEvent(QContextMenuEvent* event) {
    // An accepted event is not passed on to the parent widget.
    event->accept();
    emit actionsRequested(event->globalPos());
}
