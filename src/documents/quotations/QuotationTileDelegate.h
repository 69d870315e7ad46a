#pragma once

#include "data/tables/QuotationFilesTable.h"
#include "ui/models/LiveQueryModel.h"
#include "ui/models/TileDelegate.h"

// Paints one saved quotation: its number, then "Date: …" and "Estimated total: RM …", and the share
// button.
class QuotationTileDelegate : public TileDelegate {
    Q_OBJECT
public:
    static inline const QString shareButton = QStringLiteral("quotationShare");

    // Texts in the language of the context widget.
    QuotationTileDelegate(const LiveQueryModel<QuotationFile>& quotations, const QWidget* context);

    std::vector<Button> buttonsOf(const QModelIndex& index) const override;
    QStringList subtitleLinesOf(const QuotationFile& quotation) const;

protected:
    void paintContent(QPainter* painter, const QRect& rect, const QStyleOptionViewItem& option,
                      const QModelIndex& index) const override;

private:
    const LiveQueryModel<QuotationFile>& quotations_;
    QString dateLabel_;
    QString totalLabel_;
    Button share_;
};
