#pragma once

#include "data/tables/MeasurementProfilesTable.h"

#include <QString>

#include <optional>
#include <vector>

// One built-in measurement of a profile and the column that keeps it. Several ids are named unlike
// their column (head lives in length, trouserWaist holds the cuff width); this table is the only place
// that pairs them. Which section a field belongs to is the default form layout's business
// (defaultMeasurementFormCustomization).
struct MeasurementProfileField {
    QString id;
    std::optional<double> MeasurementProfile::*stored;
    Value<std::optional<double>> MeasurementProfilesCompanion::*written;
};

// The 29 built-in fields in the editor's order.
const std::vector<MeasurementProfileField>& measurementProfileFields();

// A stored measurement as the editor shows it: the shortest text that reads back as the same number,
// a whole number keeping ".0" (36 shows as 36.0).
QString measurementText(double value);

// The typed measurement as a number: a decimal literal with a point (36, 36.5, .5, 3.65e1), blanks
// around it allowed; none for a comma decimal, a unit after the number, letters or a non-finite value.
std::optional<double> parseMeasurementText(const QString& text);
