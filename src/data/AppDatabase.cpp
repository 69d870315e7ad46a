#include "data/AppDatabase.h"

#include "data/SchemaMigrator.h"
#include "data/tables/CustomersTable.h"
#include "data/tables/ImageMetadataTable.h"
#include "data/tables/InvoiceFilesTable.h"
#include "data/tables/MeasurementProfilesTable.h"
#include "data/tables/OrderItemsTable.h"
#include "data/tables/OrdersTable.h"
#include "data/tables/QuotationFilesTable.h"
#include "platform/core/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The database holds customers' personal data from its first row, so a new file is the user's alone.
// SQLite gives its journal files the permissions of the database file.
void createPrivateFileWhenMissing(const QString& path) {
    if (QFileInfo::exists(path)) {
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner)) {
        throw DatabaseError(QStringLiteral("Cannot create the database file %1: %2")
                                .arg(QDir::toNativeSeparators(path), file.errorString()));
    }
}

// With a write-ahead log, readers of the file (the program's workers, another program with the file
// open) never hold a save back. The mode stays in the file. When another program holds the file at
// this moment, the rollback journal serves this run and the next opening tries again.
void writeAhead(Connection& connection) {
    try {
        connection.execute(QStringLiteral("PRAGMA journal_mode = WAL;"));
    } catch (const AppError&) {
    }
}

QSet<QString> allTableNames() {
    QSet<QString> names;
    for (const TableSchema* table : AppDatabase::allTables()) {
        names.insert(table->name());
    }
    return names;
}

}  // namespace

AppDatabase::AppDatabase(FileLocator locateFile, QObject* parent)
    : QObject(parent),
      locateFile_(std::move(locateFile)),
      latestTableRows_([this]() -> std::optional<std::int64_t> {
          if (reports_.isHolding()) {
              return std::nullopt;
          }
          // A report may name a change the row count misses (a table altered).
          return connection().totalChanges() + std::int64_t(reports_.postedCount());
      }) {}

AppDatabase::~AppDatabase() {
    close();
}

QString AppDatabase::defaultFilePath() {
    return QDir(appPaths().documentsFolder()).filePath(QStringLiteral("seamdesk.sqlite"));
}

const std::vector<const TableSchema*>& AppDatabase::allTables() {
    static const std::vector<const TableSchema*> tables{
        &CustomersTable::schema(),     &MeasurementProfilesTable::schema(), &OrdersTable::schema(),
        &OrderItemsTable::schema(),    &ImageMetadataTable::schema(),       &InvoiceFilesTable::schema(),
        &QuotationFilesTable::schema()};
    return tables;
}

Connection& AppDatabase::connection() {
    if (closed_) {
        throw DatabaseError(QStringLiteral("The database is closed."));
    }
    if (failure_) {
        std::rethrow_exception(failure_);
    }
    if (!connection_) {
        open();
    }
    return *connection_;
}

void AppDatabase::open() {
    try {
        path_ = locateFile_();
    } catch (...) {
        failure_ = std::current_exception();
        throw;
    }
    // A file that cannot be opened may open at the next statement; a failed schema step may not.
    createPrivateFileWhenMissing(path_);
    auto connection = std::make_unique<Connection>(path_);
    writeAhead(*connection);
    try {
        SchemaMigrator migrator(*connection);
        migrator.migrate();
        migrator.createIndexes();
    } catch (...) {
        failure_ = std::current_exception();
        throw;
    }
    connection_ = std::move(connection);
}

void AppDatabase::close() {
    if (closed_) {
        return;
    }
    endLiveQueries();
    connection_.reset();
    closed_ = true;
}

std::int64_t AppDatabase::execute(const QString& sql, const SqlValues& values, const QString& changedTable) {
    Connection& db = connection();
    db.run(sql, values);
    const std::int64_t changed = db.changes();
    if (changed > 0) {
        reports_.noteReset({changedTable});
    }
    return changed;
}

std::int64_t AppDatabase::insertColumns(const QString& table, const std::vector<ColumnValue>& values) {
    QStringList names;
    QStringList placeholders;
    SqlValues bound;
    for (const ColumnValue& value : values) {
        names << QLatin1Char('"') + value.column->name + QLatin1Char('"');
        placeholders << QStringLiteral("?");
        bound.push_back(value.value);
    }
    const QString sql = values.empty() ? QStringLiteral("INSERT INTO \"%1\" DEFAULT VALUES;").arg(table)
                                       : QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3);")
                                             .arg(table, names.join(", "), placeholders.join(", "));
    Connection& db = connection();
    db.run(sql, bound);
    const std::int64_t id = db.lastInsertId();
    reports_.noteRow(table, id, RowChange::added);
    return id;
}

std::int64_t AppDatabase::updateColumns(const QString& table, std::int64_t id,
                                        const std::vector<ColumnValue>& values) {
    if (values.empty()) {
        return 0;
    }
    QStringList assignments;
    SqlValues bound;
    for (const ColumnValue& value : values) {
        assignments << QStringLiteral("\"%1\" = ?").arg(value.column->name);
        bound.push_back(value.value);
    }
    bound.push_back(id);
    return runOnRow(
        QStringLiteral("UPDATE \"%1\" SET %2 WHERE \"id\" = ?;").arg(table, assignments.join(", ")), bound,
        table, id, RowChange::replaced);
}

std::int64_t AppDatabase::deleteRow(const QString& table, std::int64_t id) {
    return runOnRow(QStringLiteral("DELETE FROM \"%1\" WHERE \"id\" = ?;").arg(table), {id}, table, id, RowChange::removed);
}

std::int64_t AppDatabase::deleteWhere(const QString& table, const QString& condition,
                                      const SqlValues& values) {
    StatementUse statement = connection().use(
        QStringLiteral("DELETE FROM \"%1\" WHERE %2 RETURNING \"id\";").arg(table, condition), values);
    std::int64_t deleted = 0;
    while (statement->step()) {
        reports_.noteRow(table, statement->integerAt(0), RowChange::removed);
        ++deleted;
    }
    return deleted;
}

std::int64_t AppDatabase::runOnRow(const QString& sql, const SqlValues& values, const QString& table,
                                   std::int64_t id, RowChange change) {
    Connection& db = connection();
    db.run(sql, values);
    const std::int64_t changed = db.changes();
    if (changed > 0) {
        reports_.noteRow(table, id, change);
    }
    return changed;
}

std::optional<IdSpan> AppDatabase::idSpanOf(const QString& table) {
    // Apart: SQLite finds a lone min or max in the id's tree, but walks the table for both in one select.
    const std::optional<std::int64_t> lowest =
        connection().integerQuery(QStringLiteral("SELECT min(\"id\") FROM \"%1\";").arg(table));
    if (!lowest) {
        return std::nullopt;
    }
    const std::int64_t highest =
        connection().integerQuery(QStringLiteral("SELECT max(\"id\") FROM \"%1\";").arg(table)).value_or(*lowest);
    return IdSpan{*lowest, highest};
}

void AppDatabase::endLiveQueries() {
    reports_.endAll();
    latestTableRows_.clear();
}

void AppDatabase::wipeAllTables() {
    Transaction transaction = beginTransaction();
    for (const TableSchema* table : allTables()) {
        connection().execute(QStringLiteral("DELETE FROM \"%1\";").arg(table->name()));
    }
    // Told even when a table was empty already, so no screen keeps showing deleted rows.
    reports_.noteReset(allTableNames());
    transaction.commit();
}

QString AppDatabase::selectColumnsOf(const TableSchema& schema) {
    return QStringLiteral("SELECT \"%1\" FROM \"%2\"")
        .arg(schema.columnNames().join(QStringLiteral("\", \"")), schema.name());
}
