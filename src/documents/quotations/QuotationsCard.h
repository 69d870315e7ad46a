#pragma once

#include "data/tables/QuotationFilesTable.h"
#include "ui/theme/Card.h"

#include <cstdint>

class ProviderScope;
class QLabel;
class QModelIndex;
class QPoint;
class TileListView;
template <class Row>
class LiveQueryModel;

// The customer's saved quotations, newest first, with the button that creates one. A tile opens the
// quotation for editing; its button shares the PDF again; its menu (right click) also deletes it.
class QuotationsCard : public Card {
    Q_OBJECT
public:
    QuotationsCard(ProviderScope& scope, std::int64_t customerId, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showState();
    void showActions(const QModelIndex& index, const QPoint& globalPos);
    void edit(const QuotationFile& quotation);
    void reshare(const QuotationFile& quotation);
    void remove(const QuotationFile& quotation);

    ProviderScope& scope_;
    std::int64_t customerId_;
    LiveQueryModel<QuotationFile>* quotations_;
    QLabel* emptyText_;
    QLabel* readFailure_;
    TileListView* list_;
};
