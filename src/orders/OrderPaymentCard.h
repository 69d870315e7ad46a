#pragma once

#include "ui/theme/Card.h"

class QLineEdit;

// The order editor's payment card: grand total, money received, balance, payment status and method.
class OrderPaymentCard : public Card {
    Q_OBJECT
public:
    OrderPaymentCard(const QString& paymentStatus, const QString& paymentMethod, QWidget* parent);

    QLineEdit* deposit() const { return deposit_; }
    void showAmounts(double grandTotal, double balance);

signals:
    void paymentStatusChosen(const QString& stored);
    void paymentMethodChosen(const QString& stored);

private:
    QLineEdit* grandTotal_;
    QLineEdit* deposit_;
    QLineEdit* balance_;
};
