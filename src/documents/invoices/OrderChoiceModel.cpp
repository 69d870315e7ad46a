/*
 * Backs the choice sheet with a flat list of orders and a set of ticked order ids. The delegate
 * reads through data and toggles through setData, which updates the set and signals both the view
 * and whoever watches the choice. The orders themselves stay unchanged after construction, so a
 * row number keeps pointing at the same order.
 */
#include "documents/invoices/OrderChoiceModel.h"

#include "data/OrderStatus.h"
#include "documents/DocumentFormatting.h"

// The chosen ids should belong to the given orders: an id without a row would make hasChoice true
// while chosenOrders leaves it out.
OrderChoiceModel::OrderChoiceModel(std::vector<OrderSummary> orders, QSet<std::int64_t> chosen, ProfileLabels labels,
                                   bool malay, QObject* parent)
    : QAbstractListModel(parent),
      orders_(std::move(orders)),
      chosen_(std::move(chosen)),
      labels_(std::move(labels)),
      malay_(malay) {}

int OrderChoiceModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a row, and rows of a flat list have no children.
    return parent.isValid() ? 0 : int(orders_.size());
}

QVariant OrderChoiceModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const OrderSummary& order = orders_[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return order.garmentType;
    case subtitleRole:
        return orderChoiceSubtitle(order, labels_, malay_);
    case Qt::CheckStateRole:
        return chosen_.contains(order.id) ? Qt::Checked : Qt::Unchecked;
    default:
        return {};
    }
}

bool OrderChoiceModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return false;
    }
    const std::int64_t id = orders_[std::size_t(index.row())].id;
    // Any value other than Checked, a partial tick included, unticks the order. Both signals go
    // out even if the tick was already as asked.
    if (value.value<Qt::CheckState>() == Qt::Checked) {
        chosen_.insert(id);
    } else {
        chosen_.remove(id);
    }
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit choiceChanged();
    return true;
}

Qt::ItemFlags OrderChoiceModel::flags(const QModelIndex& index) const {
    return QAbstractListModel::flags(index) | Qt::ItemIsUserCheckable;
}

std::vector<OrderSummary> OrderChoiceModel::chosenOrders() const {
    std::vector<OrderSummary> chosen;
    // Walks the orders and not the set, because a QSet has no defined order.
    for (const OrderSummary& order : orders_) {
        if (chosen_.contains(order.id)) {
            chosen.push_back(order);
        }
    }
    return chosen;
}

QString orderChoiceSubtitle(const OrderSummary& order, const ProfileLabels& labels, bool malay) {
    const QString status = orderStatusLabel(order.status, malay) +
                           (malay ? QStringLiteral(" • Tarikh siap / fitting ") : QStringLiteral(" • Due ")) +
                           isoDateText(order.dueDate);
    const QString label = labels.value(order.profileId).trimmed();
    return label.isEmpty() ? status : label + QStringLiteral(" • ") + status;
}
