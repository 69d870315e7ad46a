#pragma once

#include "documents/quotations/QuotationLineItem.h"

#include <QCoroTask>

#include <optional>
#include <vector>

class ProviderScope;
class QWidget;

// The items of a new quotation, typed in a bottom sheet over the context's page; none when the sheet
// is closed without submitting.
QCoro::Task<std::optional<std::vector<QuotationLineItem>>> showQuotationItemsSheet(QWidget* context);

// The items of a quotation edited on a page of its own, starting from `items`; none when the user goes
// back without submitting.
QCoro::Task<std::optional<std::vector<QuotationLineItem>>> openQuotationItemsPage(
    ProviderScope& scope, QWidget* context, std::vector<QuotationLineItem> items, QString submitLabel,
    QString title);
