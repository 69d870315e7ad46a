#pragma once

#include <QString>

#include <vector>

class QBoxLayout;
class QComboBox;
class QLabel;
class QWidget;

// The small building blocks the order editor's cards share.

// The field under its label, as a layout: the label is built beside the field, in its parent, so
// neither needs a container widget of its own.
QBoxLayout* labelled(const QString& label, QWidget* field);

// A line in the error colour under a field, hidden while it has no text (see showErrorLine).
QLabel* makeErrorLine(const QString& objectName, QWidget* parent);
void showErrorLine(QLabel* line, const QString& message);

struct OrderChoice {
    QString stored;  // the text written to the database
    QString label;   // the text shown
};

// A choice field that shows no value while the stored text is not one of the choices.
QComboBox* makeChoiceBox(const QString& objectName, const std::vector<OrderChoice>& choices,
                         const QString& current, QWidget* parent);

class QLineEdit;
// Marks the field as invalid while it holds text that is not a readable finite number.
void flagUnreadableNumber(QLineEdit* field);
// Writes the amount with 2 decimals; an amount too large to be a number (an overflow) leaves the
// field empty and marked as invalid.
void showAmount(QLineEdit* field, double amount);
