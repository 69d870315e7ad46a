#include "data/schema/TableSchema.h"

TableSchema::TableSchema(const char* name, std::initializer_list<ColumnInfo> columns)
    : name_(QString::fromLatin1(name)) {
    columns_.reserve(columns.size());
    for (const ColumnInfo& info : columns) {
        columns_.emplace_back(info);
    }
}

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

QString TableSchema::createStatement(const QString& nameInUse) const {
    QStringList definitions;
    for (const Column& column : columns_) {
        definitions << column.definition();
    }
    return QStringLiteral("CREATE TABLE IF NOT EXISTS \"%1\" (%2);").arg(nameInUse, definitions.join(", "));
}
