#pragma once

#include "documents/quotations/QuotationItemsInput.h"

#include <QWidget>

class QLineEdit;
class QToolButton;

// One line of the quotation items editor: the item's name, its price and a remove button.
class QuotationItemRow : public QWidget {
    Q_OBJECT
public:
    QuotationItemRow(const QuotationItemText& initial, const QString& itemLabel, const QString& priceLabel,
                     const QString& removeText, QWidget* parent);

    QuotationItemText text() const;
    void setRemovable(bool removable);
    QLineEdit* nameField() const { return name_; }
    QLineEdit* priceField() const { return price_; }

signals:
    void removeRequested();

private:
    QLineEdit* name_;
    QLineEdit* price_;
    QToolButton* remove_;
};
