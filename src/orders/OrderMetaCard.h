#pragma once

#include "ui/theme/Card.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

// The first card of the order editor: the customer, the three dates and the order status.
class OrderMetaCard : public Card {
    Q_OBJECT
public:
    // pickable: the page was opened without a customer, so the tile offers the customer picker.
    OrderMetaCard(bool pickable, const QString& status, QWidget* parent);

    void setCustomerName(const QString& name);
    void setDueDateError(const QString& message);

    QLineEdit* datePlaced() const { return datePlaced_; }
    QLineEdit* dueDate() const { return dueDate_; }
    QLineEdit* fittingDate() const { return fittingDate_; }

signals:
    void customerPickRequested();
    void datePickRequested(QLineEdit* field);
    // The stored (canonical) text of the chosen status.
    void statusChosen(const QString& status);

private:
    QLineEdit* dateField(const QString& objectName);

    QLabel* customerName_;
    QLineEdit* datePlaced_;
    QLineEdit* dueDate_;
    QLineEdit* fittingDate_;
    QLabel* dueDateError_;
};
