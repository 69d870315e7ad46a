#pragma once

#include "data/tables/CustomersTable.h"

#include <QCoroTask>
#include <QDialog>

#include <optional>
#include <vector>

class ProviderScope;
class QLabel;
class QLineEdit;
class QListWidget;

// The order editor's customer picker: a titled dialog with a search field over the live list of every
// customer, one row each, and Cancel. Typing goes to the search; the first match is highlighted, Enter
// chooses the highlighted one and Down moves into the list.
class OrderCustomerPicker : public QDialog {
    Q_OBJECT
public:
    OrderCustomerPicker(ProviderScope& scope, bool malay, QWidget* parent);

    // Opens the picker over the host's window; the chosen customer, none when it was closed otherwise.
    static QCoro::Task<std::optional<Customer>> choose(ProviderScope& scope, QWidget* host);

    const std::optional<Customer>& chosen() const { return chosen_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showMatches();
    void chooseRow(int row);

    std::vector<Customer> customers_;  // empty until the first delivery
    std::vector<Customer> shown_;
    QString trimmedQuery_;
    QLineEdit* search_;
    QListWidget* list_;
    QLabel* noMatch_;
    QLabel* readFailure_;
    bool readFailed_ = false;
    std::optional<Customer> chosen_;
};
