#include "customers/CustomerFormDialog.h"

#include "customers/CustomerFormFields.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/Navigation.h"
#include "ui/widgets/SaveButton.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

CustomerFormDialog::CustomerFormDialog(ProviderScope& scope, const QString& title, QWidget* parent)
    : QDialog(parent), scope_(scope), fields_(new CustomerFormFields(this)), layout_(new QVBoxLayout(this)) {
    setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumWidth(440);

    auto* heading = new QLabel(title, this);
    heading->setObjectName(QStringLiteral("customerDialogTitle"));
    QFont headingFont = heading->font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.3);
    heading->setFont(headingFont);
    layout_->addWidget(heading);
    layout_->addWidget(fields_);

    auto* buttons = new QDialogButtonBox(this);
    auto* cancel = buttons->addButton(pickText(parent, QStringLiteral("Cancel"), QStringLiteral("Batal")),
                                      QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("customerDialogCancel"));
    auto* save = new SaveButton(parent);
    buttons->addButton(save, QDialogButtonBox::AcceptRole);
    save->setObjectName(QStringLiteral("customerDialogSave"));
    // Enter saves, as it does in any form; nothing here can be lost by it.
    save->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, [this] { closeDialog(this); });
    connect(save, &QPushButton::clicked, this, [this] { this->save(); });
    layout_->addWidget(buttons);
}

bool CustomerFormDialog::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    // A message that appears above or between the fields makes the dialog taller; the window does not
    // grow by itself for wrapped text, and would cut off the notes and the buttons below it.
    if (event->type() == QEvent::LayoutRequest) {
        const int needed = std::max(layout_->totalMinimumSize().height(), layout_->totalHeightForWidth(width()));
        if (needed > height()) {
            resize(width(), needed);
        }
    }
    return handled;
}

void CustomerFormDialog::addAboveFields(QWidget* widget) {
    layout_->insertWidget(layout_->indexOf(fields_), widget);
}
