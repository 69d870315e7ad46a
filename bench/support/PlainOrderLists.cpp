#include "support/PlainOrderLists.h"

#include "support/PlainList.h"

#include <QDateTime>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

#include <sqlite3.h>

namespace {

qint64 secondsAt(const QDate& day) {
    return day.startOfDay().toSecsSinceEpoch();
}

// "day:count" for each day of the month with orders due, a "!" after the overdue ones.
QString monthCounts(const QString& path, const QDate& today) {
    const QDate first(today.year(), today.month(), 1);
    const QByteArray sql =
        QStringLiteral("SELECT CAST(strftime('%d', due_date, 'unixepoch', 'localtime') AS INTEGER) AS day, "
                       "count(*), max(due_date < %1 AND status NOT IN ('picked up', 'cancelled')) FROM orders "
                       "WHERE due_date >= %2 AND due_date < %3 GROUP BY day;")
            .arg(secondsAt(today))
            .arg(secondsAt(first))
            .arg(secondsAt(first.addMonths(1)))
            .toUtf8();
    QStringList days;
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        days << QStringLiteral("%1:%2%3")
                    .arg(sqlite3_column_int(statement, 0))
                    .arg(sqlite3_column_int(statement, 1))
                    .arg(sqlite3_column_int(statement, 2) ? QStringLiteral("!") : QString());
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return days.join(QLatin1Char(' '));
}

}  // namespace

QByteArray dueOrdersSql(const QDate& today) {
    return QStringLiteral("SELECT coalesce(c.full_name, 'Customer #' || o.customer_id) FROM orders o "
                          "LEFT JOIN customers c ON c.id = o.customer_id "
                          "WHERE (o.due_date < %1 AND o.status NOT IN ('picked up', 'cancelled')) "
                          "OR (o.due_date >= %1 AND o.due_date < %2) ORDER BY o.due_date >= %1, o.due_date;")
        .arg(secondsAt(today))
        .arg(secondsAt(today.addDays(8)))
        .toUtf8();
}

PlainCalendar::PlainCalendar(const QString& path, const QDate& today) {
    auto* layout = new QVBoxLayout(this);
    auto* counts = new QLabel(monthCounts(path, today), this);
    counts->setWordWrap(true);
    layout->addWidget(counts);
    layout->addWidget(new PlainList(path, dueOrdersSql(today).constData()), 1);
    resize(1200, 800);
}

int PlainCalendar::listedOrders() const {
    return findChild<QListView*>()->model()->rowCount();
}
