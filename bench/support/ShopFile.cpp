/*
 * Fills a shop database with generated customers, profiles, orders and items through one SQL
 * script. Values come from row numbers, so equal counts give the same rows apart from the dates.
 * The tables must be empty with ids starting at 1, because later inserts refer to earlier rows by
 * computed id.
 */
#include "support/ShopFile.h"

#include "data/AppDatabase.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>

void writeShopFile(const QString& path, int customers, int orders) {
    AppDatabase db([path] { return path; });
    // The last orders are placed no later than sixteen days before the year ends, so every due date
    // (two weeks after placing) falls in this year: the program and its floors then show the same year,
    // whatever day of the year the bench runs on.
    const qint64 yearEnd = QDateTime(QDate(QDate::currentDate().year() + 1, 1, 1), QTime(0, 0)).toSecsSinceEpoch();
    const qint64 end = std::min(QDateTime::currentSecsSinceEpoch(), yearEnd - 16 * 86400);
    // Spreads the orders over three years: 10000 orders give 94608000 / 10000, cut to 9460 seconds
    // apart. The inner max avoids dividing by zero, the outer one keeps the spacing above zero.
    const qint64 spacing = std::max<qint64>(1, 3 * 365 * 86400 / std::max(1, orders));
    // Orders go round the customers: with 100 of them, order 101 belongs to customer 1. Items come
    // in pairs, i / 2 + 1 putting items 0 and 1 on order 1. QString::arg sees the %07 of printf as
    // marker 7, which survives because the four arguments fill the lower markers; a fifth would
    // overwrite it.
    db.connection().execute(
        QStringLiteral(
            "BEGIN;"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "INSERT INTO customers (full_name, phone, email, address, created_at) "
            "SELECT 'Customer ' || i, '6012' || printf('%07d', i), "
            "CASE WHEN i % 3 = 0 THEN 'customer' || i || '@example.com' END, "
            "CASE WHEN i % 4 = 0 THEN 'Jalan ' || (i % 90) || ', Kuala Lumpur' END, 1600000000 + i FROM n;"
            "INSERT INTO measurement_profiles (customer_id, label, gender) "
            "SELECT id, 'Main', CASE WHEN id % 2 = 0 THEN 'male' ELSE 'female' END FROM customers;"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %2) "
            "INSERT INTO orders (customer_id, profile_id, garment_type, date_placed, due_date, balance, "
            "total_price, postage_fee, status) "
            "SELECT (i - 1) % %1 + 1, (i - 1) % %1 + 1, 'Garment ' || (i % 25), "
            "CASE WHEN i % 10 = 0 THEN NULL ELSE %3 + i * %4 END, %3 + i * %4 + 14 * 86400, "
            "CASE WHEN i % 3 = 0 THEN 20.0 ELSE 0.0 END, 50.0 + i % 400, "
            "CASE WHEN i % 5 = 0 THEN 8.0 ELSE 0.0 END, "
            "CASE i % 8 WHEN 0 THEN 'new' WHEN 1 THEN 'not started' WHEN 2 THEN 'pattern' "
            "WHEN 3 THEN 'cutting' WHEN 4 THEN 'in progress' WHEN 5 THEN 'ready' "
            "WHEN 6 THEN 'picked up' ELSE 'cancelled' END FROM n;"
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 2 * %2 - 1) "
            "INSERT INTO order_items (order_id, item_type, description, quantity, unit_price, line_total) "
            "SELECT i / 2 + 1, 'garment', 'Product ' || ((i / 2 + (i % 2) * 7) % 40), 1.0, "
            "CASE WHEN i % 2 = 0 THEN 30.0 + i / 2 % 200 ELSE 20.0 END, "
            "CASE WHEN i % 2 = 0 THEN 30.0 + i / 2 % 200 ELSE 20.0 END FROM n;"
            "COMMIT;")
            .arg(customers)
            .arg(orders)
            .arg(end - 3 * 365 * 86400)
            .arg(spacing));
}
