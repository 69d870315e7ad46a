#pragma once

#include "ui/models/TileDelegate.h"

#include <QListView>
#include <QPersistentModelIndex>
#include <QString>

#include <optional>

// A list of tiles painted by a TileDelegate, with the manners of a desktop list: the tile under the
// pointer is highlighted; a click on a tile or Enter on the current one asks to open it; a click on
// one of its buttons presses that button; Right and Left choose among the current tile's buttons, and
// Enter or Space presses the chosen one; the context menu (right click, at the pointer, or the menu key,
// for the current tile) asks for its actions; the arrow, page and Home/End keys move through the tiles. Tiles have one height, so only the visible ones cost anything, whatever the list's length.
class TileListView : public QListView {
    Q_OBJECT
public:
    TileListView(TileDelegate* delegate, QWidget* parent);

    // Keeps room below the tiles, so the last one stays clear of what floats over the list's end.
    void setBottomRoom(int pixels) { setViewportMargins(0, 0, 0, pixels); }
    // Where the tile's button of that name is, in viewport coordinates; null when it has none.
    QRect buttonRect(const QModelIndex& index, const QString& name) const;

signals:
    void openRequested(const QModelIndex& index);
    void buttonPressed(const QModelIndex& index, const QString& name);
    // globalPos: where a menu for the tile belongs.
    void actionsRequested(const QModelIndex& index, const QPoint& globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    std::optional<TileDelegate::Button> buttonUnder(const QPoint& point) const;
    // The name of the button under the point (viewport coordinates), empty when none.
    QString buttonAt(const QPoint& point) const;
    void pointTo(std::optional<QPoint> pointer);
    // Moves the keyboard's choice among the current tile's buttons by step; before the first is the tile.
    void chooseButton(int step);

    TileDelegate* delegate_;
    QPersistentModelIndex pressedIndex_;
    QString pressedButton_;
};
