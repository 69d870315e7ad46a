#pragma once

#include <QPushButton>

// The primary button of a card or form, in the theme's primary colour, with an optional icon
// (a Material Icons name).
class FilledButton : public QPushButton {
    Q_OBJECT
public:
    FilledButton(const QString& text, const QString& iconName, QWidget* parent);
};
