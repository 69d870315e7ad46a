/*
 * Shows one customer's quotations as a list fed by a live query, with a button above it for a new
 * one. The model's updated signal leads to showState(), which chooses between the list, the empty
 * text and the failure line and resizes the list. Clicks, the tile button, the menu and the Delete
 * key all end in edit(), reshare() or remove(), which start a task and do not touch the model
 * themselves.
 */
#include "documents/quotations/QuotationsCard.h"

#include "data/QuotationsRepository.h"
#include "data/RepositoryProviders.h"
#include "documents/quotations/QuotationFlows.h"
#include "documents/quotations/QuotationTileDelegate.h"
#include "platform/MaterialIcons.h"
#include "platform/TaskRunner.h"
#include "platform/core/ProviderScope.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/models/LiveQueryModel.h"
#include "ui/models/TileListView.h"
#include "ui/theme/AppTheme.h"
#include "ui/theme/ReadFailureLine.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

// The model comes first because the delegate, the list and the handlers all use it. Texts are
// picked with the parent as context.
QuotationsCard::QuotationsCard(ProviderScope& scope, std::int64_t customerId, QWidget* parent)
    : Card(parent),
      scope_(scope),
      customerId_(customerId),
      quotations_(new LiveQueryModel<QuotationFile>(
          scope.read(quotationsRepositoryProvider).watchQuotationsOfCustomer(nullptr, customerId), this)),
      emptyText_(new QLabel(pickText(parent, QStringLiteral("No saved quotations yet."),
                                     QStringLiteral("Belum ada sebut harga disimpan.")),
                            this)),
      readFailure_(makeReadFailureLine(this)) {
    addHeading(pickText(parent, QStringLiteral("Quotations"), QStringLiteral("Sebut harga")));
    auto* create = new QPushButton(MaterialIcons::icon(QStringLiteral("request_quote"), AppTheme::current().primary),
                                   pickText(parent, QStringLiteral("Quotation"), QStringLiteral("Sebut harga")),
                                   this);
    create->setObjectName(QStringLiteral("createQuotation"));
    create->setFlat(true);
    connect(create, &QPushButton::clicked, this,
            [this] { startTask(createQuotation(scope_, this, customerId_)); });
    addWidget(create, Qt::AlignLeft);
    emptyText_->setObjectName(QStringLiteral("quotationsEmpty"));
    addWidget(emptyText_);
    addWidget(readFailure_);

    auto* delegate = new QuotationTileDelegate(*quotations_, parent);
    list_ = new TileListView(delegate, this);
    list_->setObjectName(QStringLiteral("quotationList"));
    list_->setModel(quotations_);
    // The detail page scrolls; the list shows all its tiles and never scrolls on its own.
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setFrameShape(QFrame::NoFrame);
    list_->installEventFilter(this);
    connect(list_, &TileListView::openRequested, this,
            [this](const QModelIndex& index) { edit(quotations_->rowAt(index.row())); });
    // The button's name is ignored, as the delegate offers only the share button.
    connect(list_, &TileListView::buttonPressed, this, [this](const QModelIndex& index, const QString&) {
        reshare(quotations_->rowAt(index.row()));
    });
    connect(list_, &TileListView::actionsRequested, this, &QuotationsCard::showActions);
    addWidget(list_);
    connect(quotations_, &LiveQueryModelBase::updated, this, &QuotationsCard::showState);
    // Sets the first state by hand, so that the card is right before the model reports an update.
    showState();
}

// A failed read hides the empty text, since no rows then does not mean no quotations. Rows that
// are still in the model stay visible beside the failure line.
void QuotationsCard::showState() {
    const int count = quotations_->rowCount();
    readFailure_->setVisible(quotations_->readFailed());
    emptyText_->setVisible(count == 0 && !quotations_->readFailed());
    list_->setVisible(count > 0);
    const int tile = list_->sizeHintForRow(0);
    // The height fits all rows: 3 tiles of 72 without a frame give 216. sizeHintForRow() returns
    // -1 when there is no such row, and max() keeps that out of the product.
    list_->setFixedHeight(count * std::max(tile, 0) + 2 * list_->frameWidth());
}

// Returning true consumes the key, so the list does not handle it as well. Without a current tile,
// Delete goes the ordinary way.
bool QuotationsCard::eventFilter(QObject* watched, QEvent* event) {
    // Delete on the current tile asks, as its menu's Delete does.
    if (watched == list_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete && list_->currentIndex().isValid()) {
        remove(quotations_->rowAt(list_->currentIndex().row()));
        return true;
    }
    return Card::eventFilter(watched, event);
}

void QuotationsCard::showActions(const QModelIndex& index, const QPoint& globalPos) {
    // A copy, not a reference or the index: the menu stays open after this method returns, and a
    // live update may move or drop the row meanwhile. The actions then still act on the quotation
    // that was clicked.
    const QuotationFile quotation = quotations_->rowAt(index.row());
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("quotationActions"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(pickText(this, QStringLiteral("Edit quotation"), QStringLiteral("Sunting sebut harga")), this,
                    [this, quotation] { edit(quotation); });
    menu->addAction(pickText(this, QStringLiteral("Share PDF"), QStringLiteral("Kongsi PDF")), this,
                    [this, quotation] { reshare(quotation); });
    menu->addAction(pickText(this, QStringLiteral("Delete"), QStringLiteral("Padam")), this,
                    [this, quotation] { remove(quotation); });
    // popup() returns at once, which is why the menu lives on the heap and deletes itself on
    // closing.
    menu->popup(globalPos);
}

void QuotationsCard::edit(const QuotationFile& quotation) {
    startTask(editQuotation(scope_, this, quotation));
}

void QuotationsCard::reshare(const QuotationFile& quotation) {
    startTask(reshareQuotation(scope_, this, quotation));
}

void QuotationsCard::remove(const QuotationFile& quotation) {
    startTask(confirmAndDeleteQuotation(scope_, this, quotation));
}
