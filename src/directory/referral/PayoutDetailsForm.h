#pragma once

#include <QCoroTask>
#include <QWidget>

class ButtonBusyIcon;
class ProviderScope;
class QLabel;
class QLineEdit;
class QPushButton;

// Where the shop's referral commission is paid: full name, bank and account number. Shows the
// details stored for the current account's e-mail; saving stores them locally and sends them to the
// service, and one message tells which of the two worked.
class PayoutDetailsForm : public QWidget {
    Q_OBJECT
public:
    PayoutDetailsForm(ProviderScope& scope, QWidget* parent);

private:
    struct Field {
        QLineEdit* edit;
        // The message under the field, shown while the field is blank at a save.
        QLabel* error;
    };

    Field addField(const char* objectName, const QString& label, const QString& requiredMessage);
    QCoro::Task<> loadPayoutForm();
    QCoro::Task<> savePayoutDetails();
    // Shows the message under every empty field; true when none is empty.
    bool validate();
    void setSaving(bool saving);

    ProviderScope& scope_;
    QWidget* loading_;
    QWidget* form_;
    Field fullName_;
    Field bank_;
    Field accountNumber_;
    QPushButton* save_;
    ButtonBusyIcon* busyIcon_;
    bool saving_ = false;
};
