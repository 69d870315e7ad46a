/*
 * Works out a dashboard's figures with plain sqlite3 calls and shows them as text in two labels.
 * One pass over the orders fills the totals, the tallies by month and week, and the amount
 * collected by each of this year's orders. The top products are then worked out from those
 * amounts, so the orders must be read first. All date limits are taken once at the start and
 * shared by every row.
 */
#include "support/PlainDashboard.h"

#include <QDateTime>
#include <QLabel>
#include <QVBoxLayout>

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <map>
#include <unordered_map>
#include <vector>

namespace {

qint64 secondsAt(const QDate& day) {
    // The first moment of the day in local time, which is not midnight where the clocks change at
    // that hour.
    return day.startOfDay().toSecsSinceEpoch();
}

// The local moments that bound the figures, worked out once instead of on every row: the start of
// today, of each month of this year and the next year, and of each day of this month.
struct Bounds {
    qint64 today = 0;
    std::vector<qint64> monthStarts;  // 13
    std::vector<qint64> dayStarts;    // this month's days and the next month's first

    Bounds() {
        const QDate now = QDate::currentDate();
        today = secondsAt(now);
        // The thirteenth start is the next year's first of January. It closes December, so a later
        // moment gets place 12 and not 11.
        for (int month = 1; month <= 13; ++month) {
            monthStarts.push_back(secondsAt(QDate(now.year(), 1, 1).addMonths(month - 1)));
        }
        const QDate first(now.year(), now.month(), 1);
        // Runs one past the month's last day, so the final start closes that day: a month of 30
        // days has 31 starts.
        for (int day = 0; day <= first.daysInMonth(); ++day) {
            dayStarts.push_back(secondsAt(first.addDays(day)));
        }
    }
    // The place of the moment among the starts, -1 before the first, starts.size() - 1 from the last.
    static int placeAmong(const std::vector<qint64>& starts, qint64 moment) {
        // upper_bound finds the first start after the moment, so a moment exactly on a start
        // belongs to the period it opens. With starts 10, 20, 30, moment 20 gives 1, 9 gives -1
        // and 35 gives 2. The starts must be in ascending order.
        return int(std::upper_bound(starts.begin(), starts.end(), moment) - starts.begin()) - 1;
    }
};

// Runs the statement over every row, calling row(statement) for each.
template <class Row>
void eachRow(sqlite3* db, const char* sql, Row&& row) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        // Text pointers taken from the row hold only until the next step, so the callbacks copy
        // what they keep.
        row(statement);
    }
    sqlite3_finalize(statement);
}

QString textAt(sqlite3_stmt* statement, int column) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                             sqlite3_column_bytes(statement, column));
}

struct MonthTally {
    int orders = 0;
    double collected = 0;
    int paying = 0;
    double postage = 0;
};

// The counts, the sum owed and the statuses cover orders of every year; the months cover this year
// and the weeks this month. The weeks use only the orders and collected fields of their tallies.
struct Figures {
    int active = 0;
    int completed = 0;
    int overdue = 0;
    double owed = 0;
    std::map<QString, int> activeByStatus;
    MonthTally months[12];
    MonthTally weeks[5];
    std::unordered_map<qint64, double> collectedThisYear;  // by order id, only those that collected
    // Starts at the greatest value, so with no order this year the item query finds no rows.
    qint64 lowestIdThisYear = std::numeric_limits<qint64>::max();
};

// One pass over the orders' few columns the figures need; each distinct status text normalised once.
Figures figuresOfOrders(sqlite3* db, const Bounds& bounds) {
    Figures figures;
    // Keyed by the text as stored: " Ready" and "ready" are two entries that both give "ready",
    // and later rows with the same text skip the conversion.
    std::unordered_map<std::string, QString> normalised;
    eachRow(db,
            "SELECT id, status, due_date, balance, total_price, postage_fee, coalesce(date_placed, due_date) "
            "FROM orders;",
            [&](sqlite3_stmt* row) {
                const std::string raw(reinterpret_cast<const char*>(sqlite3_column_text(row, 1)),
                                      std::size_t(sqlite3_column_bytes(row, 1)));
                auto found = normalised.find(raw);
                if (found == normalised.end()) {
                    found = normalised.emplace(raw, QString::fromStdString(raw).trimmed().toLower()).first;
                }
                const QString& status = found->second;
                const double balance = sqlite3_column_double(row, 3);
                // Summed before the status is looked at, so cancelled and picked up orders count
                // too. A negative balance adds nothing and does not lower the sum.
                figures.owed += balance > 0 ? balance : 0;
                if (status == QLatin1String("picked up")) {
                    ++figures.completed;
                } else if (status != QLatin1String("cancelled")) {
                    ++figures.active;
                    ++figures.activeByStatus[status];
                    // Compared with the start of today, so an order due today is not overdue yet.
                    figures.overdue += sqlite3_column_int64(row, 2) < bounds.today ? 1 : 0;
                }
                const qint64 reference = sqlite3_column_int64(row, 6);
                const int month = Bounds::placeAmong(bounds.monthStarts, reference);
                // Orders outside this year stop here; their part in the totals above is already
                // counted.
                if (month < 0 || month >= 12) {
                    return;
                }
                // Lowered for each of this year's orders, even one that collected nothing, so the
                // range read later may be wider than needed but misses none.
                figures.lowestIdThisYear = std::min(figures.lowestIdThisYear, sqlite3_column_int64(row, 0));
                const double total = sqlite3_column_double(row, 4);
                // A total of 150 with a balance of 30 has collected 120. Without a total, or with
                // a balance as large as it, the result is 0.
                const double collected = total > 0 && total - balance > 0 ? total - balance : 0;
                const double postage = sqlite3_column_double(row, 5);
                MonthTally& tally = figures.months[month];
                ++tally.orders;
                tally.collected += collected;
                tally.paying += collected > 0 ? 1 : 0;
                tally.postage += postage > 0 ? postage : 0;
                const int day = Bounds::placeAmong(bounds.dayStarts, reference);
                // The last place means next month or later, and -1 means an earlier month.
                if (day >= 0 && day < int(bounds.dayStarts.size()) - 1) {
                    // Weeks count from the first of the month, not from a weekday: days 1 to 7 are
                    // week 0, and days 29 to 31 have indexes 28 to 30 and fall in week 4, the last
                    // of the five.
                    ++figures.weeks[day / 7].orders;
                    figures.weeks[day / 7].collected += collected;
                }
                if (collected > 0) {
                    figures.collectedThisYear.emplace(sqlite3_column_int64(row, 0), collected);
                }
            });
    return figures;
}

// Each collected amount shared out over the order's priced, described items by line total. Only the
// items of the orders from this year's lowest id on are read, a range of the index on order ids; the
// collected amounts leave out those of other orders.
QString topProducts(sqlite3* db, const Figures& figures) {
    struct Item {
        qint64 orderId;
        QString name;
        double lineTotal;
    };
    // Items are kept until all rows are read, because an item's share needs the full total of its
    // order, and that is known only at the end.
    std::vector<Item> items;
    std::unordered_map<qint64, double> itemTotals;
    const QByteArray sql =
        QStringLiteral("SELECT order_id, description, line_total FROM order_items WHERE order_id >= %1;")
            .arg(figures.lowestIdThisYear)
            .toUtf8();
    eachRow(db, sql.constData(), [&](sqlite3_stmt* row) {
        const qint64 orderId = sqlite3_column_int64(row, 0);
        const double lineTotal = sqlite3_column_double(row, 2);
        // Both tests come before the name is read, so no text is converted for rows that cannot
        // count. A NULL line total reads as 0 and is left out.
        if (!figures.collectedThisYear.count(orderId) || !(lineTotal > 0)) {
            return;
        }
        QString name = textAt(row, 1).trimmed();
        if (!name.isEmpty()) {
            items.push_back({orderId, std::move(name), lineTotal});
            // Only items that are kept add to the total, so an order's shares add up to the whole
            // amount it collected.
            itemTotals[orderId] += lineTotal;
        }
    });
    std::map<QString, std::pair<double, int>> products;
    for (const Item& item : items) {
        auto& [amount, count] = products[item.name];
        // An order that collected 120 with items of 100 and 50 gives them 80 and 40. The divisor
        // is above zero, as each kept item added a positive line total to it.
        amount += figures.collectedThisYear.at(item.orderId) * item.lineTotal / itemTotals[item.orderId];
        ++count;
    }
    std::vector<std::pair<double, QString>> ranked;
    for (const auto& [name, product] : products) {
        // The amount comes first in the pair, so the sort below goes by it; equal amounts are
        // ordered by name, in reverse.
        ranked.emplace_back(product.first, name);
    }
    std::sort(ranked.begin(), ranked.end(), std::greater<>());
    QStringList lines;
    for (std::size_t i = 0; i < std::min<std::size_t>(10, ranked.size()); ++i) {
        lines << QStringLiteral("%1 %2").arg(ranked[i].second).arg(ranked[i].first, 0, 'f', 2);
    }
    return lines.join(QLatin1Char('\n'));
}

QString lines(const Figures& figures) {
    // The first line holds active, completed, overdue and owed. One line for each active status
    // follows in the order of the map's keys, then twelve months and five weeks, empty ones
    // included.
    QStringList lines{QStringLiteral("%1 %2 %3 %4")
                          .arg(figures.active)
                          .arg(figures.completed)
                          .arg(figures.overdue)
                          .arg(figures.owed, 0, 'f', 2)};
    for (const auto& [status, count] : figures.activeByStatus) {
        lines << QStringLiteral("%1 %2").arg(status).arg(count);
    }
    for (const MonthTally& month : figures.months) {
        lines << QStringLiteral("%1 %2 %3 %4")
                     .arg(month.orders)
                     .arg(month.collected, 0, 'f', 2)
                     .arg(month.paying)
                     .arg(month.postage, 0, 'f', 2);
    }
    for (const MonthTally& week : figures.weeks) {
        lines << QStringLiteral("%1 %2").arg(week.orders).arg(week.collected, 0, 'f', 2);
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

// Everything is read and worked out inside the constructor, so its whole cost falls there. The
// labels hold finished text, which lets the database be closed before the widget is shown.
PlainDashboard::PlainDashboard(const QString& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const Bounds bounds;
    const Figures figures = figuresOfOrders(db, bounds);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(lines(figures), this));
    layout->addWidget(new QLabel(topProducts(db, figures), this));
    sqlite3_close(db);
    resize(1200, 800);
}
