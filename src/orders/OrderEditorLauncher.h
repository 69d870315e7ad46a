#pragma once

#include "orders/OrderEditorScreen.h"

#include <QCoroTask>

#include <cstdint>

class ProviderScope;
class QWidget;

// Pushes the order editor over the page that holds the host and waits until it has left the stack.
QCoro::Task<> openOrderEditor(ProviderScope& scope, QWidget* host, OrderEditorArgs args);
// The same for the stored order with that id, read whole now: lists hold only what their cards show.
// Nothing opens when the order is gone.
QCoro::Task<> openStoredOrderEditor(ProviderScope& scope, QWidget* host, std::int64_t orderId, OrderEditorArgs args);

// The quick-add sheet's "Add order": a quick order without a customer.
QCoro::Task<> openQuickOrderEditor(ProviderScope& scope, QWidget* host);
