#pragma once

#include "ui/navigation/BottomDockTab.h"

#include <QWidget>

#include <functional>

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
    QRect barRect() const;

    QWidget* bar_;
    QToolButton* addButton_;
};
