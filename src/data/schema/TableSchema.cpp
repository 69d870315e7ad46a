/*
 * Keeps a table's columns in the order given and derives lookups, name lists, narrowed schemas and
 * the CREATE TABLE text from them. That order carries through to the names and the SQL.
 */
#include "data/schema/TableSchema.h"

#include <algorithm>

TableSchema::TableSchema(const char* name, std::initializer_list<ColumnInfo> columns)
    : name_(QString::fromLatin1(name)) {
    columns_.reserve(columns.size());
    for (const ColumnInfo& info : columns) {
        columns_.emplace_back(info);
    }
}

// The pointer aims into this schema's own vector, so it must not outlive the schema.
const Column* TableSchema::column(const QString& sqlName) const {
    for (const Column& column : columns_) {
        if (column.name == sqlName) {
            return &column;
        }
    }
    return nullptr;
}

QStringList TableSchema::columnNames() const {
    QStringList names;
    for (const Column& column : columns_) {
        names << column.name;
    }
    return names;
}

TableSchema TableSchema::withFields(std::initializer_list<const char*> fields) const {
    std::vector<Column> chosen;
    chosen.reserve(fields.size());
    for (const char* field : fields) {
        // Matches the field name, whereas column() searches by SQL name.
        const auto found = std::find_if(columns_.begin(), columns_.end(),
                                        [&](const Column& column) { return column.field == QLatin1String(field); });
        Q_ASSERT(found != columns_.end());  // a lean row names only fields of its whole row
        chosen.push_back(*found);
    }
    return TableSchema(name_, std::move(chosen));
}

QString TableSchema::createStatement(const QString& nameInUse) const {
    QStringList definitions;
    for (const Column& column : columns_) {
        definitions << column.definition();
    }
    // Both texts go into one arg call, so a %2 inside the name is not taken for a placeholder.
    return QStringLiteral("CREATE TABLE IF NOT EXISTS \"%1\" (%2);").arg(nameInUse, definitions.join(", "));
}
