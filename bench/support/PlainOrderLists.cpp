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

// Runs a query and hands each row to take.
template <class Take>
void eachRow(const QString& path, const QByteArray& sql, Take take) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        take(statement);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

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

// The customers' names of the first page of the orders listed, in a bare list: the screens lay out a
// page of cards, so only those are named on opening. The names are read by SQL, as the screens read
// them.
QListView* firstPageNames(const QString& path, const std::vector<const PlainOrder*>& listed,
                          QWidget* parent) {
    const std::size_t page = std::min<std::size_t>(listed.size(), OrderCardListView::cardsPerPage);
    QStringList ids;
    for (std::size_t i = 0; i < page; ++i) {
        ids << QString::number(listed[i]->customerId);
    }
    QHash<qint64, QString> names;
    eachRow(
        path,
        QStringLiteral("SELECT id, full_name FROM customers WHERE id IN (%1);").arg(ids.join(u',')).toUtf8(),
        [&](sqlite3_stmt* row) { names.insert(sqlite3_column_int64(row, 0), textAt(row, 1)); });
    QStringList shown;
    for (std::size_t i = 0; i < page; ++i) {
        shown << names.value(listed[i]->customerId);
    }
    auto* list = new QListView(parent);
    list->setUniformItemSizes(true);
    list->setModel(new QStringListModel(shown, list));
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
    eachRow(path, "SELECT id, customer_id, due_date, status FROM orders;", [&](sqlite3_stmt* row) {
        orders.push_back({sqlite3_column_int64(row, 0), sqlite3_column_int64(row, 1),
                          sqlite3_column_int64(row, 2), textAt(row, 3)});
    });
    return orders;
}

PlainOrdersPage::PlainOrdersPage(const QString& path, const std::vector<PlainOrder>& orders,
                                 const QDate& today) {
    const std::vector<const PlainOrder*> listed = dueOrders(orders, today);
    listed_ = int(listed.size());
    layOutPage(this, new QLabel(orderCounts(orders, today), this), firstPageNames(path, listed, this));
}

PlainCalendar::PlainCalendar(const QString& path, const std::vector<PlainOrder>& orders, const QDate& today) {
    const std::vector<const PlainOrder*> listed = dueOrders(orders, today);
    listed_ = int(listed.size());
    layOutPage(this, new QLabel(monthCounts(orders, today), this), firstPageNames(path, listed, this));
}
