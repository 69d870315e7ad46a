#pragma once

#include "ui/navigation/BottomDockTab.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <functional>

class QPainter;
class QToolButton;

// The floating dock at the bottom of the main list screens: three tabs and the add button. It
// navigates nowhere itself; the host passes what each control does.
class BottomDock : public QWidget {
    Q_OBJECT
public:
    struct Callbacks {
        std::function<void()> onAdd;
        std::function<void()> onCustomers;
        std::function<void()> onDashboard;
        std::function<void()> onOrders;
    };

    BottomDock(BottomDockTab tab, Callbacks callbacks, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // All the bar's drawing depends on: when any of it changes, the bar is drawn again.
    struct Look {
        QSize size;
        qreal pixelRatio = 0;
        bool landscape = false;
        QColor surface;
        QColor outline;

        bool operator==(const Look&) const = default;
    };

    QRect barRect() const;
    Look currentLook() const;
    void drawBar(QPainter& painter, const Look& look) const;

    QWidget* bar_;
    QToolButton* addButton_;
    // The bar and its soft shadow, drawn once for the look it was drawn for: its many translucent
    // outlines cost more than a page's worth of other painting, and the dock is painted with every
    // page under it.
    QPixmap drawn_;
    Look drawnLook_;
};
