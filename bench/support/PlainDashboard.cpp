#include "support/PlainDashboard.h"

#include <QLabel>
#include <QVBoxLayout>

#include <sqlite3.h>

namespace {

// Every row of the query, its columns joined by blanks, one line each.
QString linesOf(sqlite3* db, const char* sql) {
    QStringList lines;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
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

// Orders with their normalised status and reference day, those of this year with month and day.
#define ORDERS                                                                                             \
    "WITH o AS (SELECT *, lower(trim(status)) AS s, coalesce(date_placed, due_date) AS ref FROM orders), " \
    "y AS (SELECT *, CAST(strftime('%m', ref, 'unixepoch', 'localtime') AS INTEGER) AS m, "                \
    "CAST(strftime('%d', ref, 'unixepoch', 'localtime') AS INTEGER) AS d, "                                \
    "CASE WHEN total_price > 0 AND total_price - balance > 0 THEN total_price - balance ELSE 0 END AS c "  \
    "FROM o WHERE strftime('%Y', ref, 'unixepoch', 'localtime') = strftime('%Y', 'now', 'localtime')) "

const char* const figures[] = {
    ORDERS
    "SELECT sum(s NOT IN ('picked up', 'cancelled')), sum(s = 'picked up'), "
    "sum(s NOT IN ('picked up', 'cancelled') AND "
    "date(due_date, 'unixepoch', 'localtime') < date('now', 'localtime')), "
    "sum(CASE WHEN balance > 0 THEN balance ELSE 0 END) FROM o;",
    ORDERS "SELECT s, count(*) FROM o WHERE s NOT IN ('picked up', 'cancelled') GROUP BY s;",
    ORDERS
    "SELECT m, count(*), sum(c), sum(c > 0), sum(CASE WHEN postage_fee > 0 THEN postage_fee END) "
    "FROM y GROUP BY m;",
    ORDERS
    "SELECT (d - 1) / 7, count(*), sum(c) FROM y "
    "WHERE m = CAST(strftime('%m', 'now', 'localtime') AS INTEGER) GROUP BY 1;",
    // Each collected amount shared out over the order's priced, described items by line total.
    ORDERS
    ", q AS (SELECT order_id, trim(description) AS name, line_total FROM order_items "
    "WHERE line_total > 0 AND trim(description) <> ''), "
    "t AS (SELECT order_id, sum(line_total) AS total FROM q GROUP BY order_id) "
    "SELECT name, sum(c * line_total / total), count(*) FROM y JOIN q ON q.order_id = y.id "
    "JOIN t ON t.order_id = y.id WHERE c > 0 GROUP BY name ORDER BY 2 DESC LIMIT 10;",
};

}  // namespace

PlainDashboard::PlainDashboard(const QString& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    auto* layout = new QVBoxLayout(this);
    for (const char* sql : figures) {
        layout->addWidget(new QLabel(linesOf(db, sql), this));
    }
    sqlite3_close(db);
    resize(1200, 800);
}
