#pragma once

#include "data/tables/MeasurementProfilesTable.h"

#include <QCoroTask>

class ProviderScope;
class QWidget;

// Asks before deleting a measurement profile, warning with the number of orders that name it. Only the
// profile row goes; its orders keep the profile's id. A failed delete leaves the dialog open.
QCoro::Task<> confirmDeleteProfile(ProviderScope& scope, MeasurementProfile profile, QWidget* host);
