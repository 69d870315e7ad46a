#pragma once

#include "ui/navigation/ActionSheet.h"

#include <QCoroTask>

#include <cstdint>

class OrdersRepository;
class QWidget;

// The ways an order list deletes an order. Each ends in the same question; only "Delete" deletes the
// order with its items, and its images and invoices stay.

// Asks "Delete order <id>? This cannot be undone." over the host; true only for "Delete".
QCoro::Task<bool> confirmDeleteOrder(std::int64_t orderId, QWidget* host);

// The "Delete order" entry of an order's action sheet.
ActionSheet::Entry deleteOrderSheetEntry(const QWidget* host);

// The question, then the deletion when the answer is "Delete" and the host is still there.
QCoro::Task<> deleteOrderIfConfirmed(OrdersRepository& orders, std::int64_t orderId, QWidget* host);

// The context action of an order card: a sheet with "Delete order", then the question.
QCoro::Task<> showDeleteOrderSheet(OrdersRepository& orders, std::int64_t orderId, QWidget* host);

// The delete button of a profile's order: the question, whose "Delete" deletes before it closes, so a
// failed deletion leaves it open.
QCoro::Task<> confirmAndDeleteProfileOrder(OrdersRepository& orders, std::int64_t orderId, QWidget* host);
