#pragma once

#include <QPushButton>

// The second button beside a filled one (save a draft beside send): outlined, its text and optional
// icon (a Material Icons name) in the primary colour.
class OutlinedButton : public QPushButton {
    Q_OBJECT
public:
    OutlinedButton(const QString& text, const QString& iconName, QWidget* parent);
};
