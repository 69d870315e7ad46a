#include "support/PlainOrderLists.h"

#include <QDateTime>
#include <QLabel>
#include <QListView>
#include <QStringListModel>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include <sqlite3.h>

namespace {

qint64 secondsAt(const QDate& day) {
    return day.startOfDay().toSecsSinceEpoch();
}

// Runs a query and hands each row to take.
template <class Take>
void eachRow(sqlite3* db, const QByteArray& sql, Take take) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        take(statement);
    }
    sqlite3_finalize(statement);
}

// The orders the lists show on opening: active orders due before today, and every order due from
// today to a week ahead.
QString dueOrdersFilter(const QDate& today) {
    return QStringLiteral("(o.due_date < %1 AND o.status NOT IN ('picked up', 'cancelled')) "
                          "OR (o.due_date >= %1 AND o.due_date < %2)")
        .arg(secondsAt(today))
        .arg(secondsAt(today.addDays(8)));
}

// "day:count" for each day of the month with orders due, a "!" after the overdue ones. Each due time
// falls on the day whose start is the last at or before it: the month's day starts are worked out
// once, not a local time per order.
QString monthCounts(sqlite3* db, const QDate& today) {
    const QDate first(today.year(), today.month(), 1);
    std::vector<qint64> dayStarts;
    for (QDate day = first; day <= first.addMonths(1); day = day.addDays(1)) {
        dayStarts.push_back(secondsAt(day));
    }
    std::vector<int> counts(dayStarts.size());
    std::vector<bool> overdue(dayStarts.size());
    const QByteArray sql =
        QStringLiteral("SELECT due_date, due_date < %1 AND status NOT IN ('picked up', 'cancelled') FROM orders "
                       "WHERE due_date >= %2 AND due_date < %3;")
            .arg(secondsAt(today))
            .arg(dayStarts.front())
            .arg(dayStarts.back())
            .toUtf8();
    eachRow(db, sql, [&](sqlite3_stmt* row) {
        const auto day = std::size_t(
            std::upper_bound(dayStarts.begin(), dayStarts.end(), sqlite3_column_int64(row, 0)) - dayStarts.begin() - 1);
        ++counts[day];
        overdue[day] = overdue[day] || sqlite3_column_int(row, 1);
    });
    QStringList days;
    for (std::size_t day = 0; day < counts.size(); ++day) {
        if (counts[day] > 0) {
            days << QStringLiteral("%1:%2%3").arg(day + 1).arg(counts[day]).arg(overdue[day] ? QStringLiteral("!")
                                                                                            : QString());
        }
    }
    return days.join(QLatin1Char(' '));
}

}  // namespace

QByteArray dueOrdersSql(const QDate& today) {
    return QStringLiteral("SELECT coalesce(c.full_name, 'Customer #' || o.customer_id) FROM orders o "
                          "LEFT JOIN customers c ON c.id = o.customer_id WHERE %1 ORDER BY o.due_date >= %2, "
                          "o.due_date;")
        .arg(dueOrdersFilter(today))
        .arg(secondsAt(today))
        .toUtf8();
}

PlainCalendar::PlainCalendar(const QString& path, const QDate& today, int shownCards) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    auto* counts = new QLabel(monthCounts(db, today), this);
    // One pass over the orders counts them all and keeps the first; only those kept are joined to
    // their customers' names.
    const QString order = QStringLiteral("ORDER BY o.due_date >= %1, o.due_date").arg(secondsAt(today));
    const QByteArray firstOrders =
        QStringLiteral("SELECT coalesce(c.full_name, 'Customer #' || o.customer_id), o.listed FROM "
                       "(SELECT o.customer_id, o.due_date, count(*) OVER () AS listed FROM orders o WHERE %1 %2 "
                       "LIMIT %3) o LEFT JOIN customers c ON c.id = o.customer_id %2;")
            .arg(dueOrdersFilter(today), order)
            .arg(shownCards)
            .toUtf8();
    QStringList names;
    eachRow(db, firstOrders, [&](sqlite3_stmt* row) {
        names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)));
        listed_ = sqlite3_column_int(row, 1);
    });
    sqlite3_close(db);
    counts->setWordWrap(true);
    auto* list = new QListView(this);
    list->setUniformItemSizes(true);
    list->setModel(new QStringListModel(names, list));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(counts);
    layout->addWidget(list, 1);
    resize(1200, 800);
}
