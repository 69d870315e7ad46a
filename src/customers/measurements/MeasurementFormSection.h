#pragma once

#include <QString>
#include <QStringList>

// One named group of fields in the measurement form, in the order the editor shows them.
struct MeasurementFormSection {
    QString id;
    QString name;
    QStringList fieldIds;

    bool operator==(const MeasurementFormSection&) const = default;
};
