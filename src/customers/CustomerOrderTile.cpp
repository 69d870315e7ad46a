/*
 * Builds the row of one order: a column of title, item lines, status and dates, with the invoice
 * button beside it. Whether the order is overdue is settled once, from the day handed in, and
 * drives both the red tint and border and the look of the due date. Labels, items and language are
 * read in the constructor, so a change in them needs a new tile. The invoice button's click is
 * passed on as invoiceRequested for the owner to handle.
 */
#include "customers/CustomerOrderTile.h"

#include "data/OrderLines.h"
#include "data/OrderStatus.h"
#include "documents/DocumentFormatting.h"
#include "documents/InvoiceLauncher.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/theme/AppTheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Wrapping and the caption role are the defaults; callers adjust the returned label afterwards, as
// the status and due date lines do.
QLabel* smallGreyLine(const QString& text, const char* objectName, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setWordWrap(true);
    label->setProperty("role", QStringLiteral("caption"));
    return label;
}

}  // namespace

CustomerOrderTile::CustomerOrderTile(const OrderSummary& order, OrderItemRefs items, const ProfileLabels& labels,
                                     const QDateTime& today, QWidget* parent)
    : ClickableTile(parent), overdue_(isOverdueOrder(order, today)) {
    setObjectName(QStringLiteral("customerOrderTile"));
    const bool malay = isMalay(parent);
    const auto text = [malay](const char* english, const char* malay_) {
        return QString::fromUtf8(malay ? malay_ : english);
    };
    const QColor red = AppTheme::current().error;
    if (overdue_) {
        QColor tint = red;
        // An alpha of 28 out of 255 leaves about 11 percent of the error colour.
        tint.setAlpha(28);
        // The class name as selector keeps the background and border off the child labels. The
        // tint needs HexArgb because the plain name() drops the alpha.
        setStyleSheet(QStringLiteral("CustomerOrderTile { background: %1; border-left: 4px solid %2; }")
                          .arg(tint.name(QColor::HexArgb), red.name()));
    }

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 8, 8);
    auto* layout = new QVBoxLayout;
    layout->setSpacing(2);
    row->addLayout(layout, 1);
    const QString title =
        order.garmentType + QStringLiteral(" - ") + profileDisplayLabel(labels, order.profileId, malay);
    auto* titleLabel = new QLabel(title, this);
    titleLabel->setObjectName(QStringLiteral("orderTileTitle"));
    QFont semiBold = titleLabel->font();
    semiBold.setWeight(QFont::DemiBold);
    titleLabel->setFont(semiBold);
    layout->addWidget(titleLabel);

    for (const QString& line : dropLineRepeatingTitle(title, orderItemLines(order, items, labels, malay))) {
        layout->addWidget(smallGreyLine(line, "orderTileItemLine", this));
    }
    // Only the caption goes to upper case; the status label keeps its own case.
    auto* status = smallGreyLine(text("Order status", "Status tempahan").toUpper() + QStringLiteral(": ") +
                                     orderStatusLabel(order.status, malay),
                                 "orderTileStatus", this);
    QFont statusFont = status->font();
    statusFont.setWeight(QFont::DemiBold);
    status->setFont(statusFont);
    layout->addWidget(status);
    layout->addWidget(smallGreyLine(text("Date placed", "Tarikh terima tempahan") + QStringLiteral(": ") +
                                        isoDateText(orderReferenceMoment(order)),
                                    "orderTileDatePlaced", this));
    auto* due = smallGreyLine(text("Due / fitting date", "Tarikh siap / fitting") + QStringLiteral(": ") +
                                  isoDateText(order.dueDate),
                              "orderTileDueDate", this);
    if (overdue_) {
        // Still small, but bold and in the error colour instead of grey.
        due->setProperty("role", QStringLiteral("error"));
        QFont boldFont = due->font();
        boldFont.setPixelSize(12);
        boldFont.setBold(true);
        due->setFont(boldFont);
    }
    layout->addWidget(due);
    auto* invoice = new InvoiceActionButton(this);
    connect(invoice, &InvoiceActionButton::clicked, this, &CustomerOrderTile::invoiceRequested);
    row->addWidget(invoice, 0, Qt::AlignVCenter);
}
