/*
 * Converts single field values between SQL cells, C++ types, text and hashes, with one overload
 * per C++ type, so code visiting a row's fields gets the right conversion from the field's type
 * alone. Booleans and date-times are read through the integer overload and so share its handling
 * of text and its error. The caller rules out NULL before calling read.
 */
#include "data/schema/FieldCodec.h"

#include "data/schema/LocalTimeCache.h"
#include "data/sql/DatabaseError.h"

#include <QHashFunctions>

#include <cmath>

// Error texts name the column, never the stored value: they may end up in an error report.
namespace fieldcodec {

void read(const Statement::Cell& cell, std::int64_t& out) {
    if (cell.type() != Statement::StoredType::text) {
        out = cell.integer();  // a stored real is truncated toward zero
        return;
    }
    bool ok = false;
    // Integers stored as text are accepted with spaces around them: " 42 " reads as 42, while
    // "4.5" and an empty text throw.
    out = cell.text().trimmed().toLongLong(&ok);
    if (!ok) {
        throw DatabaseError(QStringLiteral("Cannot read the column %1 as an integer").arg(cell.columnName()));
    }
}

void read(const Statement::Cell& cell, double& out) {
    const Statement::StoredType stored = cell.type();
    // Text is refused here even when it spells a number, unlike in the integer overload.
    if (stored != Statement::StoredType::integer && stored != Statement::StoredType::real) {
        throw DatabaseError(QStringLiteral("Cannot read the column %1 as a number").arg(cell.columnName()));
    }
    out = cell.real();
}

void read(const Statement::Cell& cell, QString& out) {
    out = cell.text();
}

void read(const Statement::Cell& cell, bool& out) {
    std::int64_t value = 0;
    read(cell, value);
    // Any non-zero number counts as true, not just 1.
    out = value != 0;
}

void read(const Statement::Cell& cell, QDateTime& out) {
    std::int64_t seconds = 0;
    read(cell, seconds);
    // The result carries a fixed UTC offset from the calling thread's cache, not Qt::LocalTime.
    out = LocalTimeCache::current().fromSecsSinceEpoch(seconds);
}

SqlValue toSql(std::int64_t value) { return value; }
SqlValue toSql(double value) { return value; }
SqlValue toSql(const QString& value) { return value; }
SqlValue toSql(bool value) { return std::int64_t(value ? 1 : 0); }
// Milliseconds are dropped, so a moment that has them does not compare equal after being written
// and read back.
SqlValue toSql(const QDateTime& value) { return std::int64_t(value.toSecsSinceEpoch()); }

QString toText(std::int64_t value) { return QString::number(value); }

QString toText(double value) {
    if (std::isnan(value)) {
        return QStringLiteral("NaN");
    }
    if (std::isinf(value)) {
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    }
    // Zero and magnitudes from 1e-6 up to, but not including, 1e21 are written without an
    // exponent; a whole number then gains a decimal part, so 5 prints as 5.0.
    const bool plain = value == 0 || (std::fabs(value) >= 1e-6 && std::fabs(value) < 1e21);
    QString text = QString::number(value, plain ? 'f' : 'g', QLocale::FloatingPointShortest);
    if (plain && !text.contains(QLatin1Char('.'))) {
        text += QStringLiteral(".0");
    }
    return text;
}

QString toText(const QString& value) { return value; }

QString toText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

QString toText(const QDateTime& value) {
    return value.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

std::size_t hash(std::int64_t value, std::size_t seed) { return qHash(qint64(value), seed); }
std::size_t hash(double value, std::size_t seed) { return qHash(value, seed); }
std::size_t hash(const QString& value, std::size_t seed) { return qHash(value, seed); }
std::size_t hash(bool value, std::size_t seed) { return qHash(value, seed); }
std::size_t hash(const QDateTime& value, std::size_t seed) { return qHash(value, seed); }

}  // namespace fieldcodec
