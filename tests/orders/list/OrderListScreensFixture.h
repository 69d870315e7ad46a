#pragma once

#include "../OrderEditorFixture.h"
#include "data/OrdersRepository.h"
#include "data/RepositoryProviders.h"
#include "orders/list/CardLinesDelegate.h"
#include "orders/list/OrderCardListView.h"
#include "support/FakeClock.h"

#include <QAbstractButton>
#include <QTest>

#include <functional>
#include <random>
#include <string>

// The program in English on a fresh database with today 15 March 2024, and helpers that read and use
// the order cards of the page shown.
class OrderListScreensFixture : public OrderEditorFixture {
protected:
    static QDate today() { return QDate(2024, 3, 15); }
    // Noon of the day that many days from today.
    static QDateTime day(int fromToday) { return QDateTime(today().addDays(fromToday), QTime(12, 0)); }

    OrderCardListView* cards() {
        QWidget* page = app.router().currentPage();
        return page ? page->findChild<OrderCardListView*>(QStringLiteral("orderCards")) : nullptr;
    }

    std::vector<std::int64_t> shownIds() {
        std::vector<std::int64_t> ids;
        if (OrderCardListView* list = cards()) {
            for (int row = 0; row < list->model()->rowCount(); ++row) {
                ids.push_back(list->orderAt(list->model()->index(row, 0)).id);
            }
        }
        return ids;
    }

    bool waitForIds(const std::vector<std::int64_t>& expected) {
        return TestApp::waitUntil([&] { return shownIds() == expected; });
    }

    // The lines of the card of that order, as painted.
    QStringList cardLines(std::int64_t orderId) {
        OrderCardListView* list = cards();
        for (int row = 0; list && row < list->model()->rowCount(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            if (list->orderAt(index).id == orderId) {
                QStringList texts;
                for (const CardLine& line :
                     static_cast<CardLinesDelegate*>(list->itemDelegate())->cardOf(index).lines) {
                    texts << line.text;
                }
                return texts;
            }
        }
        return {};
    }

    QModelIndex indexOf(std::int64_t orderId) {
        OrderCardListView* list = cards();
        for (int row = 0; list && row < list->model()->rowCount(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            if (list->orderAt(index).id == orderId) {
                return index;
            }
        }
        return {};
    }

    void clickCard(std::int64_t orderId) {
        OrderCardListView* list = cards();
        const QModelIndex index = indexOf(orderId);
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    }

    void rightClickCard(std::int64_t orderId) {
        OrderCardListView* list = cards();
        const QPoint at = list->visualRect(indexOf(orderId)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(list->viewport(), &event);
    }

    void click(const QString& objectName) {
        auto* button = waitFor<QAbstractButton>(objectName);
        ASSERT_NE(button, nullptr) << objectName.toStdString();
        button->click();
    }

    // Presses the button of the order's card.
    void pressTileButton(std::int64_t orderId, const QString& button) {
        OrderCardListView* list = cards();
        const QPoint at = list->buttonRect(indexOf(orderId), button).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    }

    // The customer's orders page, reached through "View all" on their detail page.
    bool openDetailOrders(std::int64_t customerId, const QString& name) {
        if (!openDetail(customerId, name)) {
            return false;
        }
        click(QStringLiteral("ordersViewAll"));
        return TestApp::waitUntil([&] {
            QWidget* page = app.router().currentPage();
            return page && page->objectName() == QStringLiteral("customerOrdersScreen") && page->isVisible();
        });
    }

    // Chooses "Delete" on the card's context action and confirms.
    void deleteByContextAction(std::int64_t orderId) {
        rightClickCard(orderId);
        ASSERT_TRUE(chooseMenuEntry(QStringLiteral("orderActionDelete")));
        auto* dialog = waitFor<QDialog>(QStringLiteral("confirmationDialog"));
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QAbstractButton*>(QStringLiteral("confirmAccept"))->click();
    }

    // A number from 0 to n - 1, the same run after run.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    QString anyStatus() {
        static const QString statuses[] = {QStringLiteral("not started"), QStringLiteral("cutting"),
                                           QStringLiteral("ready"), QStringLiteral("picked up"),
                                           QStringLiteral("cancelled")};
        return statuses[below(5)];
    }

    // Adds an order of the customer's profile, or rewrites or deletes a stored one, as the editor and a
    // card's deletion do, due when `due` says; says which, for a failing step's trace.
    std::string saveAnyOrder(std::int64_t customerId, std::int64_t profileId, const std::function<QDateTime()>& due) {
        OrdersRepository& orders = app.scope().read(ordersRepositoryProvider);
        const std::vector<OrderSummary> stored = db().select<OrderSummary>(QStringLiteral("SELECT * FROM orders;"));
        const std::int64_t id = stored.empty() ? 0 : stored[std::size_t(below(int(stored.size())))].id;
        const OrderItemInput item{.description = QStringLiteral("Kurta"), .lineTotal = 10};
        switch (stored.empty() ? 0 : below(3)) {
            case 0:
                orders.createOrderWithItems({.customerId = customerId, .profileId = profileId,
                                             .garmentType = QStringLiteral("Kebaya"), .dueDate = due(),
                                             .status = anyStatus()},
                                            {item});
                return "new";
            case 1:
                orders.updateOrderWithItems(id, {.dueDate = due(), .status = anyStatus()}, {item});
                return "rewritten";
            default:
                orders.deleteOrder(id);
                return "deleted";
        }
    }

    FakeClock clock;
    std::mt19937 random;
};
