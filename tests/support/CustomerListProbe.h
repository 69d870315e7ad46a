#pragma once

#include "customers/CustomerTileDelegate.h"
#include "customers/CustomersScreen.h"
#include "support/TestApp.h"
#include "ui/models/TileListView.h"

#include <QContextMenuEvent>
#include <QTest>

// The customer list as the user meets it: the customers shown, in order, each one's subtitle and
// buttons, and the clicks and context-menu requests a user makes on a tile.
class CustomerListProbe {
public:
    explicit CustomerListProbe(TestApp& app) : app_(app) {}

    // Empty while the list is not shown.
    QStringList names() const {
        QStringList shown;
        const TileListView* view = list();
        for (int row = 0; view && view->isVisible() && row < view->model()->rowCount(); ++row) {
            shown << view->model()->index(row, 0).data().toString();
        }
        return shown;
    }
    bool waitForTile(const QString& name, int timeoutMs = 5000) const {
        return TestApp::waitUntil([&] { return names().contains(name); }, timeoutMs);
    }
    QString subtitleOf(const QString& name) const {
        const QModelIndex index = indexOf(name);
        return index.isValid() ? screen()->tileDelegate().subtitleOf(index) : QString();
    }
    bool hasButton(const QString& name, const QString& button) const {
        const QModelIndex index = indexOf(name);
        return index.isValid() && !list()->buttonRect(index, button).isNull();
    }
    // A click in the middle of the tile's button.
    bool pressButton(const QString& name, const QString& button) const {
        const QModelIndex index = indexOf(name);
        const QRect rect = index.isValid() ? list()->buttonRect(index, button) : QRect();
        return !rect.isNull() && clickAt(rect.center());
    }
    // A click on the tile's texts.
    bool click(const QString& name) const {
        const QModelIndex index = indexOf(name);
        return index.isValid() && clickAt(list()->visualRect(index).topLeft() + QPoint(20, 10));
    }
    // The desktop's long press: the context menu asked for at the tile.
    bool longPress(const QString& name) const {
        const QModelIndex index = indexOf(name);
        if (!index.isValid()) {
            return false;
        }
        QWidget* viewport = list()->viewport();
        const QPoint at = list()->visualRect(index).topLeft() + QPoint(5, 5);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QCoreApplication::sendEvent(viewport, &event);
        return true;
    }

    CustomersScreen* screen() const { return app_.find<CustomersScreen>(QStringLiteral("customersScreen")); }
    TileListView* list() const { return app_.find<TileListView>(QStringLiteral("customerList")); }

private:
    QModelIndex indexOf(const QString& name) const {
        const qsizetype row = names().indexOf(name);
        return row < 0 ? QModelIndex() : list()->model()->index(int(row), 0);
    }
    bool clickAt(const QPoint& point) const {
        list()->scrollTo(list()->indexAt(point));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, point);
        return true;
    }

    TestApp& app_;
};
