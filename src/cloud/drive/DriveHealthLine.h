#pragma once

#include "cloud/drive/DriveHealthStatus.h"
#include "platform/core/AsyncValue.h"

#include <QColor>
#include <QString>

// The line of the Drive backup card that tells the Drive health, in English or Malay, with its
// colour (invalid: the card's usual text colour).
struct DriveHealthLine {
    QString text;
    QColor colour;
};

DriveHealthLine driveHealthLine(const AsyncValue<DriveHealthStatus>& health, bool malay);
