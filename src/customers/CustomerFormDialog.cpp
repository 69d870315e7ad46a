#include "customers/CustomerFormDialog.h"

#include "app/l10n/AppLocalizations.h"
#include "app/navigation/Navigation.h"
#include "customers/CustomerFormFields.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CustomerFormDialog::CustomerFormDialog(ProviderScope& scope, const QString& title, QWidget* parent)
    : QDialog(parent), scope_(scope), fields_(new CustomerFormFields(this)), error_(new QLabel(this)) {
    setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumWidth(440);

    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(title, this);
    heading->setObjectName(QStringLiteral("customerDialogTitle"));
    QFont headingFont = heading->font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.3);
    heading->setFont(headingFont);
    layout->addWidget(heading);

    error_->setObjectName(QStringLiteral("customerDialogError"));
    error_->setProperty("role", QStringLiteral("error"));
    error_->setWordWrap(true);
    error_->setContentsMargins(0, 0, 0, 8);
    error_->hide();
    layout->addWidget(error_);
    layout->addWidget(fields_);

    auto* buttons = new QDialogButtonBox(this);
    auto* cancel = buttons->addButton(pickText(parent, QStringLiteral("Cancel"), QStringLiteral("Batal")),
                                      QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("customerDialogCancel"));
    auto* save = buttons->addButton(pickText(parent, QStringLiteral("Save"), QStringLiteral("Simpan")),
                                    QDialogButtonBox::AcceptRole);
    save->setObjectName(QStringLiteral("customerDialogSave"));
    save->setProperty("primary", true);
    connect(cancel, &QPushButton::clicked, this, [this] { closeDialog(this); });
    connect(save, &QPushButton::clicked, this, [this] { this->save(); });
    layout->addWidget(buttons);
}

void CustomerFormDialog::showError(const QString& text) {
    error_->setText(text);
    error_->show();
}

void CustomerFormDialog::clearError() {
    error_->clear();
    error_->hide();
}
