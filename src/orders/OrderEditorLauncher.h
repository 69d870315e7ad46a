#pragma once

#include "orders/OrderEditorScreen.h"

#include <QCoroTask>

class ProviderScope;
class QWidget;

// Pushes the order editor over the page that holds the host and waits until it has left the stack.
QCoro::Task<> openOrderEditor(ProviderScope& scope, QWidget* host, OrderEditorArgs args);

// The quick-add sheet's "Add order": a quick order without a customer.
QCoro::Task<> openQuickOrderEditor(ProviderScope& scope, QWidget* host);
