#pragma once

#include "customers/measurements/MeasurementFormCustomization.h"
#include "ui/l10n/AppLocalizations.h"

#include <QString>
#include <QStringList>

// The 29 built-in measurement fields, in the order of the default form.
const QStringList& defaultMeasurementFieldIds();

// Exact, case-sensitive.
bool isDefaultMeasurementFieldId(const QString& id);

// The built-in field's label in the current language; any other id is returned as it is.
QString defaultMeasurementFieldLabel(const QString& id, const AppLocalizations& localizations);

// True only for exactly the 29 built-in ids in their default order.
bool isDefaultMeasurementFieldOrder(const QStringList& ids);

// Sections "Body", "Arms" and "Waist Down" holding the built-in fields; nothing hidden, no custom fields.
MeasurementFormCustomization defaultMeasurementFormCustomization();
