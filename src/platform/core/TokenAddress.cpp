/*
 * Judges by scheme and host alone whether a token may go to an address; the throwing check parses
 * its text and leaves the verdict to the other.
 */
#include "platform/core/TokenAddress.h"

#include "platform/core/AppError.h"

#include <QStringList>

namespace {

// QUrl has already normalised the host: lower case, IPv4 in dotted decimal, IPv6 without brackets.
bool isLoopbackHost(const QString& host) {
    if (host == QLatin1String("localhost") || host == QLatin1String("::1")) {
        return true;
    }
    // The whole host has to be an IPv4 address, as a prefix test would let names in:
    // 127.0.0.example has four parts and starts with 127, but its last part is no number, so it
    // fails.
    const QStringList parts = host.split(u'.');
    if (parts.size() != 4 || parts.first() != QLatin1String("127")) {
        return false;
    }
    return std::all_of(parts.begin(), parts.end(), [](const QString& part) {
        bool number = false;
        const int value = part.toInt(&number);
        return number && value >= 0 && value <= 255 && !part.startsWith(u'+');
    });
}

}  // namespace

bool mayCarryToken(const QUrl& address) {
    if (!address.isValid() || address.host().isEmpty()) {
        return false;
    }
    const QString scheme = address.scheme();
    return scheme == QLatin1String("https") || (scheme == QLatin1String("http") && isLoopbackHost(address.host()));
}

void requireTokenAddress(const QString& what, const QString& address) {
    if (!mayCarryToken(QUrl(address))) {
        throw AppError(QStringLiteral("%1 must be an https address: %2").arg(what, address));
    }
}
