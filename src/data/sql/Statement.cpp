/*
 * Runs one SQL statement through the engine: the text is compiled once, then values are bound,
 * rows stepped through and columns read, and a reset makes it ready for the next round. Engine
 * failures while preparing, binding or stepping become exceptions. Columns are read directly or
 * through a Cell, and both ways of reading text end in one store of decoded strings per column.
 * That store and the map of column names outlive a reset, so later runs profit from earlier ones.
 */
#include "data/sql/Statement.h"

#include "data/sql/DatabaseError.h"
#include "data/sql/DatabaseFailure.h"

#include <sqlite3.h>

#include <cerrno>

namespace {

// Enough for every status, type and product name of a shop; little memory per column.
constexpr std::size_t maxSeenTexts = 512;

}  // namespace

Statement::Statement(sqlite3* db, const QString& sql) : db_(db) {
    const QByteArray utf8 = sql.toUtf8();
    // A successful call may leave errno as it was, so an old value would otherwise be passed on as
    // the cause of this failure.
    errno = 0;
    if (sqlite3_prepare_v3(db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &handle_,
                           nullptr) != SQLITE_OK) {
        // Reading the schema may find the file locked by another program.
        const int callErrno = errno;
        throwDatabaseFailure(db, sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)), callErrno);
    }
}

Statement::~Statement() {
    sqlite3_finalize(handle_);
}

void Statement::fail() const {
    throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(db_)));
}

// The engine counts parameters from 1, so values[0] goes to position 1. Parameters beyond the end
// of values keep what they had, which is NULL after a reset.
void Statement::bindAll(const SqlValues& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        bind(int(i) + 1, values[i]);
    }
}

void Statement::bind(int position, const SqlValue& value) {
    int result = SQLITE_OK;
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        result = sqlite3_bind_int64(handle_, position, *integer);
    } else if (const auto* real = std::get_if<double>(&value)) {
        result = sqlite3_bind_double(handle_, position, *real);
    } else if (const auto* text = std::get_if<QString>(&value)) {
        // These bytes die at the end of this branch, so SQLITE_TRANSIENT has the engine take its
        // own copy during the call.
        const QByteArray utf8 = text->toUtf8();
        result = sqlite3_bind_text64(handle_, position, utf8.constData(), sqlite3_uint64(utf8.size()),
                                     SQLITE_TRANSIENT, SQLITE_UTF8);
    } else {
        result = sqlite3_bind_null(handle_, position);
    }
    if (result != SQLITE_OK) {
        fail();
    }
}

bool Statement::step() {
    errno = 0;
    const int result = sqlite3_step(handle_);
    // Copied at once, because the calls below may overwrite errno.
    const int callErrno = errno;
    if (result == SQLITE_ROW) {
        return true;
    }
    if (result == SQLITE_DONE) {
        return false;
    }
    // The engine's text describes the failure; resetting returns the statement to a usable state.
    const QString message = QString::fromUtf8(sqlite3_errmsg(db_));
    // Code and message belong to the connection's latest call, so both are taken before the reset.
    const int failure = sqlite3_extended_errcode(db_);
    sqlite3_reset(handle_);
    throwDatabaseFailure(db_, failure, message, callErrno);
}

// The result of sqlite3_reset is ignored because it only repeats a failure of the last step.
// Resetting alone would keep the bound values, hence the second call.
void Statement::reset() {
    sqlite3_reset(handle_);
    sqlite3_clear_bindings(handle_);
}

QString Statement::columnName(int column) const {
    return QString::fromUtf8(sqlite3_column_name(handle_, column));
}

// The map is filled at the first lookup. When names repeat, the last column wins: for id, name,
// id, looking up id gives 2.
int Statement::columnIndex(QStringView name) const {
    if (columnIndexes_.isEmpty()) {
        const int count = sqlite3_column_count(handle_);
        for (int i = 0; i < count; ++i) {
            columnIndexes_.insert(QString::fromUtf8(sqlite3_column_name(handle_, i)), i);
        }
    }
    return columnIndexes_.value(name.toString(), -1);
}

Statement::StoredType Statement::storedTypeOf(int engineType) {
    switch (engineType) {
        case SQLITE_INTEGER:
            return StoredType::integer;
        case SQLITE_FLOAT:
            return StoredType::real;
        case SQLITE_TEXT:
            return StoredType::text;
        case SQLITE_BLOB:
            return StoredType::blob;
        default:
            return StoredType::null;
    }
}

std::int64_t Statement::integerAt(int column) const {
    return sqlite3_column_int64(handle_, column);
}

double Statement::doubleAt(int column) const {
    return sqlite3_column_double(handle_, column);
}

// The text is asked for before its size, since asking may convert the value to UTF-8 and the size
// must be that of the converted bytes.
QString Statement::textAt(int column) const {
    const unsigned char* text = sqlite3_column_text(handle_, column);
    return sharedText(column, text, text ? sqlite3_column_bytes(handle_, column) : 0);
}

// NULL gives a null string. Once a column has 512 distinct texts, those are still shared, while a
// 513th is decoded anew each time it turns up.
QString Statement::sharedText(int column, const unsigned char* utf8, int size) const {
    if (!utf8) {
        return QString();
    }
    const std::string_view bytes(reinterpret_cast<const char*>(utf8), std::size_t(size));
    if (std::size_t(column) >= seenTexts_.size()) {
        seenTexts_.resize(std::size_t(column) + 1);
    }
    SeenTexts& seen = seenTexts_[std::size_t(column)];
    const auto found = seen.find(bytes);
    if (found != seen.end()) {
        return found->second;
    }
    QString decoded = QString::fromUtf8(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    if (seen.size() < maxSeenTexts) {
        // The key is a copy, as the engine's bytes last only until the next step.
        seen.emplace(std::string(bytes), decoded);
    }
    return decoded;
}

// The value the engine hands out here is its own, unprotected by a mutex: this statement's connection
// is used by one thread at a time.
Statement::Cell Statement::cellAt(int column) const {
    return Cell(*this, column, sqlite3_column_value(handle_, column));
}

Statement::StoredType Statement::Cell::type() const {
    return storedTypeOf(sqlite3_value_type(value_));
}

std::int64_t Statement::Cell::integer() const {
    return sqlite3_value_int64(value_);
}

double Statement::Cell::real() const {
    return sqlite3_value_double(value_);
}

QString Statement::Cell::text() const {
    const unsigned char* text = sqlite3_value_text(value_);
    return statement_.sharedText(column_, text, text ? sqlite3_value_bytes(value_) : 0);
}
