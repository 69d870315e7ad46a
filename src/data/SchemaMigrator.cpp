/*
 * Compares the version number stored in the file with the program's and either creates the tables,
 * replays the missing upgrade steps or refuses the file. Each step works from the current table
 * definitions, so a table made in an early step already has the columns later steps add, and those
 * steps skip them. The new version number is written last, inside the same transaction as the
 * steps. The indexes are made separately, in a transaction of their own; SQLite does not nest
 * BEGIN, so createIndexes has to run after migrate has finished, when the tables and columns it
 * names exist.
 */
#include "data/SchemaMigrator.h"

#include "data/AppDatabase.h"
#include "data/SchemaVersionError.h"
#include "data/TableRebuilder.h"
#include "data/sql/Connection.h"
#include "data/tables/ImageMetadataTable.h"
#include "data/tables/InvoiceFilesTable.h"
#include "data/tables/MeasurementProfilesTable.h"
#include "data/tables/OrderItemsTable.h"
#include "data/tables/OrdersTable.h"
#include "data/tables/QuotationFilesTable.h"

namespace {

// Columns that older versions of the program added to existing tables, step by step.
const QStringList profileColumnsOfVersion4{"height",
                                           "weight",
                                           "neck_circumference",
                                           "shoulder_width",
                                           "shoulder_slope",
                                           "chest_depth",
                                           "back_width",
                                           "armhole",
                                           "underbust",
                                           "shoulder_to_bust",
                                           "shoulder_to_waist",
                                           "shoulder_to_hem",
                                           "bicep_circumference",
                                           "elbow_circumference",
                                           "wrist_circumference",
                                           "trouser_waist",
                                           "rise_front",
                                           "rise_back",
                                           "inseam",
                                           "outseam",
                                           "thigh_circumference",
                                           "knee_circumference",
                                           "leg_opening",
                                           "posture",
                                           "shoulder_balance"};

const QStringList orderColumnsOfVersion5{"date_placed",        "fitting_date",
                                         "tailor_assigned",    "quantity",
                                         "fit_style",          "fabric_type",
                                         "fabric_code",        "fabric_color_pattern",
                                         "fabric_source",      "fabric_length_used",
                                         "collar_type",        "sleeve_style",
                                         "cuff_type",          "placket_style",
                                         "pocket_style",       "pocket_count",
                                         "button_type",        "button_color",
                                         "button_count",       "has_lining",
                                         "lining_type",        "hem_style",
                                         "waistband_style",    "has_pleats_darts",
                                         "pleats_darts_count", "closure_type",
                                         "ease_adjustment",    "fitting_notes",
                                         "posture_notes",      "base_price",
                                         "addons_cost",        "fabric_cost",
                                         "total_price",        "payment_status",
                                         "payment_method",     "delivery_method",
                                         "delivery_address",   "urgency"};

// Every order becomes one line item, as orders had no items before version 11. An order that has
// items already keeps just those, so a wrong stored version can never double them.
const char* const fillOrderItemsSql =
    "INSERT INTO order_items (order_id, item_type, description, quantity, unit_price, line_total, "
    "profile_id, notes) "
    "SELECT id, 'garment', COALESCE(NULLIF(TRIM(garment_type), ''), 'Garment'), "
    "CASE WHEN quantity IS NULL OR quantity < 1 THEN 1 ELSE quantity END, "
    "CASE WHEN quantity IS NULL OR quantity <= 0 THEN COALESCE(total_price, 0.0) "
    "ELSE COALESCE(total_price, 0.0) / CAST(quantity AS REAL) END, "
    "COALESCE(total_price, 0.0), profile_id, NULL FROM orders "
    "WHERE NOT EXISTS (SELECT 1 FROM order_items WHERE order_items.order_id = orders.id);";

QStringList columnsOf(Connection& connection, const QString& table) {
    QStringList names;
    StatementUse info = connection.use(QStringLiteral("PRAGMA table_info(\"%1\");").arg(table));
    const int nameColumn = info->columnIndex(u"name");
    while (info->step()) {
        names << info->textAt(nameColumn);
    }
    return names;
}

}  // namespace

void SchemaMigrator::migrate() {
    // SQLite gives a new file the user_version 0, so 0 stands for a file without tables further
    // down.
    const int stored = int(connection_.integerQuery(QStringLiteral("PRAGMA user_version;")).value_or(0));
    // A file that is up to date is only read: no transaction is opened for it.
    if (stored == AppDatabase::schemaVersion) {
        return;
    }
    // A newer program wrote the file, or none ever did; upgrading it would run steps that never existed.
    if (stored > AppDatabase::schemaVersion || stored < 0) {
        throw SchemaVersionError(connection_.path(), stored);
    }
    connection_.execute(QStringLiteral("BEGIN;"));
    try {
        if (stored == 0) {
            createAllTables();
        } else {
            upgradeFrom(stored);
        }
        // user_version is part of the database file and follows the transaction, so a rollback
        // also restores the old number. Were it written after COMMIT, an interruption between the
        // two would leave an upgraded file with its old version, and the steps would run again.
        connection_.execute(QStringLiteral("PRAGMA user_version = %1;").arg(AppDatabase::schemaVersion));
        connection_.execute(QStringLiteral("COMMIT;"));
    } catch (...) {
        // Undoes the finished steps as well as the failed one before the caller sees the error.
        connection_.execute(QStringLiteral("ROLLBACK;"));
        throw;
    }
}

// Puts all statements into one script with its own BEGIN and COMMIT. The name joins table and
// column, as in "orders_by_due_date", so several indexes of one table do not collide, and IF NOT
// EXISTS makes later runs leave existing ones alone.
void SchemaMigrator::createIndexes() {
    static const std::pair<const char*, const char*> indexed[] = {
        {"order_items", "order_id"},    {"orders", "customer_id"},
        {"orders", "profile_id"},       {"orders", "due_date"},
        {"measurement_profiles", "customer_id"},
        {"image_metadata", "order_id"}, {"image_metadata", "profile_id"}};
    QString sql = QStringLiteral("BEGIN;");
    for (const auto& [table, column] : indexed) {
        sql += QStringLiteral("CREATE INDEX IF NOT EXISTS \"%1_by_%2\" ON \"%1\" (\"%2\");")
                   .arg(QLatin1String(table), QLatin1String(column));
    }
    connection_.execute(sql + QStringLiteral("COMMIT;"));
}

// A new file gets the current definitions directly, without passing through the upgrade steps.
void SchemaMigrator::createAllTables() {
    for (const TableSchema* table : AppDatabase::allTables()) {
        createTable(*table);
    }
}

// Runs the steps one by one in rising order, since later ones rely on tables and columns of
// earlier ones. With schemaVersion 14, a stored 11 runs 12, 13 and 14.
void SchemaMigrator::upgradeFrom(int storedVersion) {
    for (int step = storedVersion + 1; step <= AppDatabase::schemaVersion; ++step) {
        runStep(step);
    }
}

// Brings the file from the version before toVersion to toVersion. A number without a case does
// nothing, and migrate still stores the new version, so raising schemaVersion for a changed table
// needs a case here.
void SchemaMigrator::runStep(int toVersion) {
    const TableSchema& profiles = MeasurementProfilesTable::schema();
    const TableSchema& orders = OrdersTable::schema();
    const TableSchema& images = ImageMetadataTable::schema();
    const TableSchema& quotations = QuotationFilesTable::schema();
    switch (toVersion) {
        case 2:
            createTable(profiles);
            createTable(orders);
            break;
        case 3:
            createTable(images);
            break;
        case 4:
            addMissingColumns(profiles, profileColumnsOfVersion4);
            break;
        case 5:
            addMissingColumns(orders, orderColumnsOfVersion5);
            break;
        case 6:
            addMissingColumns(images, {"order_id"});
            break;
        case 7:
            createTable(InvoiceFilesTable::schema());
            break;
        case 8:
            addMissingColumns(profiles, {"shoulder_to_waist_back", "bust_to_bust"});
            break;
        case 9:
            addMissingColumns(profiles, {"front_chest_width"});
            break;
        case 10:
            addMissingColumns(profiles, {"chest_circumference_new", "back_chest_width_new"});
            break;
        case 11:
            addMissingColumns(orders, {"postage_fee"});
            // The table has to exist before it is filled, and the filling reads the quantity and
            // total_price of orders, which step 5 made sure of.
            createTable(OrderItemsTable::schema());
            fillOrderItemsFromOrders();
            break;
        case 12:
            createTable(quotations);
            break;
        case 13:
            addMissingColumns(quotations, {"line_items_json"});
            break;
        case 14:
            rebuildQuantityTables();
            break;
    }
}

void SchemaMigrator::createTable(const TableSchema& table) {
    connection_.execute(table.createStatement());
}

// The check matters when an earlier step of the same run created the table: from version 1, step 2
// makes the profiles with "height" already in place, and adding it again in step 4 would fail.
// Each name must be a column of the current schema, as its definition is taken from there. On a
// table with rows, SQLite refuses a new NOT NULL column that has no non-null default.
void SchemaMigrator::addMissingColumns(const TableSchema& table, const QStringList& columns) {
    const QStringList existing = columnsOf(connection_, table.name());
    for (const QString& name : columns) {
        if (!existing.contains(name)) {
            connection_.execute(QStringLiteral("ALTER TABLE \"%1\" ADD COLUMN %2;")
                                    .arg(table.name(), table.column(name)->definition()));
        }
    }
}

// An order of quantity 3 and total_price 90 becomes an item with quantity 3, unit_price 30 and
// line_total 90. Without a quantity the item gets quantity 1 and the whole total as its unit
// price; without a total both prices are 0. A blank garment_type gives the description 'Garment'.
void SchemaMigrator::fillOrderItemsFromOrders() {
    connection_.execute(QString::fromLatin1(fillOrderItemsSql));
}

// SQLite cannot change the type of an existing column with ALTER TABLE, so orders and order_items
// are copied into tables of the current definition, with their quantities cast to REAL: 3 becomes
// 3.0 and NULL stays NULL. The rebuilder's savepoints nest inside the transaction of migrate.
void SchemaMigrator::rebuildQuantityTables() {
    QStringList tables;
    {
        // The block ends the use of this statement before a table is rebuilt, because SQLite
        // refuses to drop a table while a SELECT is still active on the connection.
        StatementUse names =
            connection_.use(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table';"));
        while (names->step()) {
            tables << names->textAt(names->columnIndex(u"name"));
        }
    }
    // True only when the table has all the wanted columns. A table that fails the test is left as
    // it is and the upgrade goes on, since the rebuild selects the columns of the current schema
    // from the old table and relies on their being there.
    auto hasColumns = [this](const QString& table, const QStringList& wanted) {
        const QStringList existing = columnsOf(connection_, table);
        return std::all_of(wanted.begin(), wanted.end(),
                           [&](const QString& c) { return existing.contains(c); });
    };
    TableRebuilder rebuilder(connection_);
    if (tables.contains("orders") &&
        hasColumns("orders", {"has_lining", "has_pleats_darts", "postage_fee"})) {
        rebuilder.rebuild(OrdersTable::schema(), {{"quantity", "CAST(\"quantity\" AS REAL)"}});
    }
    if (tables.contains("order_items") &&
        hasColumns("order_items", {"item_type", "quantity", "line_total"})) {
        rebuilder.rebuild(OrderItemsTable::schema(), {{"quantity", "CAST(\"quantity\" AS REAL)"}});
    }
}
