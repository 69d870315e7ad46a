#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// label → value as typed, in print order.
using MeasurementValues = QList<QPair<QString, QString>>;

// What a profile printout shows, in words ready to print.
struct MeasurementProfilePdfInput {
    QString customer;
    QString profileLabel;
    QString gender;
    std::optional<QString> notes;
    QString posture;
    QString shoulderBalance;
    QString unit;
    MeasurementValues bodyValues;
    MeasurementValues armValues;
    MeasurementValues waistToHemValues;
};
