#pragma once

#include "data/OrderItemRefs.h"
#include "data/OrderLines.h"
#include "data/tables/OrdersTable.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The lines of one order on a customer's own orders page.
struct CustomerOrderCardText {
    // The profile of the first item that names one, else the order's; the title and the editor use it.
    QString profileLabel;
    QString title;  // garment type - profile label
    QStringList itemLines;
    QString statusLine;
    QString placedLine;
    QString dueLine;
    QString totalsLine;  // in English in both languages
    bool overdue = false;
};

// labels: stored profile labels by id.
CustomerOrderCardText customerOrderCardText(const OrderSummary& order, OrderItemRefs items,
                                            const ProfileLabels& labels, bool malay, const QDate& today);
