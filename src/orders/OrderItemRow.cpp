#include "orders/OrderItemRow.h"

#include "data/QuantityText.h"
#include "documents/DocumentFormatting.h"
#include "orders/LazyComboBox.h"
#include "orders/OrderEditorText.h"
#include "orders/OrderFields.h"
#include "orders/OrderItemChoices.h"

#include <QAbstractItemModel>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

OrderItemRow::OrderItemRow(const OrderItemChoices& choices, QWidget* parent) : QFrame(parent), choices_(choices) {
    build();
    quantity_->setText(QStringLiteral("1"));
    unitPrice_->setText(formatAmount(0));
    lineTotal_->setText(formatAmount(0));
    filling_ = false;
}

OrderItemRow::OrderItemRow(const OrderItem& item, const OrderItemChoices& choices, QWidget* parent)
    : QFrame(parent), choices_(choices) {
    key_ = item.id;
    itemType_ = item.itemType == QLatin1String("non_measurement") ? productItemType : item.itemType;
    profileId_ = item.profileId;
    notes_ = item.notes.value_or(QString());
    build();
    description_->setText(item.description);
    quantity_->setText(formatQuantity(item.quantity));
    unitPrice_->setText(formatAmount(item.unitPrice));
    lineTotal_->setText(formatAmount(item.lineTotal));
    filling_ = false;
}

OrderItemRow::OrderItemRow(const QString& description, double quantity, double unitPrice,
                           std::optional<std::int64_t> profileId, const OrderItemChoices& choices, QWidget* parent)
    : QFrame(parent), choices_(choices) {
    profileId_ = profileId;
    build();
    description_->setText(description);
    quantity_->setText(formatQuantity(quantity));
    unitPrice_->setText(orderNumberText(unitPrice));
    showAmount(lineTotal_, lineTotalOf(quantity, unitPrice));
    filling_ = false;
}

QLineEdit* OrderItemRow::lineField(const char* objectName) {
    auto* field = new QLineEdit(this);
    field->setObjectName(QString::fromLatin1(objectName));
    return field;
}

void OrderItemRow::build() {
    setObjectName(QStringLiteral("orderItemRow"));
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);

    auto* typeLine = new QHBoxLayout;
    type_ = new LazyComboBox(choices_.types(), choices_.look(), this);
    type_->setObjectName(QStringLiteral("itemType"));
    type_->setCurrentIndex(OrderItemChoices::typeEntry(itemType_));
    auto* remove = new QToolButton(this);
    remove->setObjectName(QStringLiteral("removeItem"));
    remove->setAutoRaise(true);
    remove->setIcon(choices_.deleteIcon());
    typeLine->addLayout(labelled(QStringLiteral("Type"), type_), 1);
    typeLine->addWidget(remove);
    layout->addLayout(typeLine);

    description_ = lineField("itemDescription");
    layout->addLayout(labelled(QStringLiteral("Description"), description_));
    descriptionError_ = makeErrorLine(QStringLiteral("itemDescriptionError"), this);
    layout->addWidget(descriptionError_);

    auto* amounts = new QHBoxLayout;
    quantity_ = lineField("itemQuantity");
    unitPrice_ = lineField("itemUnitPrice");
    lineTotal_ = lineField("itemLineTotal");
    lineTotal_->setReadOnly(true);
    amounts->addLayout(labelled(QStringLiteral("Qty"), quantity_), 1);
    amounts->addLayout(labelled(QStringLiteral("Unit Price (RM)"), unitPrice_), 1);
    amounts->addLayout(labelled(QStringLiteral("Item Total (RM)"), lineTotal_), 1);
    layout->addLayout(amounts);

    profile_ = new LazyComboBox(choices_.profiles(), choices_.look(), this);
    profile_->setObjectName(QStringLiteral("itemProfile"));
    layout->addLayout(labelled(QStringLiteral("Measurement Profile"), profile_));
    showProfileChoice();

    connect(type_, &LazyComboBox::activated, this, &OrderItemRow::chooseType);
    connect(profile_, &LazyComboBox::activated, this, &OrderItemRow::chooseProfile);
    connect(remove, &QToolButton::clicked, this, &OrderItemRow::removeRequested);
    connect(description_, &QLineEdit::textChanged, this, [this] {
        if (!filling_) {
            emit edited();
        }
    });
    for (QLineEdit* amount : {quantity_, unitPrice_}) {
        connect(amount, &QLineEdit::textChanged, this, [this] {
            if (!filling_) {
                rewriteLineTotal();
                emit edited();
                emit amountsChanged();
            }
        });
    }
}

OrderItemRowValues OrderItemRow::values() const {
    return {key_, itemType_, profileId_, description_->text(), quantity_->text(), unitPrice_->text(), notes_};
}

double OrderItemRow::lineTotal() const {
    const std::optional<double> shown = readOrderNumber(lineTotal_->text());
    if (shown && *shown >= 0) {
        return *shown;
    }
    return typedLineTotal();
}

void OrderItemRow::clearProfile() {
    profileId_ = std::nullopt;
    profile_->setCurrentIndex(0);
}

void OrderItemRow::showProfileChoice() {
    profile_->setCurrentIndex(choices_.profileEntry(profileId_));
    profile_->setEnabled(itemTakesProfile(itemType_));
}

void OrderItemRow::setDescriptionError(const QString& message) {
    showErrorLine(descriptionError_, message);
}

void OrderItemRow::chooseType(int index) {
    itemType_ = choices_.types()->index(index, 0).data(Qt::UserRole).toString();
    if (!itemTakesProfile(itemType_)) {
        clearProfile();
    }
    profile_->setEnabled(itemTakesProfile(itemType_));
    emit edited();
}

void OrderItemRow::chooseProfile(int index) {
    const QVariant id = choices_.profiles()->index(index, 0).data(Qt::UserRole);
    profileId_ = id.isValid() ? std::optional<std::int64_t>(id.toLongLong()) : std::nullopt;
    emit edited();
}

void OrderItemRow::rewriteLineTotal() {
    showAmount(lineTotal_, typedLineTotal());
}

double OrderItemRow::typedLineTotal() const {
    return lineTotalOf(rowQuantity(quantity_->text()), rowUnitPrice(unitPrice_->text()));
}
