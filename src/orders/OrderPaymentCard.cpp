#include "orders/OrderPaymentCard.h"

#include "orders/OrderFields.h"
#include "ui/l10n/AppLocalizations.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

QLineEdit* readOnlyField(const QString& objectName, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(objectName);
    field->setReadOnly(true);
    return field;
}

}  // namespace

OrderPaymentCard::OrderPaymentCard(const QString& paymentStatus, const QString& paymentMethod,
                                   QWidget* parent)
    : Card(parent) {
    // The heading reads the same in both languages.
    addHeading(QStringLiteral("Jumlah harga dan pembayaran"));
    QVBoxLayout* layout = column();

    grandTotal_ = readOnlyField(QStringLiteral("orderGrandTotal"), this);
    layout->addLayout(labelled(QStringLiteral("Grand total (RM)"), grandTotal_));
    deposit_ = new QLineEdit(this);
    deposit_->setObjectName(QStringLiteral("orderDeposit"));
    layout->addLayout(labelled(
        pickText(parent, QStringLiteral("Money received"), QStringLiteral("Bayaran diterima")), deposit_));
    balance_ = readOnlyField(QStringLiteral("orderBalance"), this);
    layout->addLayout(labelled(QStringLiteral("Balance (RM)"), balance_));

    auto* choices = new QHBoxLayout;
    auto* status = makeChoiceBox(
        QStringLiteral("orderPaymentStatus"),
        {{QStringLiteral("Unpaid"),
          pickText(parent, QStringLiteral("Unpaid"), QStringLiteral("Belum bayar"))},
         {QStringLiteral("Partial"),
          pickText(parent, QStringLiteral("Partial"), QStringLiteral("Sebahagian"))},
         {QStringLiteral("Paid"), pickText(parent, QStringLiteral("Paid"), QStringLiteral("Telah bayar"))}},
        paymentStatus, this);
    connect(status, &QComboBox::activated, this,
            [this, status](int index) { emit paymentStatusChosen(status->itemData(index).toString()); });
    auto* method = makeChoiceBox(
        QStringLiteral("orderPaymentMethod"),
        {{QStringLiteral("Cash"), pickText(parent, QStringLiteral("Cash"), QStringLiteral("Tunai"))},
         {QStringLiteral("Bank transfer"),
          pickText(parent, QStringLiteral("Bank transfer"), QStringLiteral("Pemindahan bank"))},
         {QStringLiteral("E-wallet"), QStringLiteral("E-wallet")}},
        paymentMethod, this);
    connect(method, &QComboBox::activated, this,
            [this, method](int index) { emit paymentMethodChosen(method->itemData(index).toString()); });
    choices->addLayout(
        labelled(pickText(parent, QStringLiteral("Payment status"), QStringLiteral("Status bayaran")),
                 status),
        1);
    choices->addLayout(
        labelled(pickText(parent, QStringLiteral("Payment method"), QStringLiteral("Kaedah bayaran")),
                 method),
        1);
    layout->addLayout(choices);
}

void OrderPaymentCard::showAmounts(double grandTotal, double balance) {
    showAmount(grandTotal_, grandTotal);
    showAmount(balance_, balance);
}
