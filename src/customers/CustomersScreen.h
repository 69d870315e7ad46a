#pragma once

#include "customers/CustomerCounts.h"
#include "data/tables/CustomersTable.h"
#include "ui/models/LiveQueryModel.h"

#include <QWidget>

class ProviderScope;
class CustomerTileDelegate;
class LoadingNote;
class QFrame;
class QLabel;
class QLineEdit;
class TileListView;

// "/customers": every customer with a live search, the number of profiles and active orders of each,
// and the customer's actions. The list follows the customers, profiles and orders tables; a write
// repaints only the customers it changed.
class CustomersScreen : public QWidget {
    Q_OBJECT
public:
    CustomersScreen(ProviderScope& scope, QWidget* parent);

    // How far the read of one of the tile's numbers got.
    struct CountsRead {
        bool delivered = false;
        bool failed = false;
    };

    // The list's model and delegate, for tests.
    const LiveQueryModel<Customer>& customers() const { return *customers_; }
    const CustomerTileDelegate& tileDelegate() const { return *delegate_; }

private:
    void watchCounts();
    // Paints again the customers whose numbers changed.
    void showCounts(const QSet<std::int64_t>& changedCustomers);
    QWidget* buildContent();
    void applySearch(const QString& trimmedQuery);
    void showState();
    void pressButton(const Customer& customer, const QString& button);
    void openCustomer(const Customer& customer);
    // The context menu at that point of the screen.
    void showCustomerActions(const Customer& customer, QPoint at);

    ProviderScope& scope_;
    LiveQueryModel<Customer>* customers_ = nullptr;
    CustomerCounts counts_;
    QString trimmedQuery_;
    CountsRead profilesRead_;
    CountsRead ordersRead_;

    QLineEdit* search_ = nullptr;
    QWidget* searchArea_ = nullptr;
    QFrame* searchDivider_ = nullptr;
    QLabel* hint_ = nullptr;
    QLabel* emptyText_ = nullptr;
    QLabel* noMatchText_ = nullptr;
    QLabel* readFailure_ = nullptr;
    LoadingNote* loading_ = nullptr;
    CustomerTileDelegate* delegate_ = nullptr;
    TileListView* list_ = nullptr;
};
