/*
 * Keeps a live count of measurement profiles per customer, counted again by the database after
 * writes to that table.
 */
#include "data/ProfileCounts.h"

LiveQuery<CustomerRowCount>* watchProfileCounts(AppDatabase& db, QObject* owner) {
    return db.watch<CustomerRowCount>(
        owner, {QStringLiteral("measurement_profiles")}, [&db](SharedRowsBuilder<CustomerRowCount>& rows) {
            // Grouping yields rows only for customers with at least one profile, so a reader must
            // take a missing customer as 0.
            StatementUse statement = db.connection().use(
                QStringLiteral("SELECT customer_id, COUNT(*) AS profiles FROM measurement_profiles "
                               "GROUP BY customer_id ORDER BY customer_id;"));
            // Column positions are looked up once, before the loop.
            const int customer = statement->columnIndex(u"customer_id");
            const int profiles = statement->columnIndex(u"profiles");
            while (statement->step()) {
                CustomerRowCount& row = rows.next();
                row.id = statement->integerAt(customer);
                row.count = int(statement->integerAt(profiles));
            }
        });
}
