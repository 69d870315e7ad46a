#pragma once

#include "data/tables/MeasurementProfilesTable.h"

#include <QWidget>

// One profile in the customer's profiles card: label, gender and a delete button. A click opens it.
class CustomerProfileTile : public QWidget {
    Q_OBJECT
public:
    CustomerProfileTile(const MeasurementProfile& profile, QWidget* parent);

signals:
    void openRequested();
    void deleteRequested();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
