#pragma once

#include <QFrame>

// A tile of a customer list or card: a click on it asks to open what it shows; its context menu (right
// click or the menu key, the desktop's long press) asks for its actions at that point of the screen.
class ClickableTile : public QFrame {
    Q_OBJECT
public:
    explicit ClickableTile(QWidget* parent) : QFrame(parent) {}

signals:
    void openRequested();
    void actionsRequested(const QPoint& globalPos);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};
