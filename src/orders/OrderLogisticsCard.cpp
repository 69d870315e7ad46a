#include "orders/OrderLogisticsCard.h"

#include "app/l10n/AppLocalizations.h"
#include "orders/OrderFields.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>

OrderLogisticsCard::OrderLogisticsCard(const QString& deliveryMethod, const QString& urgency, QWidget* parent)
    : QFrame(parent), deliveryAddress_(new QLineEdit(this)) {
    QVBoxLayout* layout = nullptr;
    QFrame* card = makeOrderCard(QStringLiteral("logistics"),
                                 pickText(parent, QStringLiteral("Logistics"), QStringLiteral("Logistik")),
                                 this, &layout);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);

    auto* method = makeChoiceBox(QStringLiteral("orderDeliveryMethod"),
                                 {{QStringLiteral("Pickup"), pickText(parent, QStringLiteral("Pickup"),
                                                                      QStringLiteral("Ambil sendiri"))},
                                  {QStringLiteral("Delivery"),
                                   pickText(parent, QStringLiteral("Delivery"), QStringLiteral("Hantar"))}},
                                 deliveryMethod, card);
    connect(method, &QComboBox::activated, this,
            [this, method](int index) { emit deliveryMethodChosen(method->itemData(index).toString()); });
    layout->addWidget(labelled(
        pickText(parent, QStringLiteral("Delivery method"), QStringLiteral("Kaedah serahan")), method, card));

    deliveryAddress_->setObjectName(QStringLiteral("orderDeliveryAddress"));
    layout->addWidget(labelled(pickText(parent, QStringLiteral("Delivery address (if applicable)"),
                                        QStringLiteral("Alamat serahan (jika ada)")),
                               deliveryAddress_, card));

    auto* urgencyBox = makeChoiceBox(
        QStringLiteral("orderUrgency"),
        {{QStringLiteral("Normal"), pickText(parent, QStringLiteral("Normal"), QStringLiteral("Biasa"))},
         {QStringLiteral("Rush"), pickText(parent, QStringLiteral("Rush"), QStringLiteral("Segera"))}},
        urgency, card);
    connect(urgencyBox, &QComboBox::activated, this,
            [this, urgencyBox](int index) { emit urgencyChosen(urgencyBox->itemData(index).toString()); });
    layout->addWidget(labelled(
        pickText(parent, QStringLiteral("Urgency"), QStringLiteral("Keutamaan / urgent")), urgencyBox, card));
}
