#pragma once

#include "ui/theme/Card.h"

class ProviderScope;
class QRadioButton;

// The language and measurement-unit choices. Each takes effect at once; there is no save button.
class LanguageUnitCard : public Card {
    Q_OBJECT
public:
    LanguageUnitCard(ProviderScope& scope, QWidget* parent);

private:
    QRadioButton* addChoice(const char* objectName, const QString& label);

    QRadioButton* english_;
    QRadioButton* malay_;
    QRadioButton* centimetres_;
    QRadioButton* inches_;
};
