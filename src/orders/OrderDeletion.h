#pragma once

#include "ui/navigation/ActionSheet.h"

#include <QCoroTask>
#include <QPoint>
#include <QString>

#include <cstdint>

class OrdersRepository;
class QWidget;

// The ways an order list deletes an order. Each ends in the same question; only "Delete" deletes the
// order with its items, and its images and invoices stay.

// Asks "Delete order <id>? This cannot be undone." over the host; true only for "Delete".
QCoro::Task<bool> confirmDeleteOrder(std::int64_t orderId, QWidget* host);

// The "Delete order" entry of an order's context menu.
ActionSheet::Entry deleteOrderMenuEntry(const QWidget* host);

// The question, then the deletion when the answer is "Delete" and the host is still there.
QCoro::Task<> deleteOrderIfConfirmed(OrdersRepository& orders, std::int64_t orderId, QWidget* host);

// The context menu of an order card at that point of the screen, headed by the order's customer when
// known: "Delete order", then the question.
QCoro::Task<> showOrderContextMenu(OrdersRepository& orders, std::int64_t orderId, QString customerName, QPoint at,
                                   QWidget* host);

// The delete button of a profile's order: the question, whose "Delete" deletes before it closes, so a
// failed deletion leaves it open.
QCoro::Task<> confirmAndDeleteProfileOrder(OrdersRepository& orders, std::int64_t orderId, QWidget* host);
