#pragma once

#include "documents/quotations/QuotationItemsInput.h"
#include "documents/quotations/QuotationLineItem.h"

#include <QWidget>

#include <optional>
#include <vector>

class QuotationItemRow;
class QVBoxLayout;

// The free lines of a quotation: a name and a price per row, rows added and removed at will (the last
// one stays). Submitting reads the rows; valid rows are handed on by `submitted`, anything else shows
// the error message and leaves the rows as they are.
class QuotationItemsEditor : public QWidget {
    Q_OBJECT
public:
    struct Texts {
        QString title;  // drawn only when not empty
        QString itemLabel;
        QString priceLabel;
        QString addItemLabel;
        QString submitLabel;
        QString errorMessage;
        QString removeLabel;
    };

    QuotationItemsEditor(Texts texts, const std::vector<QuotationLineItem>& initialItems, QWidget* parent);

    const std::vector<QuotationLineItem>& submittedItems() const { return submitted_; }

signals:
    void submitted();

private:
    void addRow(const QuotationItemText& text);
    void removeRow(QuotationItemRow* row);
    void updateRemovable();
    void submit();

    Texts texts_;
    QVBoxLayout* rows_;
    std::vector<QuotationItemRow*> shown_;
    std::vector<QuotationLineItem> submitted_;
};

// The English or Malay texts of the editor for the language of the context.
QuotationItemsEditor::Texts quotationItemsEditorTexts(const QWidget* context);
