/*
 * Lays out the name field and its buttons, and hands the dialog to askModal, which delivers the
 * result. The button check and the result both use trimmedName, so what counts as blank and what
 * is returned cannot differ.
 */
#include "customers/measurements/SectionNameDialog.h"

#include "customers/measurements/CancelConfirmButtons.h"
#include "ui/navigation/ModalDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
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
    // The check reads the field when it is called, so a name of three spaces counts as blank.
    layout->addWidget(cancelConfirmButtons(this, confirmText, [this] { return !trimmedName().isEmpty(); }));
    name_->setFocus();
}

QString SectionNameDialog::trimmedName() const {
    return name_->text().trimmed();
}

QCoro::Task<std::optional<QString>> SectionNameDialog::ask(QWidget* host, QString title, QString name,
                                                           QString confirmText) {
    // The name is taken from the dialog through this function, so it includes the user's last
    // edit.
    return askModal(new SectionNameDialog(title, name, confirmText, host),
                    [](SectionNameDialog& dialog) { return dialog.trimmedName(); });
}
