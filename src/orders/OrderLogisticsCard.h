#pragma once

#include "ui/theme/Card.h"

class QLineEdit;

// The order editor's logistics card: delivery method, delivery address and urgency. The choices
// store fixed English words whatever the language.
class OrderLogisticsCard : public Card {
    Q_OBJECT
public:
    OrderLogisticsCard(const QString& deliveryMethod, const QString& urgency, QWidget* parent);

    QLineEdit* deliveryAddress() const { return deliveryAddress_; }

signals:
    void deliveryMethodChosen(const QString& stored);
    void urgencyChosen(const QString& stored);

private:
    QLineEdit* deliveryAddress_;
};
