/*
 * Builds the whole dialog in its constructor: the week is read once into label texts and no
 * reference to it is kept, so a later change to the summary does not reach an open sheet. Every
 * text goes through one local helper that picks English or Malay for this widget. Title, figures,
 * product list and Close button are stacked in one vertical layout, and the sheet only shows data,
 * so its result carries no answer.
 */
#include "app/dashboard/WeekBreakdownSheet.h"

#include "app/dashboard/DashboardLabels.h"
#include "app/dashboard/DashboardStats.h"
#include "documents/DocumentFormatting.h"
#include "ui/l10n/AppLocalizations.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr std::size_t shownProducts = 5;

}  // namespace

WeekBreakdownSheet::WeekBreakdownSheet(const WeekSummary& week, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("weekBreakdownSheet"));
    // The dialog deletes itself once it is closed, so it has to be created with new, and a plain
    // pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    const auto text = [this](const char* english, const char* malay) {
        return pickText(this, QString::fromUtf8(english), QString::fromUtf8(malay));
    };
    // The two-argument arg() fills both places in one pass, so a percent sign with a digit inside
    // the label is not taken for a place. Label "Week 2" with range "8-14" gives "Week 2 details
    // (8-14)".
    setWindowTitle(text("%1 details (%2)", "Butiran %1 (%2)").arg(week.label, week.dayRange));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(8);
    QLabel* title = makeCardTitle(windowTitle(), this);
    title->setObjectName(QStringLiteral("weekSheetTitle"));
    layout->addWidget(title);
    QLabel* figures = makeWrappedLabel(text("Collected amount: RM %1", "Jumlah kutipan: RM %1").arg(formatAmount(week.collected)) +
                                           QLatin1Char('\n') +
                                           text("Sales count: %1", "Bilangan kutipan: %1").arg(week.collectedCount) +
                                           QLatin1Char('\n') +
                                           text("Order count: %1", "Bilangan tempahan: %1").arg(week.orderCount),
                                       this);
    figures->setObjectName(QStringLiteral("weekSheetFigures"));
    layout->addWidget(figures);
    layout->addWidget(makeBoldLabel(text("Top products", "Produk teratas"), this));
    QLabel* products = makeWrappedLabel(week.products.empty() ? text("No product data for this week.",
                                                                     "Tiada data produk untuk minggu ini.")
                                                              : productLines(week.products, shownProducts),
                                        this);
    products->setObjectName(QStringLiteral("weekSheetProducts"));
    layout->addWidget(products);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(text("Close", "Tutup"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("weekSheetClose"));
    // The click is connected directly because the box's own rejected signal is not connected to
    // the dialog.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
    setMinimumWidth(360);
}
