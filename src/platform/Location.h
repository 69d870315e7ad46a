#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

using QueryItems = QList<QPair<QString, QString>>;

// A location inside the program: a path and decoded query parameters. Query names and values are
// percent-encoded byte by byte (everything but letters, digits and "-._~"), so any text, "&", "#",
// "+", "%" and "=" included, comes back exactly as it went in; "+" is never read as a blank.
class Location {
public:
    static QString build(const QString& path, const QueryItems& query = {});
    static Location parse(const QString& location);
    // Undoes the percent-encoding of a name, value or path segment (UTF-8).
    static QString decode(QStringView text);

    const QString& path() const { return path_; }
    // The first value of the parameter, absent when the query does not name it.
    std::optional<QString> queryValue(const QString& name) const;

private:
    QString path_;
    QueryItems queryItems_;
};
