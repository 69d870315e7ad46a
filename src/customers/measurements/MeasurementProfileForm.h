#pragma once

#include "customers/measurements/MeasurementFormCustomization.h"
#include "customers/measurements/MeasurementProfileChoices.h"
#include "data/tables/MeasurementProfilesTable.h"

#include <QMap>
#include <QWidget>

#include <cstdint>
#include <map>
#include <optional>

class MeasurementInput;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;

// The inputs of one measurement profile: label, gender, the 29 built-in measurements, the shop's own
// fields, posture, shoulder balance and notes. Shown first in the fixed layout, then in the shop's
// layout once it has loaded; the same inputs move across, so typed text stays.
class MeasurementProfileForm : public QWidget {
    Q_OBJECT
public:
    MeasurementProfileForm(const std::optional<MeasurementProfile>& profile, QWidget* parent);

    // Shows the shop's layout; custom inputs for fields no longer in it go, new ones start with the
    // stored value or empty.
    void showLayout(const MeasurementFormCustomization& layout,
                    const QMap<QString, QString>& storedCustomValues);
    void setUnitSuffix(const QString& suffix);

    // Checks the label and that every filled measurement reads as a number; marks what fails.
    bool validate();
    // Every measurement and the notes are written, blank ones as NULL, so an update clears them.
    // Call only after validate() succeeded.
    MeasurementProfilesCompanion companion(std::int64_t customerId) const;
    // Custom field id → trimmed text, for the non-blank custom fields of the shown layout.
    QMap<QString, QString> customValues() const;

    QString trimmedLabel() const;
    ProfileGender gender() const;
    ProfilePosture posture() const;
    ShoulderBalance shoulderBalance() const;
    QString trimmedNotes() const;
    // The typed text of a built-in measurement, trimmed.
    QString measurementText(const QString& fieldId) const;

    // The notes, the form's last field in the keyboard's order.
    QWidget* lastTabStop() const;

    // True once the user has changed any input.
    bool isEdited() const { return edited_; }

private:
    void buildBuiltInInputs(const std::optional<MeasurementProfile>& profile);
    QComboBox* addChoiceBox(const QString& objectName, const QList<std::pair<QString, int>>& entries,
                            int current);
    void replaceMeasurementsBlock(QWidget* groups);
    QWidget* fixedGroups();
    QWidget* customisedGroups();
    QWidget* postureGroup(bool expanded, QWidget* parent);
    void detachInputs();
    void orderTabStops();
    void markEdited() { edited_ = true; }

    QLineEdit* label_;
    QLabel* labelError_;
    QComboBox* gender_;
    QComboBox* posture_;
    QComboBox* balance_;
    QPlainTextEdit* notes_;
    QVBoxLayout* blockLayout_;
    QWidget* groups_ = nullptr;
    std::map<QString, MeasurementInput*> builtIn_;
    std::map<QString, MeasurementInput*> custom_;
    MeasurementFormCustomization layout_;
    QString unitSuffix_;
    bool edited_ = false;
};
