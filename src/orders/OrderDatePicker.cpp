/*
 * Shows a calendar limited to the pickable order dates, with OK and Cancel below it. pick builds
 * the dialog and passes it to askModal together with a function that reads the date, so it keeps
 * no pointer to the dialog itself.
 */
#include "orders/OrderDatePicker.h"

#include "orders/DatePickerLook.h"
#include "orders/OrderEditorText.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/ModalDialog.h"
#include "ui/widgets/OkCancelButtons.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

OrderDatePicker::OrderDatePicker(QDate initial, QWidget* parent)
    : QDialog(parent), calendar_(new QCalendarWidget(this)) {
    setObjectName(QStringLiteral("orderDatePicker"));
    setWindowTitle(pickText(parent, QStringLiteral("Pick a date"), QStringLiteral("Pilih tarikh")));
    auto* layout = new QVBoxLayout(this);
    calendar_->setObjectName(QStringLiteral("orderDateCalendar"));
    // The range is set before the selection, and the initial date is clamped to the same limits,
    // so the calendar never has to show a selected date it would not let the user pick.
    calendar_->setDateRange(firstPickableOrderDate(), lastPickableOrderDate());
    calendar_->setSelectedDate(clampToPickableRange(initial));
    applyDatePickerLook(*calendar_);
    layout->addWidget(calendar_);
    QDialogButtonBox* buttons = makeOkCancelButtons(this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("orderDateOk"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("orderDateCancel"));
    layout->addWidget(buttons);
}

QDate OrderDatePicker::selectedDate() const {
    return calendar_->selectedDate();
}

QCoro::Task<std::optional<QDate>> OrderDatePicker::pick(QWidget* host, QDate initial) {
    return askModal(new OrderDatePicker(initial, host),
                    [](OrderDatePicker& picker) { return picker.selectedDate(); });
}
