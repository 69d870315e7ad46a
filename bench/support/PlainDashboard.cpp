#include "support/PlainDashboard.h"

#include <QDateTime>
#include <QLabel>
#include <QVBoxLayout>

#include <sqlite3.h>

namespace {

// The local moments that bound the figures, worked out once instead of on every row: the start of
// today, of this month and the next, of this year and the next (Unix seconds).
struct Bounds {
    qint64 today, monthStart, monthEnd, yearStart, yearEnd;
};

Bounds boundsNow() {
    const QDate today = QDate::currentDate();
    const auto secs = [](QDate day) { return QDateTime(day, QTime(0, 0)).toSecsSinceEpoch(); };
    const QDate month(today.year(), today.month(), 1);
    const QDate year(today.year(), 1, 1);
    return {secs(today), secs(month), secs(month.addMonths(1)), secs(year), secs(year.addYears(1))};
}

// Every row of the query, its columns joined by blanks, one line each; ?1-?5 are the bounds.
QString linesOf(sqlite3* db, const char* sql, const Bounds& bounds) {
    QStringList lines;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    const qint64 values[] = {bounds.today, bounds.monthStart, bounds.monthEnd, bounds.yearStart, bounds.yearEnd};
    for (int i = 0; i < 5; ++i) {
        sqlite3_bind_int64(statement, i + 1, values[i]);
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        QStringList columns;
        for (int c = 0; c < sqlite3_column_count(statement); ++c) {
            columns << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)));
        }
        lines << columns.join(QLatin1Char(' '));
    }
    sqlite3_finalize(statement);
    return lines.join(QLatin1Char('\n'));
}

// The orders grouped by their status text, each few distinct texts normalised once.
#define BY_STATUS                                                                                \
    "WITH g AS (SELECT lower(trim(status)) AS s, count(*) AS n, sum(due_date < ?1) AS late, "    \
    "sum(CASE WHEN balance > 0 THEN balance ELSE 0 END) AS owed FROM orders GROUP BY status) "

// This year's orders with their collected money; the year's bounds filter before anything is computed.
#define YEAR                                                                                          \
    "WITH y AS (SELECT id, ref, postage_fee, "                                                        \
    "CASE WHEN total_price > 0 AND total_price - balance > 0 THEN total_price - balance ELSE 0 END AS c " \
    "FROM (SELECT *, coalesce(date_placed, due_date) AS ref FROM orders) WHERE ref >= ?4 AND ref < ?5) "

const char* const figures[] = {
    BY_STATUS
    "SELECT sum(CASE WHEN s NOT IN ('picked up', 'cancelled') THEN n END), "
    "sum(CASE WHEN s = 'picked up' THEN n END), "
    "sum(CASE WHEN s NOT IN ('picked up', 'cancelled') THEN late END), sum(owed) FROM g;",
    BY_STATUS "SELECT s, sum(n) FROM g WHERE s NOT IN ('picked up', 'cancelled') GROUP BY s;",
    YEAR
    "SELECT CAST(strftime('%m', ref, 'unixepoch', 'localtime') AS INTEGER) AS m, count(*), sum(c), sum(c > "
    "0), "
    "sum(CASE WHEN postage_fee > 0 THEN postage_fee END) FROM y GROUP BY m;",
    YEAR
    "SELECT (CAST(strftime('%d', ref, 'unixepoch', 'localtime') AS INTEGER) - 1) / 7, count(*), sum(c) FROM "
    "y "
    "WHERE ref >= ?2 AND ref < ?3 GROUP BY 1;",
    // Each collected amount shared out over the order's priced, described items by line total; the
    // items are found through their order's index, only for this year's orders that collected money.
    YEAR
    ", q AS (SELECT trim(i.description) AS name, i.line_total, y.c, "
    "sum(i.line_total) OVER (PARTITION BY i.order_id) AS total FROM y JOIN order_items i ON i.order_id = "
    "y.id "
    "WHERE y.c > 0 AND i.line_total > 0 AND trim(i.description) <> '') "
    "SELECT name, sum(c * line_total / total), count(*) FROM q GROUP BY name ORDER BY 2 DESC LIMIT 10;",
};

}  // namespace

PlainDashboard::PlainDashboard(const QString& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const Bounds bounds = boundsNow();
    auto* layout = new QVBoxLayout(this);
    for (const char* sql : figures) {
        layout->addWidget(new QLabel(linesOf(db, sql, bounds), this));
    }
    sqlite3_close(db);
    resize(1200, 800);
}
