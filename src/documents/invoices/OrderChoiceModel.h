#pragma once

#include "data/OrderLines.h"
#include "data/tables/OrdersTable.h"

#include <QAbstractListModel>
#include <QSet>

#include <vector>

// The orders of the generate-invoice sheet, each with a tick: the garment type over the profile,
// status and due date. The orders stay in the order given.
class OrderChoiceModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int subtitleRole = Qt::UserRole + 1;

    OrderChoiceModel(std::vector<OrderSummary> orders, QSet<std::int64_t> chosen, ProfileLabels labels, bool malay,
                     QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The ticked orders, in the order shown.
    std::vector<OrderSummary> chosenOrders() const;
    bool hasChoice() const { return !chosen_.isEmpty(); }

signals:
    void choiceChanged();

private:
    std::vector<OrderSummary> orders_;
    QSet<std::int64_t> chosen_;
    ProfileLabels labels_;
    bool malay_;
};

// "Profile label • Status • Due 2025-03-07" (the label only when there is one), in Malay with
// "Tarikh siap / fitting" for the due date.
QString orderChoiceSubtitle(const OrderSummary& order, const ProfileLabels& labels, bool malay);
