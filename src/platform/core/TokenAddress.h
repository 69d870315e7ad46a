#pragma once

#include <QString>
#include <QUrl>

// Whether an address may be sent a token: https, or plain http to this computer only (where the
// tests' fake services listen), so no token crosses the network in the clear.
bool mayCarryToken(const QUrl& address);

// Throws AppError "<what> must be an https address: <address>" unless mayCarryToken.
void requireTokenAddress(const QString& what, const QString& address);
