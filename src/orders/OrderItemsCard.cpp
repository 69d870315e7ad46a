#include "orders/OrderItemsCard.h"

#include "data/MeasurementProfilesRepository.h"
#include "data/OrderItemInput.h"
#include "data/RepositoryProviders.h"
#include "orders/OrderFields.h"
#include "orders/OrderItemChoices.h"
#include "orders/OrderItemRow.h"
#include "platform/MaterialIcons.h"
#include "platform/core/ProviderScope.h"
#include "ui/theme/AppTheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <numeric>

OrderItemsCard::OrderItemsCard(ProviderScope& scope, QWidget* parent)
    : Card(parent), scope_(scope), choices_(new OrderItemChoices(this)) {
    QVBoxLayout* layout = column();
    // The heading shares its line with "Add Item".
    QLabel* heading = addHeading(QStringLiteral("Order Items"));
    layout->removeWidget(heading);
    auto* header = new QHBoxLayout;
    header->addWidget(heading, 1);
    auto* add = new QPushButton(MaterialIcons::icon(QStringLiteral("add"), AppTheme::current().primary),
                                QStringLiteral("Add Item"), this);
    add->setObjectName(QStringLiteral("addOrderItem"));
    add->setFlat(true);
    connect(add, &QPushButton::clicked, this, [this] {
        addBlankRow();
        emit edited();
    });
    header->addWidget(add);
    add_ = add;
    layout->addLayout(header);
    rowsLayout_ = new QVBoxLayout;
    layout->addLayout(rowsLayout_);
    subtotal_ = new QLineEdit(this);
    subtotal_->setObjectName(QStringLiteral("orderItemsSubtotal"));
    subtotal_->setReadOnly(true);
    layout->addLayout(labelled(QStringLiteral("Item subtotal (RM)"), subtotal_));
    amountsError_ = makeErrorLine(QStringLiteral("orderAmountsError"), this);
    layout->addWidget(amountsError_);
}

void OrderItemsCard::addBlankRow() {
    appendRow(new OrderItemRow(*choices_, this));
}

void OrderItemsCard::addPlaceholderRow(const QString& description, double quantity, double unitPrice,
                                       std::optional<std::int64_t> profileId) {
    appendRow(new OrderItemRow(description, quantity, unitPrice, profileId, *choices_, this));
}

void OrderItemsCard::replaceRows(const std::vector<OrderItem>& items) {
    if (items.empty()) {
        return;
    }
    for (OrderItemRow* row : rows_) {
        delete row;
    }
    rows_.clear();
    for (const OrderItem& item : items) {
        appendRow(new OrderItemRow(item, *choices_, this));
    }
}

void OrderItemsCard::appendRow(OrderItemRow* row) {
    connect(row, &OrderItemRow::edited, this, &OrderItemsCard::edited);
    connect(row, &OrderItemRow::amountsChanged, this, &OrderItemsCard::amountsChanged);
    connect(row, &OrderItemRow::removeRequested, this, [this, row] { removeRow(row); });
    // A row made after the fields below it still comes before them in the keyboard's order.
    row->placeInTabOrderAfter(rows_.empty() ? add_ : rows_.back()->lastTabStop());
    rows_.push_back(row);
    rowsLayout_->addWidget(row);
}

void OrderItemsCard::removeRow(OrderItemRow* row) {
    if (rows_.size() <= 1) {
        return;
    }
    std::erase(rows_, row);
    row->deleteLater();
    row->hide();
    emit edited();
    emit amountsChanged();
}

void OrderItemsCard::followCustomer(std::optional<std::int64_t> customerId) {
    delete profileQuery_;
    profileQuery_ = nullptr;
    profileIds_.reset();
    showProfiles({});
    if (!customerId) {
        return;
    }
    profileQuery_ =
        scope_.read(measurementProfilesRepositoryProvider).watchProfilesOfCustomer(this, *customerId);
    profileQuery_->listen(
        [this](const SharedRows<MeasurementProfile>& profiles) {
            profileIds_.emplace();
            for (const MeasurementProfile& profile : profiles) {
                profileIds_->insert(profile.id);
            }
            showProfiles(profiles.toVector());
            emit profilesDelivered();
        },
        [](std::exception_ptr) {});
}

void OrderItemsCard::showProfiles(const std::vector<MeasurementProfile>& profiles) {
    choices_->setProfiles(profiles);
    for (OrderItemRow* row : rows_) {
        row->showProfileChoice();
    }
}

bool OrderItemsCard::isForeign(const OrderItemRow* row, const QSet<std::int64_t>& ids) const {
    return itemTakesProfile(row->itemType()) && row->profileId() &&
           !ids.contains(*row->profileId());
}

bool OrderItemsCard::hasForeignProfiles(const QSet<std::int64_t>& ids) const {
    return std::any_of(rows_.begin(), rows_.end(),
                       [&](const OrderItemRow* row) { return isForeign(row, ids); });
}

void OrderItemsCard::clearForeignProfiles(const QSet<std::int64_t>& ids) {
    for (OrderItemRow* row : rows_) {
        if (isForeign(row, ids)) {
            row->clearProfile();
        }
    }
}

std::vector<OrderItemRowValues> OrderItemsCard::values() const {
    std::vector<OrderItemRowValues> values;
    for (const OrderItemRow* row : rows_) {
        values.push_back(row->values());
    }
    return values;
}

std::vector<double> OrderItemsCard::lineTotals() const {
    std::vector<double> totals;
    for (const OrderItemRow* row : rows_) {
        totals.push_back(row->lineTotal());
    }
    return totals;
}

double OrderItemsCard::subtotal() const {
    const std::vector<double> totals = lineTotals();
    return std::accumulate(totals.begin(), totals.end(), 0.0);
}

void OrderItemsCard::showSubtotal(double subtotal) {
    showAmount(subtotal_, subtotal);
}

void OrderItemsCard::setAmountsError(const QString& message) {
    showErrorLine(amountsError_, message);
}

void OrderItemsCard::setDescriptionErrors(const QString& message) {
    for (OrderItemRow* row : rows_) {
        row->setDescriptionError(message);
    }
}
