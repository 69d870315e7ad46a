#pragma once

#include "customers/measurements/MeasurementFormCustomization.h"

#include <QCoroTask>
#include <QSet>
#include <QWidget>

class ProviderScope;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class SaveButton;

// Arranges the shop's measurement form: sections added, renamed, moved and deleted, fields moved,
// built-in fields switched off and custom fields added and deleted. Edits a copy of the stored layout
// and writes it only on save, then closes with true; leaving otherwise discards the edits.
class MeasurementFormCustomizationScreen : public QWidget {
    Q_OBJECT
public:
    MeasurementFormCustomizationScreen(ProviderScope& scope, QWidget* parent);

private:
    void load();
    void setLayoutCopy(const MeasurementFormCustomization& layout);
    void showSections();
    QCoro::Task<> addSectionByDialog();
    QCoro::Task<> addFieldByDialog();
    QCoro::Task<> renameSectionByDialog(QString sectionId);
    QCoro::Task<> save();
    void setSaving(bool saving);

    ProviderScope& scope_;
    MeasurementFormCustomization layout_;
    QSet<QString> expanded_;
    QStackedWidget* body_;
    QScrollArea* scroll_;
    QVBoxLayout* sections_;
    SaveButton* save_;
    bool saving_ = false;
};
