#pragma once

#include "data/DataPathSizes.h"
#include "data/schema/RowMapping.h"
#include "data/schema/TableSchema.h"
#include "data/sql/ChangeReports.h"
#include "data/sql/Connection.h"
#include "data/sql/LiveQuery.h"
#include "data/sql/RowAppender.h"
#include "data/sql/Transaction.h"
#include "data/TableRangeReader.h"

#include <QObject>
#include <QThread>
#include <QThreadPool>
#include <QStringList>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The program's one database "seamdesk.sqlite" in the Documents folder. The file is opened, created or
// upgraded at the first statement; every statement runs synchronously on the calling (UI) thread, except
// the whole read of a large table for a live query, which a worker makes on its own connection.
// Writes report the tables they changed, and live queries on those tables run again.
class AppDatabase : public QObject {
    Q_OBJECT
public:
    static constexpr int schemaVersion = 14;
    using FileLocator = std::function<QString()>;

    explicit AppDatabase(FileLocator locateFile = defaultFilePath, QObject* parent = nullptr);
    ~AppDatabase() override;

    static QString defaultFilePath();
    // The seven tables in their fixed order: creation and the wipe go through them in this order.
    static const std::vector<const TableSchema*>& allTables();

    // Opens the file on first use. A failed creation or upgrade is remembered: every later statement
    // fails with the same error. After close every statement fails.
    Connection& connection();
    ChangeReports& changeReports() { return reports_; }
    // The file opened, or tried at the last opening; empty before one or when none could be located.
    const QString& filePath() const { return path_; }

    template <class Row>
    std::vector<Row> select(const QString& sql, const SqlValues& values = {}) {
        std::vector<Row> rows;
        RowAppender<Row> appender(rows);
        selectInto(appender, sql, values);
        return rows;
    }

    // Adds the result to rows (a RowAppender or a SharedRowsBuilder).
    template <class Rows>
    void selectInto(Rows& rows, const QString& sql, const SqlValues& values = {}) {
        StatementUse statement = connection().use(sql, values);
        readAllRows(*statement, rows);
    }

    template <class Row>
    std::optional<Row> selectOne(const QString& sql, const SqlValues& values = {}) {
        StatementUse statement = connection().use(sql, values);
        if (!statement->step()) {
            return std::nullopt;
        }
        return RowReader<Row>(*statement).read(*statement);
    }

    // Runs one writing statement, which cannot name its rows; reports a reset of the table when at
    // least one row changed. Returns the count.
    std::int64_t execute(const QString& sql, const SqlValues& values, const QString& changedTable);

    // Checks the partial row, inserts its present fields and returns the new id.
    template <class Companion>
    std::int64_t insert(const Companion& companion) {
        validateCompanion(companion, WriteKind::insert);
        return insertColumns(Companion::Table::schema().name(), companionToColumns(companion));
    }

    // Deletes the row with that id; reports it when it existed. Returns the number of rows deleted.
    std::int64_t deleteRow(const QString& table, std::int64_t id);
    // Deletes the rows of the table that meet the condition and reports each by its id, so queries
    // of the whole table drop only those. Returns the number of rows deleted.
    std::int64_t deleteWhere(const QString& table, const QString& condition, const SqlValues& values);

    // Checks the partial row and sets its present fields on the row with that id. Returns the number of
    // rows changed; a partial row without present fields runs nothing and returns 0.
    template <class Companion>
    std::int64_t update(std::int64_t id, const Companion& companion) {
        validateCompanion(companion, WriteKind::update);
        return updateColumns(Companion::Table::schema().name(), id, companionToColumns(companion));
    }

    Transaction beginTransaction() { return Transaction(connection(), reports_); }

    // A live query owned by owner, re-run on every change report naming one of tables.
    template <class Row>
    LiveQuery<Row>* watch(QObject* owner, QStringList tables, QString sql, SqlValues values = {}) {
        return watch<Row>(owner, std::move(tables),
                          [this, sql = std::move(sql), values = std::move(values)](
                              SharedRowsBuilder<Row>& rows) { selectInto(rows, sql, values); });
    }

    template <class Row>
    LiveQuery<Row>* watch(QObject* owner, QStringList tables, typename LiveQuery<Row>::Runner runner) {
        return new LiveQuery<Row>(&reports_, std::move(tables), std::move(runner), owner);
    }

    // A live query of every row of one table, in the order the table stores them (by id), reading only
    // the columns of Row (a whole row or a lean one). After an insert or update it reads only the rows
    // written; the queries of one table and row type share its rows. A large table is read whole on a
    // worker.
    template <class Row>
    LiveQuery<Row>* watchTable(QObject* owner) {
        return watchRowsOfTable<Row>(owner, {}, {}, &latestTableRows_);
    }

    // Starts the whole read of a large table on workers before a screen asks for it, as watchTable
    // would; the first watchTable<Row> of the table takes it while nothing was written since. A small
    // table is not read ahead: its query reads it at once.
    template <class Row>
    void readTableAhead() {
        if (std::optional<QFuture<WorkerRows<Row>>> read = startWholeRead<Row>({})) {
            latestTableRows_.keepReadAhead<Row>(Row::Table::schema().name(), *read);
        }
    }

    // Like watchTable, for the rows of the table that meet a condition on their own columns
    // ("\"order_id\" >= ?"): a row written is read again with the condition, so it joins or leaves the
    // rows as it meets it or not. Its rows are its own, shared with no other query.
    template <class Row>
    LiveQuery<Row>* watchTableWhere(QObject* owner, const QString& condition, const SqlValues& values) {
        return watchRowsOfTable<Row>(owner, condition, values, nullptr);
    }
    // "SELECT "a", "b" FROM "table"" over the columns of the schema.
    static QString selectColumnsOf(const TableSchema& schema);

    // Whole tables that may hold at least fromRows rows are read on workers; the workers (as many as
    // there are cores) take ranges of idsPerRange ids in turn. Tests lower them, and may hold a worker once it has read a range (afterRead runs on it).
    struct WorkerReads {
        std::int64_t fromRows = DataPathSizes::workerReadFromRows;
        std::int64_t idsPerRange = DataPathSizes::idsPerWorkerRange;
        std::size_t workers = std::size_t(QThread::idealThreadCount());
        std::function<void()> afterRead;
    };
    WorkerReads& workerReads() { return workerReads_; }

    // Where the file is, or would be created at the first statement.
    QString fileLocation() const { return path_.isEmpty() ? locateFile_() : path_; }
    // Ends every live query and forgets the rows they share, because another connection is about to
    // put new content in the file (a restore). Statements still run, on whatever the file then holds.
    void endLiveQueries();

    // Empties the seven tables in one transaction; the id sequences keep their values.
    void wipeAllTables();

    // Ends every live query and closes the connection; the database is never opened again.
    void close();

private:
    // An empty condition takes every row.
    template <class Row>
    LiveQuery<Row>* watchRowsOfTable(QObject* owner, const QString& condition, const SqlValues& values,
                                     LatestTableRows* latest) {
        const QString select = selectColumnsOf(Row::Table::schema());
        const QString& table = Row::Table::schema().name();
        const QString where = condition.isEmpty() ? QString() : QStringLiteral(" WHERE (%1)").arg(condition);
        LiveQuery<Row>* query = watch<Row>(owner, {table}, select + where + QLatin1Char(';'), values);
        const QString rowWithId =
            select + (condition.isEmpty() ? QStringLiteral(" WHERE ") : where + QStringLiteral(" AND ")) +
            QStringLiteral("\"id\" = ?;");
        query->followChangedRows(
            [this, values, rowWithId](std::int64_t id, SharedRowsBuilder<Row>& rows) {
                SqlValues bound = values;
                bound.push_back(id);
                selectInto(rows, rowWithId, bound);
            },
            latest);
        query->readLargeResultsOnWorker(
            [this, latest, table, which = RowCondition{condition, values}]() -> std::optional<QFuture<WorkerRows<Row>>> {
                if (latest) {
                    if (std::optional<QFuture<WorkerRows<Row>>> ahead = latest->takeReadAhead<Row>(table)) {
                        return ahead;
                    }
                }
                return startWholeRead<Row>(which);
            });
        return query;
    }

    // Starts reading the rows of the table that meet the condition on workers, or gives none when
    // the table is small enough to read here at once.
    template <class Row>
    std::optional<QFuture<WorkerRows<Row>>> startWholeRead(const RowCondition& which) {
        const std::optional<IdSpan> span = idSpanOf(Row::Table::schema().name());
        if (!span || span->rowsAtMost() < workerReads_.fromRows) {
            return std::nullopt;
        }
        std::vector<IdRange> ranges = span->ranges(workerReads_.idsPerRange);
        const std::size_t rowsPerRange = std::size_t(span->rowsAtMost()) / ranges.size() + 1;
        return readRangesOnWorkers<Row>(
            readers_, std::move(ranges), workerReads_.workers,
            [path = connection().path(), select = selectColumnsOf(Row::Table::schema()), which, rowsPerRange,
             afterRead = workerReads_.afterRead]() -> RangeReader<Row> {
                auto reader = std::make_shared<TableRangeReader<Row>>(path, select, which, rowsPerRange);
                return [reader, afterRead](const IdRange& ids, const StopAsked& stopAsked) {
                    SharedRows<Row> rows = reader->read(ids, stopAsked);
                    if (afterRead) {
                        afterRead();
                    }
                    return rows;
                };
            });
    }
    void open();
    std::int64_t insertColumns(const QString& table, const std::vector<ColumnValue>& values);
    std::int64_t updateColumns(const QString& table, std::int64_t id, const std::vector<ColumnValue>& values);
    // Runs a statement that writes at most the row with that id and reports the change when it made it.
    std::int64_t runOnRow(const QString& sql, const SqlValues& values, const QString& table, std::int64_t id,
                          RowChange change);
    // The table's lowest and highest id, none when it is empty: two look-ups, no count.
    std::optional<IdSpan> idSpanOf(const QString& table);

    FileLocator locateFile_;
    QString path_;
    ChangeReports reports_;
    LatestTableRows latestTableRows_;
    WorkerReads workerReads_;
    std::unique_ptr<Connection> connection_;
    std::exception_ptr failure_;
    bool closed_ = false;
    // The threads of the whole reads. At the normal priority: at the lowest (SCHED_IDLE on Linux) any
    // busy program on the computer held the shop's rows back for as long as it ran. Last, so it is
    // destroyed first, waiting for reads that stop at their next step.
    QThreadPool readers_;
};
