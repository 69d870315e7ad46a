/*
 * Gives a table a new definition by copying its rows into a new table, dropping the old one and
 * renaming the copy. What SQLite discards with the old table, its indexes and its id counter, is
 * read beforehand and put back afterwards. A savepoint encloses all of it, so it works inside an
 * open transaction too.
 */
#include "data/TableRebuilder.h"

#include "data/schema/TableSchema.h"
#include "data/sql/Connection.h"

#include <QStringList>

namespace {

QString quoted(const QString& name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

}  // namespace

// transforms maps a column name to the SQL expression, over the old table, that supplies its new
// value; other columns are copied unchanged.
void TableRebuilder::rebuild(const TableSchema& table, const QHash<QString, QString>& transforms) {
    const QString name = table.name();
    const QString copyName = QStringLiteral("tmp_for_copy_") + name;
    connection_.execute(QStringLiteral("SAVEPOINT rebuild;"));
    try {
        QStringList indexSql;
        {
            StatementUse kept = connection_.use(
                QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE tbl_name = ?;"), {name});
            while (kept->step()) {
                const int sql = kept->columnIndex(u"sql");
                // Indexes that SQLite makes itself for UNIQUE or PRIMARY KEY have no SQL text; the
                // new table's definition brings its own.
                if (kept->textAt(kept->columnIndex(u"type")) == QLatin1String("index") && !kept->isNull(sql)) {
                    indexSql << kept->textAt(sql);
                }
            }
        }
        // Has to be read before the drop, which also deletes the table's row in sqlite_sequence.
        const std::int64_t sequence =
            connection_.integerQuery(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?;"), {name})
                .value_or(0);
        connection_.execute(table.createStatement(copyName));
        copyRows(table, copyName, transforms);
        connection_.execute(QStringLiteral("DROP TABLE %1;").arg(quoted(name)));
        renameLegacy(copyName, name);
        for (const QString& sql : indexSql) {
            connection_.execute(sql);
        }
        keepSequenceAtLeast(name, sequence);
        connection_.execute(QStringLiteral("RELEASE rebuild;"));
    } catch (...) {
        // ROLLBACK TO undoes the changes but leaves the savepoint open, so it is released as well.
        connection_.execute(QStringLiteral("ROLLBACK TO rebuild; RELEASE rebuild;"));
        throw;
    }
}

// Columns are matched by name, so their order may differ between the tables. The old table must
// hold each column without a transform: SQLite may read an unknown name in double quotes as text
// instead of failing.
void TableRebuilder::copyRows(const TableSchema& table, const QString& copyName,
                              const QHash<QString, QString>& transforms) {
    QStringList targets;
    QStringList sources;
    for (const QString& column : table.columnNames()) {
        targets << quoted(column);
        sources << transforms.value(column, quoted(column));
    }
    connection_.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4;")
                            .arg(quoted(copyName), targets.join(", "), sources.join(", "), quoted(table.name())));
}

// While the old table is gone, a view or trigger that names it refers to nothing. The newer RENAME
// checks the whole schema and can fail on that; the legacy one does not. A setting that was
// already on stays on.
void TableRebuilder::renameLegacy(const QString& from, const QString& to) {
    const bool wasLegacy = connection_.integerQuery(QStringLiteral("PRAGMA legacy_alter_table;")).value_or(0) != 0;
    if (!wasLegacy) {
        connection_.execute(QStringLiteral("PRAGMA legacy_alter_table = 1;"));
    }
    connection_.execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2;").arg(quoted(from), quoted(to)));
    if (!wasLegacy) {
        connection_.execute(QStringLiteral("PRAGMA legacy_alter_table = 0;"));
    }
}

// Copying sets the counter only to the highest id present. If ids 41 to 45 were deleted before,
// the copy leaves 40 and this restores 45, so the next row gets 46.
void TableRebuilder::keepSequenceAtLeast(const QString& table, std::int64_t sequence) {
    const auto current =
        connection_.integerQuery(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?;"), {table});
    if (current && *current >= sequence) {
        return;
    }
    if (current) {
        connection_.run(QStringLiteral("UPDATE sqlite_sequence SET seq = ? WHERE name = ?;"), {sequence, table});
    } else if (sequence > 0) {
        connection_.run(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?);"),
                                 {table, sequence});
    }
}
