#pragma once

#include <QToolButton>

// The "Invoice" button of an order card: the invoice icon over the label, in the primary colour.
// Never disabled; clicked() starts the card's invoice flow.
class InvoiceActionButton : public QToolButton {
    Q_OBJECT
public:
    explicit InvoiceActionButton(QWidget* parent);
};
