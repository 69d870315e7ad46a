#pragma once

#include "customers/measurements/MeasurementFormCustomization.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

// "Add custom field": a label, a type (Number first) and a section (the last one first); "Add" closes
// it only when the label is not blank.
class AddCustomFieldDialog : public QDialog {
    Q_OBJECT
public:
    AddCustomFieldDialog(const QList<MeasurementFormSection>& sections, QWidget* parent);

    QString trimmedLabel() const;
    QString sectionId() const;
    MeasurementCustomFieldType type() const;

private:
    QLineEdit* label_;
    QComboBox* type_;
    QComboBox* section_;
};
