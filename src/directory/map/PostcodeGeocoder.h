#pragma once

#include "directory/map/TileMath.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

// Finds the point of a Malaysian postcode with the configured geocoder: first as a postcode, then,
// when that finds nothing, as free text "<digits> Malaysia". Each request may take 3 seconds.
// Network trouble on the first request is told through `showRetry` (the text without ". Sila cuba
// lagi.") and finds nothing; a failure of the second request reaches the caller.
QCoro::Task<std::optional<tile_math::GeoPoint>> geocodePostcode(QString digits,
                                                                std::function<void(const QString&)> showRetry);
