#include "customers/measurements/AddCustomFieldDialog.h"

#include "app/navigation/Navigation.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

AddCustomFieldDialog::AddCustomFieldDialog(const QList<MeasurementFormSection>& sections, QWidget* parent)
    : QDialog(parent), label_(new QLineEdit(this)), type_(new QComboBox(this)), section_(new QComboBox(this)) {
    setObjectName(QStringLiteral("addCustomFieldDialog"));
    setWindowTitle(QStringLiteral("Add custom field"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Add custom field"), this));
    layout->addWidget(new QLabel(QStringLiteral("Field label"), this));
    label_->setObjectName(QStringLiteral("fieldLabel"));
    layout->addWidget(label_);
    layout->addWidget(new QLabel(QStringLiteral("Field type"), this));
    type_->setObjectName(QStringLiteral("fieldType"));
    type_->addItem(QStringLiteral("Number"), int(MeasurementCustomFieldType::number));
    type_->addItem(QStringLiteral("Text"), int(MeasurementCustomFieldType::text));
    layout->addWidget(type_);
    layout->addWidget(new QLabel(QStringLiteral("Section"), this));
    section_->setObjectName(QStringLiteral("fieldSection"));
    for (const MeasurementFormSection& section : sections) {
        section_->addItem(section.name, section.id);
    }
    section_->setCurrentIndex(int(section_->count()) - 1);
    layout->addWidget(section_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancel"));
    QPushButton* add = buttons->addButton(QStringLiteral("Add"), QDialogButtonBox::AcceptRole);
    add->setObjectName(QStringLiteral("confirm"));
    connect(cancel, &QPushButton::clicked, this, [this] { closeDialog(this); });
    connect(add, &QPushButton::clicked, this, [this] {
        if (!trimmedLabel().isEmpty()) {
            accept();
        }
    });
    layout->addWidget(buttons);
    label_->setFocus();
}

QString AddCustomFieldDialog::trimmedLabel() const { return label_->text().trimmed(); }

QString AddCustomFieldDialog::sectionId() const { return section_->currentData().toString(); }

MeasurementCustomFieldType AddCustomFieldDialog::type() const {
    return MeasurementCustomFieldType(type_->currentData().toInt());
}
