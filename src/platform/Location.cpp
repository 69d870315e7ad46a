/*
 * Builds and parses in-program locations. Only query names and values are encoded and decoded; the
 * path passes through both ways as written.
 */
#include "platform/Location.h"

#include <QUrl>

namespace {

QString encode(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

}  // namespace

QString Location::decode(QStringView text) {
    return QUrl::fromPercentEncoding(text.toUtf8());
}

QString Location::build(const QString& path, const QueryItems& query) {
    QStringList pairs;
    for (const auto& [name, value] : query) {
        pairs.append(encode(name) + u'=' + encode(value));
    }
    return pairs.isEmpty() ? path : path + u'?' + pairs.join(u'&');
}

Location Location::parse(const QString& location) {
    Location parsed;
    const qsizetype queryStart = location.indexOf(u'?');
    // Without a "?" the index is -1, for which left() returns the whole text.
    parsed.path_ = location.left(queryStart);
    if (queryStart < 0) {
        return parsed;
    }
    // Splitting comes before decoding, so an encoded "&" or "=" stays inside its value: "a=1%262"
    // gives "a" and "1&2". Empty parts, as in "a=1&&b=2", are dropped, and a name without "=" gets
    // an empty value.
    for (QStringView pair : QStringView(location).mid(queryStart + 1).split(u'&', Qt::SkipEmptyParts)) {
        const qsizetype equals = pair.indexOf(u'=');
        const QStringView name = equals < 0 ? pair : pair.left(equals);
        const QStringView value = equals < 0 ? QStringView() : pair.mid(equals + 1);
        parsed.queryItems_.append({decode(name), decode(value)});
    }
    return parsed;
}

std::optional<QString> Location::queryValue(const QString& name) const {
    for (const auto& [itemName, value] : queryItems_) {
        if (itemName == name) {
            return value;
        }
    }
    return std::nullopt;
}
