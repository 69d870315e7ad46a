#include "orders/list/OrdersDateRangePicker.h"

#include "orders/OrderEditorText.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/ModalDialog.h"
#include "ui/widgets/OkCancelButtons.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

// A month calendar that tints the days of the chosen range.
class RangeCalendar : public QCalendarWidget {
public:
    using QCalendarWidget::QCalendarWidget;

    void setRange(const DateRange& range) {
        range_ = range;
        updateCells();
    }

protected:
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override {
        QCalendarWidget::paintCell(painter, rect, date);
        if (date >= range_.start && date <= range_.end) {
            QColor tint = palette().color(QPalette::Highlight);
            tint.setAlpha(70);
            painter->fillRect(rect, tint);
        }
    }

private:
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
