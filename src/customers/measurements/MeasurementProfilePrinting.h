#pragma once

#include "customers/measurements/MeasurementProfilePdfInput.h"

#include <QCoroTask>

#include <cstdint>
#include <optional>

class AppLocalizations;
class MeasurementProfileForm;
class QWidget;

// The printout of what the editor shows now, saved or not: measurement labels and choice words in the
// current language, values as typed, custom fields left out.
MeasurementProfilePdfInput measurementProfilePdfInput(const MeasurementProfileForm& form, std::int64_t customerId,
                                                      const std::optional<QString>& customerName,
                                                      const QString& unit, const AppLocalizations& localizations);

// Writes the profile PDF and hands it to the share dialog without text.
QCoro::Task<> printMeasurementProfile(QWidget* context, MeasurementProfilePdfInput input);
