#pragma once

#include "customers/measurements/MeasurementProfilePdfInput.h"

#include <QDate>
#include <QString>

// Builds the one-profile PDF and writes it into the "measurement_profiles" folder of the Documents
// folder; a second print of the same profile on the same day replaces the first file.
class MeasurementProfilePdfBuilder {
public:
    // Returns the written file's path; throws when the logo, the folder or the file fails.
    QString buildMeasurementProfilePdf(const MeasurementProfilePdfInput& input) const;
};

// "profile_<customer>_<label>_<yyyy-MM-dd>.pdf", every run of characters other than letters and digits
// (of any script) in the customer and the label made one "_". A part longer than a file system allows
// is cut and ends in a digest of the whole text.
QString measurementProfileFileName(const QString& customer, const QString& profileLabel, const QDate& date);

// The program's one builder.
const MeasurementProfilePdfBuilder& measurementProfilePdfBuilder();
