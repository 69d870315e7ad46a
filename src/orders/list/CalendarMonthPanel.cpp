/*
 * Puts a month title with two arrow buttons above a grid of days and gives the grid a fixed
 * height. The arrows and day taps are passed on as signals: the panel does not change the month
 * itself, but waits for showMonth. Both showMonth and fitGrid end in sizeGrid, so they may come in
 * either order.
 */
#include "orders/list/CalendarMonthPanel.h"

#include "orders/list/MonthGridView.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/widgets/IconToolButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Monday comes first; the seven names are in column order.
QStringList weekdayNames(bool malay) {
    return malay ? QStringList{"Isn", "Sel", "Rab", "Kha", "Jum", "Sab", "Aha"}
                 : QStringList{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
}

// The grid never shrinks below this, unless the limit itself is lower.
constexpr int smallestGridHeight = 170;
// A day's number over its badge stays readable down to this.
constexpr int smallestCell = 44;

}  // namespace

CalendarMonthPanel::CalendarMonthPanel(QWidget* parent)
    : QWidget(parent),
      title_(new QLabel(this)),
      grid_(new MonthGridView(weekdayNames(isMalay(parent)), this)) {
    QToolButton* previous = iconToolButton(
        QStringLiteral("calendarPreviousMonth"), QStringLiteral("chevron_left"),
        pickText(parent, QStringLiteral("Previous month"), QStringLiteral("Bulan sebelumnya")), this);
    QToolButton* next = iconToolButton(
        QStringLiteral("calendarNextMonth"), QStringLiteral("chevron_right"),
        pickText(parent, QStringLiteral("Following month"), QStringLiteral("Bulan berikutnya")), this);
    connect(previous, &QToolButton::clicked, this, &CalendarMonthPanel::previousMonthRequested);
    connect(next, &QToolButton::clicked, this, &CalendarMonthPanel::nextMonthRequested);
    connect(grid_, &MonthGridView::dayTapped, this, &CalendarMonthPanel::dayTapped);
    title_->setObjectName(QStringLiteral("calendarTitle"));
    title_->setAlignment(Qt::AlignCenter);
    QFont titleFont = title_->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    title_->setFont(titleFont);

    auto* header = new QHBoxLayout;
    header->addWidget(previous);
    header->addWidget(title_, 1);
    header->addWidget(next);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addLayout(header);
    layout->addWidget(grid_);
}

void CalendarMonthPanel::showMonth(const MonthGrid& grid, const QDate& selectedDay, const QDate& today) {
    title_->setText(monthTitle(grid.firstDay));
    grid_->showMonth(grid, selectedDay, today);
    // Sized again after the grid has its month, since the height depends on the number of week
    // rows.
    sizeGrid();
}

void CalendarMonthPanel::fitGrid(int width, int heightLimit) {
    width_ = width;
    heightLimit_ = heightLimit;
    sizeGrid();
}

// Before the first fitGrid both the width and the limit are 0, and the cell comes out at its
// smallest size.
void CalendarMonthPanel::sizeGrid() {
    // The lower bound is itself held to the limit, because clamp needs its bounds in order. Width
    // 700 and limit 400 give 500, cut to 400.
    const int shownHeight = std::clamp(width_ / 7 * 5, std::min(heightLimit_, smallestGridHeight), heightLimit_);
    // The height for cells of size 0 is what the grid needs besides its cells. If that were 30, a
    // height of 400 would leave 370, or 74 per row.
    const int fiveRowCell = (shownHeight - grid_->heightFor(0)) / 5;
    // The smallest cell wins over the limit: with a limit of 120 the rows would get less than 44,
    // so the grid grows past the limit instead.
    const int cell = std::max(smallestCell, std::min(width_ / 7, fiveRowCell));
    grid_->setFixedHeight(grid_->heightFor(cell));
}
