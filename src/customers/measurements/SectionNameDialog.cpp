#include "customers/measurements/SectionNameDialog.h"

#include "app/navigation/Navigation.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

SectionNameDialog::SectionNameDialog(const QString& title, const QString& name, const QString& confirmText,
                                     QWidget* parent)
    : QDialog(parent), name_(new QLineEdit(name, this)) {
    setObjectName(QStringLiteral("sectionNameDialog"));
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(title, this));
    layout->addWidget(new QLabel(QStringLiteral("Section name"), this));
    name_->setObjectName(QStringLiteral("sectionName"));
    layout->addWidget(name_);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancel"));
    QPushButton* confirm = buttons->addButton(confirmText, QDialogButtonBox::AcceptRole);
    confirm->setObjectName(QStringLiteral("confirm"));
    connect(cancel, &QPushButton::clicked, this, [this] { closeDialog(this); });
    connect(confirm, &QPushButton::clicked, this, [this] {
        if (!trimmedName().isEmpty()) {
            accept();
        }
    });
    layout->addWidget(buttons);
    name_->setFocus();
}

QString SectionNameDialog::trimmedName() const { return name_->text().trimmed(); }
