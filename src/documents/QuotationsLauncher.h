#pragma once

#include "documents/quotations/QuotationsCard.h"

#include <cstdint>

class ProviderScope;
class QWidget;

// The card of a customer's quotations, for the customer's detail page.
inline QWidget* makeQuotationsCard(ProviderScope& scope, std::int64_t customerId, QWidget* parent) {
    return new QuotationsCard(scope, customerId, parent);
}
