#include "data/sql/Connection.h"

#include "data/sql/DatabaseError.h"
#include "data/sql/DatabaseFailure.h"

#include <sqlite3.h>

#include <cerrno>

namespace {

// How long a write waits for another writer of the file before it fails. Readers never hold a write
// back (the program's file keeps a write-ahead log), so only a writer does: one of the program's
// workers (a restore) or another program, and either holds the file for moments. Writes run on the
// window's thread, which stands still while it waits: long enough for a slow commit of another
// program, short enough that a program keeping the file locked is reported soon.
constexpr int lockedFileWaitMs = 3000;
// About a megabyte. Where the file has no write-ahead log, a write of the window's thread waits at most
// this long for a copy that reads.
constexpr int pagesPerCopyStep = 256;

void configure(sqlite3* db, int option, int value) {
    if (sqlite3_db_config(db, option, value, nullptr) != SQLITE_OK) {
        throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(db)));
    }
}

}  // namespace

Connection::Connection(const QString& path, Access access) : path_(path) {
    // Each connection lives on one thread alone, so SQLite's lock around every call is pure cost.
    const int mode = access == Access::readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int result = sqlite3_open_v2(path.toUtf8().constData(), &db_, mode | SQLITE_OPEN_NOMUTEX, nullptr);
    if (result != SQLITE_OK) {
        const QString message = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString::fromUtf8(sqlite3_errstr(result));
        sqlite3_close(db_);
        throw DatabaseError(QStringLiteral("Cannot open the database file %1: %2").arg(path, message));
    }
    try {
        configure(db_, SQLITE_DBCONFIG_DEFENSIVE, 1);
        configure(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0);
        configure(db_, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0);
        configure(db_, SQLITE_DBCONFIG_ENABLE_VIEW, 0);
        execute(QStringLiteral("PRAGMA trusted_schema = OFF;"));
        sqlite3_busy_timeout(db_, lockedFileWaitMs);
    } catch (...) {
        sqlite3_close(db_);
        throw;
    }
}

Connection::~Connection() {
    cache_.clear();
    sqlite3_close(db_);
}

void Connection::execute(const QString& sql) {
    char* error = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    errno = 0;
    if (sqlite3_exec(db_, utf8.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const int callErrno = errno;
        const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(db_));
        sqlite3_free(error);
        throwDatabaseFailure(db_, sqlite3_extended_errcode(db_), message, callErrno);
    }
}

StatementUse Connection::use(const QString& sql, const SqlValues& values) {
    auto it = cache_.find(sql);
    if (it == cache_.end()) {
        it = cache_.emplace(sql, Cached{std::make_unique<Statement>(db_, sql)}).first;
    }
    Cached& cached = it->second;
    StatementUse statement = cached.busy ? StatementUse(std::make_unique<Statement>(db_, sql))
                                         : StatementUse(*cached.statement, cached.busy);
    statement->bindAll(values);
    return statement;
}

void Connection::run(const QString& sql, const SqlValues& values) {
    StatementUse statement = use(sql, values);
    while (statement->step()) {
    }
}

std::optional<std::int64_t> Connection::integerQuery(const QString& sql, const SqlValues& values) {
    StatementUse query = use(sql, values);
    if (!query->step() || query->isNull(0)) {
        return std::nullopt;
    }
    return query->integerAt(0);
}

void Connection::copyInto(Connection& target) {
    for (const auto& [sql, cached] : target.cache_) {
        if (cached.busy) {
            throw DatabaseError(QStringLiteral("The database cannot be replaced while a statement reads it."));
        }
    }
    target.cache_.clear();
    sqlite3_backup* backup = sqlite3_backup_init(target.db_, "main", db_, "main");
    if (!backup) {
        throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(target.db_)));
    }
    int stepped = SQLITE_OK;
    int callErrno = 0;
    for (int lockedWaitMs = 0; lockedWaitMs < lockedFileWaitMs;) {
        errno = 0;
        stepped = sqlite3_backup_step(backup, pagesPerCopyStep);
        callErrno = errno;
        if (stepped == SQLITE_BUSY || stepped == SQLITE_LOCKED) {
            lockedWaitMs += sqlite3_sleep(1);
        } else if (stepped != SQLITE_OK) {
            break;
        }
    }
    errno = 0;
    const int finished = sqlite3_backup_finish(backup);
    // The step's failure is the one reported; otherwise the finish's.
    if (stepped == SQLITE_DONE) {
        callErrno = errno;
    }
    if (stepped != SQLITE_DONE || finished != SQLITE_OK) {
        const int failure = stepped != SQLITE_DONE ? stepped : finished;
        throwDatabaseFailure(target.db_, failure, QString::fromUtf8(sqlite3_errstr(failure)), callErrno);
    }
}

bool Connection::inTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

std::int64_t Connection::lastInsertId() const { return sqlite3_last_insert_rowid(db_); }

std::int64_t Connection::changes() const { return sqlite3_changes64(db_); }

std::int64_t Connection::totalChanges() const { return sqlite3_total_changes64(db_); }
