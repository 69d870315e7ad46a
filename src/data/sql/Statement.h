#pragma once

#include "data/sql/SqlValue.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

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
    bool isNull(int column) const { return cellAt(column).type() == StoredType::null; }
    std::int64_t integerAt(int column) const;
    double doubleAt(int column) const;
    // A text this column held before shares that one's memory, so a value repeated down a result (a
    // status, a garment type, a product) is decoded and allocated once.
    QString textAt(int column) const;

    // A column of the current row, asked of the engine once for both its type and its content, where
    // asking for each apart asks twice: a large result reads hundreds of thousands. Valid until the next
    // step.
    class Cell {
    public:
        StoredType type() const;
        std::int64_t integer() const;
        double real() const;
        QString text() const;  // shared as textAt shares it
        QString columnName() const { return statement_.columnName(column_); }

    private:
        friend class Statement;
        Cell(const Statement& statement, int column, sqlite3_value* value)
            : statement_(statement), column_(column), value_(value) {}

        const Statement& statement_;
        int column_;
        sqlite3_value* value_;
    };
    Cell cellAt(int column) const;

    // Result positions that a reader of this statement's rows works out once, with find, and that
    // are kept under key as long as the prepared statement: its result columns never change.
    template <class Find>
    const std::vector<int>& positions(const void* key, Find find) const {
        for (const auto& [known, found] : positions_) {
            if (known == key) {
                return found;
            }
        }
        return positions_.emplace_back(key, find()).second;
    }

private:
    void bind(int position, const SqlValue& value);
    [[noreturn]] void fail() const;
    static StoredType storedTypeOf(int engineType);
    QString sharedText(int column, const unsigned char* text, int bytes) const;

    sqlite3* db_;
    sqlite3_stmt* handle_ = nullptr;
    mutable QHash<QString, int> columnIndexes_;
    // The distinct texts a column held, by their bytes, up to a bound: a column of mostly different
    // texts (names, notes) stops collecting soon.
    struct Bytes {
        using is_transparent = void;
        std::size_t operator()(std::string_view bytes) const { return std::hash<std::string_view>()(bytes); }
    };
    using SeenTexts = std::unordered_map<std::string, QString, Bytes, std::equal_to<>>;
    mutable std::vector<SeenTexts> seenTexts_;  // by column
    mutable std::vector<std::pair<const void*, std::vector<int>>> positions_;
};
