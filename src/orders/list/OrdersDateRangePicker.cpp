#include "orders/list/OrdersDateRangePicker.h"

#include "orders/DatePickerLook.h"
#include "orders/OrderEditorText.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/ModalDialog.h"
#include "ui/theme/AppTheme.h"
#include "ui/widgets/OkCancelButtons.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTextCharFormat>
#include <QVBoxLayout>

#include <algorithm>

// A month calendar that tints the days of the chosen range beneath their numbers, so the numbers keep
// their contrast.
class RangeCalendar : public QCalendarWidget {
public:
    explicit RangeCalendar(QWidget* parent) : QCalendarWidget(parent) {
        connect(this, &QCalendarWidget::currentPageChanged, this, [this] { tintShownDays(); });
    }

    void setRange(const DateRange& range) {
        range_ = range;
        tintShownDays();
    }

private:
    // Only the days a page can show: a range may span a century.
    void tintShownDays() {
        setDateTextFormat(QDate(), QTextCharFormat());
        QTextCharFormat tint;
        tint.setBackground(AppTheme::current().primaryContainer);
        // A page shows its month and less than two weeks of each month beside it.
        const QDate first(yearShown(), monthShown(), 1);
        const QDate last = std::min(range_.end, first.addMonths(1).addDays(14));
        for (QDate day = std::max(range_.start, first.addDays(-14)); day <= last; day = day.addDays(1)) {
            setDateTextFormat(day, tint);
        }
    }

    DateRange range_;
};

OrdersDateRangePicker::OrdersDateRangePicker(const DateRange& initial, QWidget* parent)
    : QDialog(parent),
      calendar_(new RangeCalendar(this)),
      summary_(new QLabel(this)),
      start_(clampToPickableRange(initial.start)),
      end_(clampToPickableRange(initial.end)),
      lastChosen_(start_) {
    setObjectName(QStringLiteral("ordersDateRangePicker"));
    setWindowTitle(pickText(parent, QStringLiteral("Date range"), QStringLiteral("Julat tarikh")));
    auto* layout = new QVBoxLayout(this);
    summary_->setObjectName(QStringLiteral("dateRangeSummary"));
    layout->addWidget(summary_);
    calendar_->setObjectName(QStringLiteral("dateRangeCalendar"));
    calendar_->setFirstDayOfWeek(Qt::Monday);
    calendar_->setDateRange(firstPickableOrderDate(), lastPickableOrderDate());
    calendar_->setSelectedDate(start_);
    applyDatePickerLook(*calendar_);
    layout->addWidget(calendar_);
    connect(calendar_, &QCalendarWidget::clicked, this, &OrdersDateRangePicker::choose);
    connect(calendar_, &QCalendarWidget::activated, this, &OrdersDateRangePicker::chooseOrConfirm);

    QDialogButtonBox* buttons = makeOkCancelButtons(this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setObjectName(QStringLiteral("dateRangeOk"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("dateRangeCancel"));
    layout->addWidget(buttons);
    showRange();
}

std::optional<DateRange> OrdersDateRangePicker::range() const {
    if (!start_.isValid() || !end_.isValid()) {
        return std::nullopt;
    }
    return DateRange{start_, end_};
}

QCoro::Task<std::optional<DateRange>> OrdersDateRangePicker::pick(QWidget* host, const DateRange& initial) {
    // OK is enabled only once both ends are chosen.
    return askModal(new OrdersDateRangePicker(initial, host),
                    [](OrdersDateRangePicker& picker) { return *picker.range(); });
}

void OrdersDateRangePicker::choose(const QDate& day) {
    lastChosen_ = day;
    if (!start_.isValid() || end_.isValid()) {
        start_ = day;
        end_ = QDate();
    } else if (day < start_) {
        end_ = start_;
        start_ = day;
    } else {
        end_ = day;
    }
    showRange();
}

// Enter (or the second click of a double click) on a day: a day the keyboard moved to is chosen, the
// day just chosen confirms a complete range.
void OrdersDateRangePicker::chooseOrConfirm(const QDate& day) {
    if (range() && day == lastChosen_) {
        accept();
    } else {
        choose(day);
    }
}

void OrdersDateRangePicker::showRange() {
    calendar_->setRange({start_, end_.isValid() ? end_ : start_});
    summary_->setText(start_.toString(Qt::ISODate) + QStringLiteral(" → ") +
                      (end_.isValid() ? end_.toString(Qt::ISODate) : QStringLiteral("…")));
    ok_->setEnabled(end_.isValid());
}
