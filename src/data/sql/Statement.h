#pragma once

#include "data/sql/SqlValue.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement. Columns are found by their result name; callers never assume positions.
class Statement {
public:
    Statement(sqlite3* db, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bindAll(const SqlValues& values);
    // True while a result row is available; false once the statement is done. Throws on failure.
    bool step();
    // Makes the statement ready for the next use and drops its bound values.
    void reset();

    // -1 when the result has no column of that name.
    int columnIndex(QStringView name) const;
    QString columnName(int column) const;
    enum class StoredType { integer, real, text, blob, null };
    StoredType storedTypeAt(int column) const;
    bool isNull(int column) const { return storedTypeAt(column) == StoredType::null; }
    std::int64_t integerAt(int column) const;
    double doubleAt(int column) const;
    // A text equal to the one this column held in the row before shares that one's memory, so a value
    // repeated down a result (a status, a garment type) is decoded and allocated once.
    QString textAt(int column) const;

    const QString& sql() const { return sql_; }

private:
    void bind(int position, const SqlValue& value);
    [[noreturn]] void fail() const;

    sqlite3* db_;
    sqlite3_stmt* handle_ = nullptr;
    QString sql_;
    mutable QHash<QString, int> columnIndexes_;
    struct LastText {
        QByteArray utf8;
        QString text;
        bool held = false;
    };
    mutable std::vector<LastText> lastTexts_;  // by column
};
