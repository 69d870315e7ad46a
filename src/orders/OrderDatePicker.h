#pragma once

#include <QCoroTask>
#include <QDate>
#include <QDialog>

#include <optional>

class QCalendarWidget;

// The date picker of the order editor's date fields: 2000-01-01 to 2100-01-01.
class OrderDatePicker : public QDialog {
    Q_OBJECT
public:
    OrderDatePicker(QDate initial, QWidget* parent);

    QDate selectedDate() const;

    // The picked date, none when cancelled. An initial date outside the range opens at its nearest end.
    static QCoro::Task<std::optional<QDate>> pick(QWidget* host, QDate initial);

private:
    QCalendarWidget* calendar_;
};
