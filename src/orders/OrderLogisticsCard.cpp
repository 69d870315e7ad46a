#include "orders/OrderLogisticsCard.h"

#include "orders/OrderFields.h"
#include "ui/l10n/AppLocalizations.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>

OrderLogisticsCard::OrderLogisticsCard(const QString& deliveryMethod, const QString& urgency, QWidget* parent)
    : Card(parent) {
    addHeading(pickText(parent, QStringLiteral("Logistics"), QStringLiteral("Logistik")));
    QVBoxLayout* layout = column();

    auto* method = makeChoiceBox(QStringLiteral("orderDeliveryMethod"),
                                 {{QStringLiteral("Pickup"), pickText(parent, QStringLiteral("Pickup"),
                                                                      QStringLiteral("Ambil sendiri"))},
                                  {QStringLiteral("Delivery"),
                                   pickText(parent, QStringLiteral("Delivery"), QStringLiteral("Hantar"))}},
                                 deliveryMethod, this);
    connect(method, &QComboBox::activated, this,
            [this, method](int index) { emit deliveryMethodChosen(method->itemData(index).toString()); });
    layout->addLayout(labelled(
        pickText(parent, QStringLiteral("Delivery method"), QStringLiteral("Kaedah serahan")), method));

    // Made below the method, where it stands: the keyboard's order is the order of making.
    deliveryAddress_ = new QLineEdit(this);
    deliveryAddress_->setObjectName(QStringLiteral("orderDeliveryAddress"));
    layout->addLayout(labelled(pickText(parent, QStringLiteral("Delivery address (if applicable)"),
                                        QStringLiteral("Alamat serahan (jika ada)")),
                               deliveryAddress_));

    auto* urgencyBox = makeChoiceBox(
        QStringLiteral("orderUrgency"),
        {{QStringLiteral("Normal"), pickText(parent, QStringLiteral("Normal"), QStringLiteral("Biasa"))},
         {QStringLiteral("Rush"), pickText(parent, QStringLiteral("Rush"), QStringLiteral("Segera"))}},
        urgency, this);
    connect(urgencyBox, &QComboBox::activated, this,
            [this, urgencyBox](int index) { emit urgencyChosen(urgencyBox->itemData(index).toString()); });
    layout->addLayout(labelled(
        pickText(parent, QStringLiteral("Urgency"), QStringLiteral("Keutamaan / urgent")), urgencyBox));
}
