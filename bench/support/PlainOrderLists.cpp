#include "support/PlainOrderLists.h"

#include "orders/list/OrderCardListView.h"
#include "support/IdleTimer.h"

#include <QDateTime>
#include <QHash>
#include <QLabel>
#include <QListView>
#include <QStringListModel>
#include <QVBoxLayout>

#include <algorithm>

#include <sqlite3.h>

namespace {

qint64 secondsAt(const QDate& day) {
    return day.startOfDay().toSecsSinceEpoch();
}

QString textAt(sqlite3_stmt* row, int column) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row, column)));
}

// The shop file, open for reading while it is held.
class ReadConnection {
public:
    explicit ReadConnection(const QString& path) {
        sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READONLY, nullptr);
    }
    ~ReadConnection() { sqlite3_close(db_); }
    ReadConnection(const ReadConnection&) = delete;
    ReadConnection& operator=(const ReadConnection&) = delete;

    // Runs a query and hands each row to take.
    template <class Take>
    void eachRow(const QByteArray& sql, Take take) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db_, sql.constData(), -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            take(statement);
        }
        sqlite3_finalize(statement);
    }

private:
    sqlite3* db_ = nullptr;
};

bool isActive(const PlainOrder& order) {
    return order.status != QLatin1String("picked up") && order.status != QLatin1String("cancelled");
}

// The orders both screens list on opening, in their order: active orders due before today, then every
// order due from today to a week ahead, by due time (the overdue ones fall due first).
std::vector<const PlainOrder*> dueOrders(const std::vector<PlainOrder>& orders, const QDate& today) {
    const qint64 start = secondsAt(today);
    const qint64 end = secondsAt(today.addDays(8));
    std::vector<const PlainOrder*> listed;
    for (const PlainOrder& order : orders) {
        if (order.dueDate < start ? isActive(order) : order.dueDate < end) {
            listed.push_back(&order);
        }
    }
    std::stable_sort(listed.begin(), listed.end(),
                     [](const PlainOrder* a, const PlainOrder* b) { return a->dueDate < b->dueDate; });
    return listed;
}

// The cards of the first page of the orders listed, in a bare list, one text each: the customer's
// name, the garment with its profile's label, each item with its profile's label, the status and the
// due time. The screens lay out a page of cards, so only those are read on opening, by SQL as the
// screens read them.
QListView* firstPageCards(const QString& path, const std::vector<const PlainOrder*>& listed,
                          QWidget* parent) {
    const std::size_t page = std::min<std::size_t>(listed.size(), OrderCardListView::cardsPerPage);
    QStringList customerIds;
    QStringList orderIds;
    for (std::size_t i = 0; i < page; ++i) {
        customerIds << QString::number(listed[i]->customerId);
        orderIds << QString::number(listed[i]->id);
    }
    ReadConnection shop(path);
    QHash<qint64, QString> names;
    shop.eachRow(QStringLiteral("SELECT id, full_name FROM customers WHERE id IN (%1);")
                     .arg(customerIds.join(u','))
                     .toUtf8(),
                 [&](sqlite3_stmt* row) { names.insert(sqlite3_column_int64(row, 0), textAt(row, 1)); });
    const auto labelled = [](sqlite3_stmt* row, int column) {
        return textAt(row, column) + QStringLiteral(" - ") + textAt(row, column + 1);
    };
    QHash<qint64, QStringList> lines;  // of each order, after its name
    shop.eachRow(
        QStringLiteral("SELECT o.id, o.garment_type, p.label FROM orders o LEFT JOIN measurement_profiles p "
                       "ON p.id = o.profile_id WHERE o.id IN (%1);")
            .arg(orderIds.join(u','))
            .toUtf8(),
        [&](sqlite3_stmt* row) { lines[sqlite3_column_int64(row, 0)] << labelled(row, 1); });
    shop.eachRow(QStringLiteral(
                     "SELECT i.order_id, i.description, p.label FROM order_items i LEFT JOIN "
                     "measurement_profiles p ON p.id = i.profile_id WHERE i.order_id IN (%1) ORDER BY i.id;")
                     .arg(orderIds.join(u','))
                     .toUtf8(),
                 [&](sqlite3_stmt* row) { lines[sqlite3_column_int64(row, 0)] << labelled(row, 1); });
    QStringList cards;
    for (std::size_t i = 0; i < page; ++i) {
        const PlainOrder& order = *listed[i];
        cards << (QStringList{names.value(order.customerId)} + lines.value(order.id) +
                  QStringList{order.status,
                              QDateTime::fromSecsSinceEpoch(order.dueDate).toString(Qt::ISODate)})
                     .join(u'\n');
    }
    auto* list = new QListView(parent);
    list->setUniformItemSizes(true);
    list->setModel(new QStringListModel(cards, list));
    return list;
}

// A window of a label over a list.
void layOutPage(QWidget* window, QLabel* label, QListView* list) {
    label->setWordWrap(true);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(label);
    layout->addWidget(list, 1);
    window->resize(1200, 800);
}

QString orderCounts(const std::vector<PlainOrder>& orders, const QDate& today) {
    const qint64 start = secondsAt(today);
    int active = 0;
    int overdue = 0;
    int pickedUp = 0;
    for (const PlainOrder& order : orders) {
        if (isActive(order)) {
            ++active;
            overdue += order.dueDate < start ? 1 : 0;
        } else if (order.status == QLatin1String("picked up")) {
            ++pickedUp;
        }
    }
    return QStringLiteral("active %1, overdue %2, picked up %3").arg(active).arg(overdue).arg(pickedUp);
}

// "day:count" for each day of the month with orders due, a "!" after the overdue ones. Each due time
// falls on the day whose start is the last at or before it: the month's day starts are worked out
// once, not a local time per order.
QString monthCounts(const std::vector<PlainOrder>& orders, const QDate& today) {
    const QDate first(today.year(), today.month(), 1);
    std::vector<qint64> dayStarts;
    for (QDate day = first; day <= first.addMonths(1); day = day.addDays(1)) {
        dayStarts.push_back(secondsAt(day));
    }
    const qint64 start = secondsAt(today);
    std::vector<int> counts(dayStarts.size());
    std::vector<bool> overdue(dayStarts.size());
    for (const PlainOrder& order : orders) {
        if (order.dueDate < dayStarts.front() || order.dueDate >= dayStarts.back()) {
            continue;
        }
        const auto day = std::size_t(std::upper_bound(dayStarts.begin(), dayStarts.end(), order.dueDate) -
                                     dayStarts.begin() - 1);
        ++counts[day];
        overdue[day] = overdue[day] || (order.dueDate < start && isActive(order));
    }
    QStringList days;
    for (std::size_t day = 0; day < counts.size(); ++day) {
        if (counts[day] > 0) {
            days << QStringLiteral("%1:%2%3")
                        .arg(day + 1)
                        .arg(counts[day])
                        .arg(overdue[day] ? QStringLiteral("!") : QString());
        }
    }
    return days.join(QLatin1Char(' '));
}

}  // namespace

std::vector<PlainOrder> startLikeTheProgram(const QString& path) {
    QLabel first(QStringLiteral("Tavrosel"));
    first.show();
    runUntilIdleWith([] { return true; });
    std::vector<PlainOrder> orders;
    ReadConnection(path).eachRow(
        "SELECT id, customer_id, due_date, status FROM orders;", [&](sqlite3_stmt* row) {
            orders.push_back({sqlite3_column_int64(row, 0), sqlite3_column_int64(row, 1),
                              sqlite3_column_int64(row, 2), textAt(row, 3)});
        });
    return orders;
}

PlainOrdersPage::PlainOrdersPage(const QString& path, const std::vector<PlainOrder>& orders,
                                 const QDate& today) {
    const std::vector<const PlainOrder*> listed = dueOrders(orders, today);
    listed_ = int(listed.size());
    layOutPage(this, new QLabel(orderCounts(orders, today), this), firstPageCards(path, listed, this));
}

PlainCalendar::PlainCalendar(const QString& path, const std::vector<PlainOrder>& orders, const QDate& today) {
    const std::vector<const PlainOrder*> listed = dueOrders(orders, today);
    listed_ = int(listed.size());
    layOutPage(this, new QLabel(monthCounts(orders, today), this), firstPageCards(path, listed, this));
}
