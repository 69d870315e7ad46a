#pragma once

#include "data/tables/MeasurementProfilesTable.h"
#include "ui/widgets/ClickableTile.h"

// One profile in the customer's profiles card: label, gender and a delete button. A click opens it.
class CustomerProfileTile : public ClickableTile {
    Q_OBJECT
public:
    CustomerProfileTile(const MeasurementProfile& profile, QWidget* parent);

signals:
    void deleteRequested();
};
