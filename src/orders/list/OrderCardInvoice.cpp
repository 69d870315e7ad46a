/*
 * Makes the two forms of the invoice button, alike in name and icon but showing the text as label
 * or tooltip, and ties presses to the invoice flow. The shared name links them: a press arrives
 * with its button's name.
 */
#include "orders/list/OrderCardInvoice.h"

#include "orders/list/OrderCardListView.h"
#include "platform/TaskRunner.h"

namespace {

QString invoiceText(bool malay) {
    return malay ? QStringLiteral("Invois") : QStringLiteral("Invoice");
}

}  // namespace

TileDelegate::Button labelledInvoiceButton(bool malay) {
    return {.name = orderInvoiceButtonName, .icon = QStringLiteral("receipt_long"), .label = invoiceText(malay)};
}

TileDelegate::Button invoiceIconButton(bool malay) {
    return {.name = orderInvoiceButtonName, .icon = QStringLiteral("receipt_long"), .toolTip = invoiceText(malay)};
}

void invoiceFromCards(ProviderScope& scope, OrderCardListView* cards,
                      std::function<InvoiceRequest(const QModelIndex&)> requestFor) {
    // The list is also the connection's context, so the handler ends with it; scope is held by
    // reference and must outlive that.
    QObject::connect(cards, &TileListView::buttonPressed, cards,
                     [&scope, cards, requestFor = std::move(requestFor)](const QModelIndex& index,
                                                                         const QString& button) {
                         if (button == orderInvoiceButtonName) {
                             startTask(generateInvoiceForOrder(scope, cards, requestFor(index)));
                         }
                     });
}
