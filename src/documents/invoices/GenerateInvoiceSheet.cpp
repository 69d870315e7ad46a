/*
 * Lays out a frameless dialog with a title, the list of orders and two buttons. The ticks live in
 * the OrderChoiceModel, not in the view: the model's choiceChanged signal switches the "Invoice"
 * button, and chosenOrders reads the result back from the model. The caller therefore has to ask
 * for the orders while the sheet still exists.
 */
#include "documents/invoices/GenerateInvoiceSheet.h"

#include "documents/invoices/OrderChoiceDelegate.h"
#include "documents/invoices/OrderChoiceModel.h"
#include "platform/MaterialIcons.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/BottomSheetPlacement.h"
#include "ui/theme/AppTheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int listMaxHeight = 400;

QLabel* sheetTitle(const QString& text, QWidget* parent) {
    auto* title = new QLabel(text, parent);
    QFont font = title->font();
    // Scaled from the current font, so a 10 pt font gives a 12.5 pt title.
    font.setPointSizeF(font.pointSizeF() * 1.25);
    title->setFont(font);
    return title;
}

// In the theme's muted text colour: a lighter grey would not be readable on the sheet.
QLabel* ordersHeading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("invoiceOrdersHeading"));
    QFont font = label->font();
    font.setPointSize(12);
    label->setFont(font);
    label->setProperty("role", QStringLiteral("muted"));
    return label;
}

// As tall as its rows, up to the limit; it scrolls beyond.
QListView* orderList(OrderChoiceModel* orders, QWidget* parent) {
    auto* list = new QListView(parent);
    list->setObjectName(QStringLiteral("invoiceOrderList"));
    // A view does not take ownership of its delegate; the list as parent is what deletes it.
    list->setItemDelegate(new OrderChoiceDelegate(list));
    list->setModel(orders);
    // Lets the list receive mouse moves while no button is pressed.
    list->setMouseTracking(true);
    list->setFrameShape(QFrame::NoFrame);
    // The view's own selection is off, since what counts as chosen is kept in the model.
    list->setSelectionMode(QAbstractItemView::NoSelection);
    const int rows = orders->rowCount();
    // The first row's height stands for all rows, so model and delegate must be set before this.
    // Five rows of 56 give 280; ten would give 560 and are held at 400. An empty model has no row
    // to measure and counts as 0.
    const int height = rows > 0 ? rows * list->sizeHintForRow(0) : 0;
    list->setFixedHeight(std::min(height + 2 * list->frameWidth(), listMaxHeight));
    return list;
}

}  // namespace

GenerateInvoiceSheet::GenerateInvoiceSheet(OrderChoiceModel* orders, QWidget* parent)
    : QDialog(parent), orders_(orders) {
    setObjectName(QStringLiteral("generateInvoiceSheet"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // From here on the model is deleted together with the sheet.
    orders_->setParent(this);
    const auto text = [parent](const char* english, const char* malay) {
        return pickText(parent, QString::fromUtf8(english), QString::fromUtf8(malay));
    };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(0);
    layout->addWidget(sheetTitle(text("Generate invoice", "Jana invois"), this));
    layout->addSpacing(8);
    layout->addWidget(ordersHeading(text("Orders", "Tempahan"), this));
    layout->addSpacing(12);
    layout->addWidget(orderList(orders_, this));
    layout->addSpacing(12);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    auto* cancel = new QPushButton(text("Cancel", "Batal"), this);
    cancel->setObjectName(QStringLiteral("generateInvoiceCancel"));
    cancel->setFlat(true);
    // In a QDialog, push buttons are auto-default unless told otherwise, and Enter could then
    // press one of them.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* invoice = new QPushButton(MaterialIcons::icon(QStringLiteral("receipt_long"), AppTheme::current().primary),
                                    text("Invoice", "Invois"), this);
    invoice->setObjectName(QStringLiteral("generateInvoiceConfirm"));
    invoice->setAutoDefault(false);
    // The signal connected below tells of later changes only, so the state at opening is set by
    // hand.
    invoice->setEnabled(orders_->hasChoice());
    connect(orders_, &OrderChoiceModel::choiceChanged, invoice,
            [this, invoice] { invoice->setEnabled(orders_->hasChoice()); });
    connect(invoice, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(cancel);
    buttons->addWidget(invoice);
    layout->addLayout(buttons);
}

std::vector<OrderSummary> GenerateInvoiceSheet::chosenOrders() const {
    return orders_->chosenOrders();
}

void GenerateInvoiceSheet::showEvent(QShowEvent* event) {
    // Done on showing and not in the constructor, because the dialog gets its size from the layout
    // only when it is about to be shown.
    placeAsBottomSheet(*this);
    QDialog::showEvent(event);
}
