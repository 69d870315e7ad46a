#pragma once

#include "data/tables/OrderItemsTable.h"

#include <span>

// The line items of one order, picked out by pointer from where they are held (a live delivery, or a
// pointer list made once over plain rows). Nothing is copied; whoever holds the rows keeps them alive
// while the references are used.
using OrderItemRefs = std::span<const OrderItemSummary* const>;
