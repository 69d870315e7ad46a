#include "orders/OrderItemRow.h"

#include "data/QuantityText.h"
#include "documents/DocumentFormatting.h"
#include "orders/OrderEditorText.h"
#include "orders/OrderFields.h"
#include "platform/MaterialIcons.h"
#include "ui/theme/AppTheme.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

OrderItemRow::OrderItemRow(QWidget* parent) : QFrame(parent) {
    build();
    quantity_->setText(QStringLiteral("1"));
    unitPrice_->setText(formatAmount(0));
    lineTotal_->setText(formatAmount(0));
    filling_ = false;
}

OrderItemRow::OrderItemRow(const OrderItem& item, QWidget* parent) : QFrame(parent) {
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
                           std::optional<std::int64_t> profileId, QWidget* parent)
    : QFrame(parent) {
    profileId_ = profileId;
    build();
    description_->setText(description);
    quantity_->setText(formatQuantity(quantity));
    unitPrice_->setText(orderNumberText(unitPrice));
    showAmount(lineTotal_, lineTotalOf(quantity, unitPrice));
    filling_ = false;
}

void OrderItemRow::build() {
    setObjectName(QStringLiteral("orderItemRow"));
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);

    auto* typeLine = new QHBoxLayout;
    type_ = new QComboBox(this);
    type_->setObjectName(QStringLiteral("itemType"));
    type_->addItem(QStringLiteral("Garment"), garmentItemType);
    type_->addItem(QStringLiteral("Product"), productItemType);
    type_->setCurrentIndex(itemType_ == productItemType ? 1 : 0);
    auto* remove = new QToolButton(this);
    remove->setObjectName(QStringLiteral("removeItem"));
    remove->setAutoRaise(true);
    remove->setIcon(MaterialIcons::icon(QStringLiteral("delete"), AppTheme::current().onSurfaceVariant));
    typeLine->addWidget(labelled(QStringLiteral("Type"), type_, this), 1);
    typeLine->addWidget(remove);
    layout->addLayout(typeLine);

    description_ = new QLineEdit(this);
    description_->setObjectName(QStringLiteral("itemDescription"));
    layout->addWidget(labelled(QStringLiteral("Description"), description_, this));
    descriptionError_ = makeErrorLine(QStringLiteral("itemDescriptionError"), this);
    layout->addWidget(descriptionError_);

    auto* amounts = new QHBoxLayout;
    quantity_ = new QLineEdit(this);
    quantity_->setObjectName(QStringLiteral("itemQuantity"));
    unitPrice_ = new QLineEdit(this);
    unitPrice_->setObjectName(QStringLiteral("itemUnitPrice"));
    lineTotal_ = new QLineEdit(this);
    lineTotal_->setObjectName(QStringLiteral("itemLineTotal"));
    lineTotal_->setReadOnly(true);
    amounts->addWidget(labelled(QStringLiteral("Qty"), quantity_, this), 1);
    amounts->addWidget(labelled(QStringLiteral("Unit Price (RM)"), unitPrice_, this), 1);
    amounts->addWidget(labelled(QStringLiteral("Item Total (RM)"), lineTotal_, this), 1);
    layout->addLayout(amounts);

    profile_ = new QComboBox(this);
    profile_->setObjectName(QStringLiteral("itemProfile"));
    layout->addWidget(labelled(QStringLiteral("Measurement Profile"), profile_, this));
    setProfiles({});

    connect(type_, &QComboBox::activated, this, &OrderItemRow::chooseType);
    connect(profile_, &QComboBox::activated, this, &OrderItemRow::chooseProfile);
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

void OrderItemRow::setProfiles(const std::vector<MeasurementProfile>& profiles) {
    profile_->clear();
    profile_->addItem(QStringLiteral("No measurement profile selected"));
    for (const MeasurementProfile& profile : profiles) {
        profile_->addItem(profile.label, QVariant::fromValue(qint64(profile.id)));
    }
    const int shown = profileId_ ? profile_->findData(QVariant::fromValue(qint64(*profileId_))) : -1;
    profile_->setCurrentIndex(std::max(shown, 0));
    profile_->setEnabled(itemTakesProfile(itemType_));
}

void OrderItemRow::setDescriptionError(const QString& message) {
    showErrorLine(descriptionError_, message);
}

void OrderItemRow::chooseType(int index) {
    itemType_ = type_->itemData(index).toString();
    if (!itemTakesProfile(itemType_)) {
        clearProfile();
    }
    profile_->setEnabled(itemTakesProfile(itemType_));
    emit edited();
}

void OrderItemRow::chooseProfile(int index) {
    const QVariant id = profile_->itemData(index);
    profileId_ = id.isValid() ? std::optional<std::int64_t>(id.toLongLong()) : std::nullopt;
    emit edited();
}

void OrderItemRow::rewriteLineTotal() {
    showAmount(lineTotal_, typedLineTotal());
}

double OrderItemRow::typedLineTotal() const {
    return lineTotalOf(rowQuantity(quantity_->text()), rowUnitPrice(unitPrice_->text()));
}
