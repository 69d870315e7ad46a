#pragma once

#include "data/OrderItemRefs.h"
#include "data/OrderLines.h"
#include "data/tables/OrdersTable.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// The lines of one order card on the orders list and the calendar.
struct OrderCardText {
    QString title;        // the customer's name, or "Customer #" and the id
    QString profileLine;  // garment type - profile label
    QStringList itemLines;
    QString statusLine;
    QString dueLine;
    bool overdue = false;
};

struct OrderCardSource {
    const OrderSummary& order;
    OrderItemRefs items;
    std::optional<QString> customerName;
    // Stored labels by profile id.
    const ProfileLabels& profileLabels;
};

OrderCardText orderCardText(const OrderCardSource& source, bool malay, const QDate& today);

// The card's profile line alone.
QString orderCardProfileLine(const OrderCardSource& source, bool malay);
// How many item lines the card shows, as orderCardText makes them. Cheap: the lines are made only when
// one of them may repeat the profile line.
int orderCardItemLineCount(const OrderCardSource& source, bool malay);
