#pragma once

#include "data/tables/CustomersTable.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The five fields of a customer, shared by the add and the edit dialog.
class CustomerFormFields : public QWidget {
    Q_OBJECT
public:
    explicit CustomerFormFields(QWidget* parent);

    // Fills the fields with the stored values; an absent e-mail, address or notes as empty text.
    void setCustomer(const Customer& customer);

    QString trimmedName() const;
    // The phone as it is stored: normalised from the trimmed text.
    QString normalizedPhone() const;
    // Name and phone always; e-mail, address and notes trimmed, or null when blank, so that an update
    // really clears a field the user emptied.
    CustomersCompanion companion() const;

    // Whether the customers table takes the phone as it is stored. When it does not, says why in red
    // under the phone field and gives that field the keyboard; the table's own refusal names no field
    // a user sees and speaks English only.
    bool acceptsPhone();
    // Hides what acceptsPhone said.
    void clearPhoneError();

private:
    // What the user should change so that the table takes the phone; empty when it will.
    QString phoneProblem() const;
    void showPhoneError(const QString& text);

    QLineEdit* fullName_;
    QLineEdit* phone_;
    QLabel* phoneError_;
    QLineEdit* email_;
    QPlainTextEdit* address_;
    QPlainTextEdit* notes_;
};
