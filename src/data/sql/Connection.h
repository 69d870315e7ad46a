#pragma once

#include "data/sql/SqlValue.h"
#include "data/sql/StatementUse.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

struct sqlite3;

// One open SQLite database file. Prepared statements are kept and reused by their SQL text.
class Connection {
public:
    enum class Access { readWrite, readOnly };

    // Opens the file; for reading and writing it is created when missing. SQL stored inside the file
    // (triggers, views, functions in the schema) is never run, since the file may come from elsewhere.
    explicit Connection(const QString& path, Access access = Access::readWrite);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Runs one or more statements that return no rows.
    void execute(const QString& sql);
    StatementUse use(const QString& sql, const SqlValues& values = {});
    // Runs one statement with bound values to its end.
    void run(const QString& sql, const SqlValues& values = {});
    // The first column of the first row, or none.
    std::optional<std::int64_t> integerQuery(const QString& sql, const SqlValues& values = {});

    // Replaces the whole content of the target with this database's. The target holds one write
    // transaction throughout, so a failure leaves it as it was. This database is read a few pages at a
    // time, and another connection may write it between: the copy then starts over, so it is always
    // one consistent state. The target's prepared statements are dropped first, since the tables they
    // read may change shape.
    void copyInto(Connection& target);

    bool inTransaction() const;
    std::int64_t lastInsertId() const;
    std::int64_t changes() const;
    // Rows inserted, updated or deleted since the file was opened.
    std::int64_t totalChanges() const;
    const QString& path() const { return path_; }

private:
    struct Cached {
        std::unique_ptr<Statement> statement;
        bool busy = false;
    };

    QString path_;
    sqlite3* db_ = nullptr;
    std::unordered_map<QString, Cached> cache_;
};
