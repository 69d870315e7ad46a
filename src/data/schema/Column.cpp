/*
 * Turns a column description into the SQL text that declares the column and the rule deciding
 * whether a partial row must supply it; both work from the members the constructor fills.
 */
#include "data/schema/Column.h"

namespace {

// Each upper-case letter becomes an underscore and its lower-case form, so dueDate gives due_date;
// a leading capital would give a leading underscore.
QString snakeCase(const char* field) {
    QString name;
    for (const char* c = field; *c; ++c) {
        const QChar ch = QLatin1Char(*c);
        if (ch.isUpper()) {
            name += QLatin1Char('_');
            name += ch.toLower();
        } else {
            name += ch;
        }
    }
    return name;
}

}  // namespace

Column::Column(const ColumnInfo& info)
    : name(snakeCase(info.field)),
      field(QString::fromLatin1(info.field)),
      kind(info.kind),
      nullable(info.nullable),
      defaultSql(QString::fromLatin1(info.extras.defaultSql)),
      constraint(QString::fromLatin1(info.extras.constraint)),
      minLength(info.extras.minLength),
      maxLength(info.extras.maxLength) {
    // The check quotes the SQL name, already initialized at this point, and replaces any
    // constraint the extras gave.
    if (kind == SqlKind::flag) {
        constraint = QStringLiteral("CHECK (\"%1\" IN (0, 1))").arg(name);
    }
}

bool Column::isRequiredOnInsert() const {
    return !nullable && defaultSql.isEmpty() && !constraint.startsWith(QLatin1String("PRIMARY KEY"));
}

QString Column::sqlType() const {
    switch (kind) {
        case SqlKind::real:
            return QStringLiteral("REAL");
        case SqlKind::text:
            return QStringLiteral("TEXT");
        // Date-times (Unix seconds) and flags (0 or 1) are stored as integers too.
        default:
            return QStringLiteral("INTEGER");
    }
}

QString Column::definition() const {
    QString text = QStringLiteral("\"%1\" %2 %3").arg(name, sqlType(), nullable ? "NULL" : "NOT NULL");
    if (!defaultSql.isEmpty()) {
        text += QStringLiteral(" DEFAULT ") + defaultSql;
    }
    if (!constraint.isEmpty()) {
        text += QLatin1Char(' ') + constraint;
    }
    return text;
}
