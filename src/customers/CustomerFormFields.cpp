/*
 * Turns a customer row into editable text and back into a row to store. Reading back trims the
 * texts and normalises the phone, and the phone check works on that same normalised text, so what
 * is checked is what companion() hands over. The error label under the phone is driven from one
 * place, which keeps its text, its visibility and the keyboard focus in step.
 */
#include "customers/CustomerFormFields.h"

#include "customers/MalaysianPhone.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/widgets/MultiLineField.h"

#include <QFontMetrics>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

QLineEdit* lineField(const char* objectName, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(objectName));
    return field;
}

QPlainTextEdit* multiLineField(const char* objectName, int lines, QWidget* parent) {
    auto* field = new MultiLineField(parent);
    field->setObjectName(QString::fromLatin1(objectName));
    const int lineHeight = QFontMetrics(field->font()).lineSpacing();
    // Text lines plus 8 pixels above and below plus the document's own margin on both sides: 2
    // lines of 16 pixels with a margin of 4 give 32 + 16 + 8 = 56. The height is fixed, so longer
    // text does not stretch the form.
    field->setFixedHeight(lines * lineHeight + 2 * 8 + 2 * int(field->document()->documentMargin()));
    return field;
}

// Text of blanks alone counts as absent: "  " gives null, " a " gives "a".
std::optional<QString> optionalText(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

}  // namespace

CustomerFormFields::CustomerFormFields(QWidget* parent)
    : QWidget(parent),
      fullName_(lineField("customerFullName", this)),
      phone_(lineField("customerPhone", this)),
      phoneError_(new QLabel(this)),
      email_(lineField("customerEmail", this)),
      address_(multiLineField("customerAddress", 2, this)),
      notes_(multiLineField("customerNotes", 3, this)) {
    phone_->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    email_->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    phoneError_->setObjectName(QStringLiteral("customerPhoneError"));
    phoneError_->setProperty("role", QStringLiteral("error"));
    // Without wrapping, a long message would widen the form instead of taking a second line.
    phoneError_->setWordWrap(true);
    phoneError_->hide();
    auto* layout = new QFormLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Puts each label above its field, so every field gets the full width.
    layout->setRowWrapPolicy(QFormLayout::WrapAllRows);
    layout->addRow(pickText(parent, QStringLiteral("Full name"), QStringLiteral("Nama penuh")), fullName_);
    layout->addRow(pickText(parent, QStringLiteral("Phone"), QStringLiteral("Telefon")), phone_);
    // Added without a label, so it spans the row directly below the phone; it stays hidden until
    // there is a message.
    layout->addRow(phoneError_);
    layout->addRow(pickText(parent, QStringLiteral("Email"), QStringLiteral("Emel")), email_);
    layout->addRow(pickText(parent, QStringLiteral("Address"), QStringLiteral("Alamat")), address_);
    layout->addRow(pickText(parent, QStringLiteral("Notes"), QStringLiteral("Nota")), notes_);
}

// Absent values become empty text, which companion() turns back into null, so saving an untouched
// form does not store empty strings in their place. The phone is shown as stored and is normalised
// only when read back.
void CustomerFormFields::setCustomer(const Customer& customer) {
    fullName_->setText(customer.fullName);
    phone_->setText(customer.phone);
    email_->setText(customer.email.value_or(QString()));
    address_->setPlainText(customer.address.value_or(QString()));
    notes_->setPlainText(customer.notes.value_or(QString()));
}

QString CustomerFormFields::trimmedName() const {
    return fullName_->text().trimmed();
}

QString CustomerFormFields::normalizedPhone() const {
    return normalizeMalaysianPhone(phone_->text().trimmed());
}

// Carries no customer id; the caller has to name the row it is meant for.
CustomersCompanion CustomerFormFields::companion() const {
    CustomersCompanion row;
    row.fullName = trimmedName();
    row.phone = normalizedPhone();
    row.email = optionalText(email_->text());
    row.address = optionalText(address_->toPlainText());
    row.notes = optionalText(notes_->toPlainText());
    return row;
}

QString CustomerFormFields::phoneProblem() const {
    const QString phone = normalizedPhone();
    // Tested before the length rule, so that an empty field asks for a number instead of quoting
    // digit limits. It looks at the normalised phone, so typed text that normalises to nothing
    // also ends here.
    if (phone.isEmpty()) {
        return pickText(this, QStringLiteral("Please enter the phone number."),
                        QStringLiteral("Sila masukkan nombor telefon."));
    }
    // The limits come from the table's own schema, so the check and the message follow a change
    // made there. The result is dereferenced unchecked: the column must keep the name "phone".
    const Column& rule = *CustomersTable::schema().column(QStringLiteral("phone"));
    // Both limits are themselves allowed lengths. They apply to the normalised number, not to the
    // characters typed.
    if (phone.size() < rule.minLength || phone.size() > rule.maxLength) {
        return pickText(this,
                        QStringLiteral("The phone number must have %1 to %2 digits, including the 60 in front."),
                        QStringLiteral("Nombor telefon mesti mempunyai %1 hingga %2 digit, termasuk 60 di hadapan."))
            .arg(rule.minLength)
            .arg(rule.maxLength);
    }
    return {};
}

bool CustomerFormFields::acceptsPhone() {
    const QString problem = phoneProblem();
    // Called for an empty problem too, which removes the message of an earlier attempt once the
    // phone is accepted.
    showPhoneError(problem);
    return problem.isEmpty();
}

void CustomerFormFields::clearPhoneError() {
    showPhoneError({});
}

void CustomerFormFields::showPhoneError(const QString& text) {
    phoneError_->setText(text);
    phoneError_->setVisible(!text.isEmpty());
    // Focus moves only when there is something to correct; clearing the message leaves the user in
    // the field being edited.
    if (!text.isEmpty()) {
        phone_->setFocus();
    }
}
