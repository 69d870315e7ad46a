#pragma once

#include "customers/measurements/MeasurementFormCustomization.h"

#include <QFrame>

#include <functional>

// One section of the layout on the customisation screen: its name, buttons to move, rename and delete
// it, and a tile per field. Every change is handed on as the edited layout.
class MeasurementSectionCard : public QFrame {
    Q_OBJECT
public:
    MeasurementSectionCard(const MeasurementFormCustomization& layout, int position, bool expanded, QWidget* parent);

signals:
    void layoutEdited(const MeasurementFormCustomization& layout);
    void renameRequested(const QString& sectionId);
    void expandedChanged(const QString& sectionId, bool expanded);
};
