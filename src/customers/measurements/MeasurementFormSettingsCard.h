#pragma once

#include <QFrame>

class ProviderScope;

// The settings card that opens the measurement form customisation.
class MeasurementFormSettingsCard : public QFrame {
    Q_OBJECT
public:
    MeasurementFormSettingsCard(ProviderScope& scope, QWidget* parent);
};
