#pragma once

#include "customers/measurements/MeasurementFormCustomization.h"

#include <QFrame>

// One field of a section on the customisation screen: its label and kind, a switch for a built-in
// field or a delete button for a custom one, move buttons and the section it sits in. The field is
// the section's field at `position`; the move buttons that would lead out of the section are disabled.
class MeasurementFieldTile : public QFrame {
    Q_OBJECT
public:
    MeasurementFieldTile(const MeasurementFormCustomization& layout, const MeasurementFormSection& section,
                         int position, QWidget* parent);

signals:
    void visibilityChanged(bool visible);
    void deleteRequested();
    void moveRequested(int step);
    void sectionChosen(const QString& sectionId);
};
