#pragma once

#include "customers/measurements/MeasurementFormCustomization.h"

#include <QCoroTask>
#include <QDialog>

#include <optional>

class QComboBox;
class QLineEdit;

// What "Add custom field" was confirmed with.
struct CustomFieldRequest {
    QString trimmedLabel;
    QString sectionId;
    MeasurementCustomFieldType type;
};

// "Add custom field": a label, a type (Number first) and a section (the last one first); "Add" closes
// it only when the label is not blank.
class AddCustomFieldDialog : public QDialog {
    Q_OBJECT
public:
    // None when cancelled or closed otherwise.
    static QCoro::Task<std::optional<CustomFieldRequest>> ask(QWidget* host,
                                                              QList<MeasurementFormSection> sections);

private:
    AddCustomFieldDialog(const QList<MeasurementFormSection>& sections, QWidget* parent);

    QString trimmedLabel() const;
    QString sectionId() const;
    MeasurementCustomFieldType type() const;

    QLineEdit* label_;
    QComboBox* type_;
    QComboBox* section_;
};
