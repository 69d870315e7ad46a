#pragma once

#include "data/tables/MeasurementProfilesTable.h"
#include "ui/navigation/UnsavedChangesHolder.h"

#include <QCoroTask>
#include <QWidget>

#include <cstdint>
#include <optional>

class MeasurementProfileForm;
class ProviderScope;
class QToolButton;
class SaveButton;

// Records a new measurement profile of a customer or changes an existing one; saves the row and the
// values of the shop's own fields, then closes itself. Its print action prints what is on the page.
class MeasurementProfileEditorScreen : public QWidget, public UnsavedChangesHolder {
    Q_OBJECT
public:
    MeasurementProfileEditorScreen(ProviderScope& scope, std::int64_t customerId,
                                   std::optional<QString> customerName,
                                   std::optional<MeasurementProfile> profile, QWidget* parent);

    bool hasUnsavedChanges() const override;

private:
    void loadLayout();
    QCoro::Task<> saveMeasurementProfile();
    QCoro::Task<> print();
    void placeSaveLast();
    void setSaving(bool saving);

    ProviderScope& scope_;
    std::int64_t customerId_;
    std::optional<QString> customerName_;
    std::optional<std::int64_t> profileId_;
    MeasurementProfileForm* form_;
    QToolButton* print_;
    SaveButton* save_;
    bool layoutLoaded_ = false;
    bool saving_ = false;
    bool saved_ = false;
};

// Pushes the editor over the context's page, for a new profile when none is given; completes when the
// editor has closed.
QCoro::Task<> openMeasurementProfileEditor(ProviderScope& scope, QWidget* context, std::int64_t customerId,
                                           std::optional<QString> customerName,
                                           std::optional<MeasurementProfile> profile = std::nullopt);
