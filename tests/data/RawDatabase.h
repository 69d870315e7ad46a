/*
 * Opens a SQLite file, runs statements and returns results as plain text, so tests can compare
 * them with string literals. The object owns its connection from construction to destruction, and
 * a failure to open, execute or prepare is thrown with SQLite's message.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <sqlite3.h>

#include <stdexcept>

// Direct access to a database file with plain SQLite, to build old files and to check what was written.
class RawDatabase {
public:
    // Creates the file if it does not exist.
    explicit RawDatabase(const QString& path) {
        if (sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK) {
            // SQLite normally hands out a handle even when opening fails. The message is copied
            // before the close that ends its life, and the close is done here because a destructor
            // does not run when its constructor throws.
            const std::string message = sqlite3_errmsg(db_);
            sqlite3_close(db_);
            throw std::runtime_error(message);
        }
    }
    ~RawDatabase() { sqlite3_close(db_); }
    // A copy would close the same connection a second time.
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    void exec(const QString& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string message = error ? error : "unknown error";
            // SQLite allocated this text, so it is freed once copied and before the throw.
            sqlite3_free(error);
            throw std::runtime_error(message);
        }
    }

    // Every row of the result, each row's columns joined by "|" (NULL shown as "NULL").
    QStringList rows(const QString& sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(db_));
        }
        QStringList result;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            QStringList columns;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
                // SQL NULL comes back as a null pointer, which keeps it distinct from an empty
                // text.
                columns << (text ? QString::fromUtf8(text) : QStringLiteral("NULL"));
            }
            result << columns.join(QLatin1Char('|'));
        }
        sqlite3_finalize(statement);
        return result;
    }

    // Gives the whole first row, so a query for several columns returns them joined; no rows gives
    // a null string.
    QString value(const QString& sql) {
        const QStringList result = rows(sql);
        return result.isEmpty() ? QString() : result.first();
    }

private:
    sqlite3* db_ = nullptr;
};
