#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <optional>

// The bytes of the account photo at its address, through a short-lived client of its own: https
// only (plain http only to this computer), at most 5 MB within 30 s. None for a blank or refused
// address and for any answer but 200; network failures are raised.
QCoro::Task<std::optional<QByteArray>> fetchGooglePhoto(QString address);
