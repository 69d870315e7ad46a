#include "orders/OrderDatePicker.h"

#include "orders/OrderEditorText.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/ModalDialog.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

OrderDatePicker::OrderDatePicker(QDate initial, QWidget* parent)
    : QDialog(parent), calendar_(new QCalendarWidget(this)) {
    setObjectName(QStringLiteral("orderDatePicker"));
    auto* layout = new QVBoxLayout(this);
    calendar_->setObjectName(QStringLiteral("orderDateCalendar"));
    calendar_->setDateRange(firstPickableOrderDate(), lastPickableOrderDate());
    calendar_->setSelectedDate(clampToPickableRange(initial));
    layout->addWidget(calendar_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("orderDateOk"));
    buttons->button(QDialogButtonBox::Cancel)
        ->setText(pickText(parent, QStringLiteral("Cancel"), QStringLiteral("Batal")));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QDate OrderDatePicker::selectedDate() const {
    return calendar_->selectedDate();
}

QCoro::Task<std::optional<QDate>> OrderDatePicker::pick(QWidget* host, QDate initial) {
    return askModal(new OrderDatePicker(initial, host),
                    [](OrderDatePicker& picker) { return picker.selectedDate(); });
}
