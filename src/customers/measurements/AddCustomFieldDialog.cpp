/*
 * Asks for the label, type and section of a new measurement field. The two combo boxes carry the
 * enum value and the section id as item data, and the answer is read from that data, not from the
 * visible texts. ask() is the way in, as the constructor is private: it builds the dialog and
 * gives askModal() the function that turns the fields into a request.
 */
#include "customers/measurements/AddCustomFieldDialog.h"

#include "customers/measurements/CancelConfirmButtons.h"
#include "ui/navigation/ModalDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

AddCustomFieldDialog::AddCustomFieldDialog(const QList<MeasurementFormSection>& sections, QWidget* parent)
    : QDialog(parent),
      label_(new QLineEdit(this)),
      type_(new QComboBox(this)),
      section_(new QComboBox(this)) {
    setObjectName(QStringLiteral("addCustomFieldDialog"));
    setWindowTitle(QStringLiteral("Add custom field"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Add custom field"), this));
    layout->addWidget(new QLabel(QStringLiteral("Field label"), this));
    label_->setObjectName(QStringLiteral("fieldLabel"));
    layout->addWidget(label_);
    layout->addWidget(new QLabel(QStringLiteral("Field type"), this));
    type_->setObjectName(QStringLiteral("fieldType"));
    // The enum value travels as an int and is cast back in type(), so the entries can be reordered
    // or reworded without changing the answer.
    type_->addItem(QStringLiteral("Number"), int(MeasurementCustomFieldType::number));
    type_->addItem(QStringLiteral("Text"), int(MeasurementCustomFieldType::text));
    layout->addWidget(type_);
    layout->addWidget(new QLabel(QStringLiteral("Section"), this));
    section_->setObjectName(QStringLiteral("fieldSection"));
    for (const MeasurementFormSection& section : sections) {
        section_->addItem(section.name, section.id);
    }
    // Three sections select index 2. An empty list gives 0 - 1 = -1, which means no selection, and
    // sectionId() is then the empty text.
    section_->setCurrentIndex(int(section_->count()) - 1);
    layout->addWidget(section_);
    layout->addWidget(
        cancelConfirmButtons(this, QStringLiteral("Add"), [this] { return !trimmedLabel().isEmpty(); }));
    label_->setFocus();
}

QString AddCustomFieldDialog::trimmedLabel() const {
    return label_->text().trimmed();
}

QString AddCustomFieldDialog::sectionId() const {
    return section_->currentData().toString();
}

MeasurementCustomFieldType AddCustomFieldDialog::type() const {
    return MeasurementCustomFieldType(type_->currentData().toInt());
}

QCoro::Task<std::optional<CustomFieldRequest>> AddCustomFieldDialog::ask(
    QWidget* host, QList<MeasurementFormSection> sections) {
    return askModal(new AddCustomFieldDialog(sections, host), [](AddCustomFieldDialog& dialog) {
        return CustomFieldRequest{dialog.trimmedLabel(), dialog.sectionId(), dialog.type()};
    });
}
