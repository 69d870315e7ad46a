/*
 * Edits one order, new or stored, as a column of cards over a Save button. Free text lives in the
 * widgets, while choices such as status, payment and urgency are copied into members by the cards'
 * signals; saveRequest gathers both into one request. Edits set hasUnsavedChanges_, which decides
 * whether leaving asks first, and amount changes run recomputeOrderTotals. A stored order opens
 * with a placeholder row and loads its items on a later turn of the event loop; until then
 * itemsLoaded_ keeps Save off.
 */
#include "orders/OrderEditorScreen.h"

#include "data/DatabaseProvider.h"
#include "data/ImageRepository.h"
#include "data/MeasurementProfilesRepository.h"
#include "data/OrderStatus.h"
#include "data/OrderTotals.h"
#include "data/OrdersRepository.h"
#include "data/RepositoryProviders.h"
#include "documents/DocumentFormatting.h"
#include "orders/OrderCustomerPicker.h"
#include "orders/OrderDatePicker.h"
#include "orders/OrderEditorText.h"
#include "orders/OrderFields.h"
#include "orders/OrderItemsCard.h"
#include "orders/OrderLogisticsCard.h"
#include "orders/OrderMetaCard.h"
#include "orders/OrderPaymentCard.h"
#include "orders/images/ImageListScreen.h"
#include "orders/images/NewOrderImagesCard.h"
#include "orders/images/StoredOrderImagesCard.h"
#include "platform/Router.h"
#include "platform/TaskRunner.h"
#include "platform/UnhandledErrors.h"
#include "platform/core/Clock.h"
#include "platform/core/ProviderScope.h"
#include "platform/core/StorageError.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/ConfirmationDialog.h"
#include "ui/navigation/ModalDialog.h"
#include "ui/navigation/ScreenScaffold.h"
#include "ui/theme/Card.h"
#include "ui/widgets/FormScrollArea.h"
#include "ui/widgets/IconToolButton.h"
#include "ui/widgets/MultiLineField.h"
#include "ui/widgets/SaveButton.h"
#include "ui/widgets/SnackbarHost.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

OrderEditorScreen::OrderEditorScreen(ProviderScope& scope, OrderEditorArgs args, QWidget* parent)
    : QWidget(parent), scope_(scope), args_(std::move(args)) {
    setObjectName(QStringLiteral("orderEditorScreen"));
    customerId_ = args_.customerId;
    customerName_ = args_.customerName.value_or(QString());
    selectedProfileId_ = args_.profileId;
    const Order* order = args_.order ? &*args_.order : nullptr;
    status_ = order ? normalizeOrderStatus(order->status) : QStringLiteral("Not started");
    // A missing value becomes an empty string here, so the cards and the save request carry "not
    // chosen" as empty text.
    if (order) {
        paymentStatus_ = order->paymentStatus.value_or(QString());
        paymentMethod_ = order->paymentMethod.value_or(QString());
        deliveryMethod_ = order->deliveryMethod.value_or(QString());
        urgency_ = order->urgency.value_or(QString());
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scaffold = new ScreenScaffold(scope, ScreenScaffold::Leading::close, this);
    scaffold->setTitle(
        order ? pickText(parent, QStringLiteral("Edit order"), QStringLiteral("Sunting tempahan"))
              : pickText(parent, QStringLiteral("New order - "), QStringLiteral("Tempahan baharu - ")) +
                    customerName_);
    if (order) {
        QToolButton* images = iconToolButton(QStringLiteral("orderImagesAction"), QStringLiteral("photo_library"),
                                             QStringLiteral("Order images"), scaffold);
        // The button works on its own copy of the order as it was opened, so edits made in the
        // form do not change which customer or profile the images are opened for.
        connect(images, &QToolButton::clicked, this, [this, order = *order] {
            startTask(openOrderImages(scope_, this, order.customerId, order.profileId, order.id));
        });
        scaffold->addAction(images);
    }
    auto* scroll = new FormScrollArea(scaffold);
    save_ = new SaveButton(this);
    save_->setObjectName(QStringLiteral("saveOrder"));
    connect(save_, &QPushButton::clicked, this, &OrderEditorScreen::saveOrder);
    // Everything goes in place before the form is filled: Qt restyles a moved widget's whole tree.
    scaffold->setBody(withSaveBar(scroll, save_, scaffold));
    layout->addWidget(scaffold);
    form_ = new QWidget;
    scroll->setWidget(form_);
    buildForm();

    // The fields are filled before attachFieldListeners connects them, so writing the initial text
    // does not count as an unsaved change. For the same reason the totals have to be computed by
    // an explicit call afterwards.
    fillFields();
    // Save stands below the form, so the keyboard reaches it last.
    QWidget::setTabOrder(notes_, save_);
    attachFieldListeners();
    recomputeOrderTotals();
    items_->followCustomer(customerId_);
    if (order) {
        // Save waits for the stored items, so an early save cannot replace them by the placeholder.
        itemsLoaded_ = false;
        save_->setEnabled(false);
        // Runs once control is back in the event loop. With the page as context object, the call
        // is dropped if the page is destroyed first.
        QTimer::singleShot(0, this, [this, id = order->id] { loadOrderItemsIntoEditor(id); });
    }
}

void OrderEditorScreen::buildForm() {
    // Each card is made in its place from top to bottom: the keyboard's order is the order of making.
    auto* column = new QVBoxLayout(form_);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    meta_ = new OrderMetaCard(!args_.customerId, status_, form_);
    meta_->setCustomerName(customerName_);
    connect(meta_, &OrderMetaCard::customerPickRequested, this, &OrderEditorScreen::pickOrderCustomer);
    connect(meta_, &OrderMetaCard::datePickRequested, this, &OrderEditorScreen::pickOrderDate);
    connect(meta_, &OrderMetaCard::statusChosen, this, [this](const QString& status) {
        status_ = status;
        markOrderDirty();
    });
    column->addWidget(meta_);
    items_ = new OrderItemsCard(scope_, form_);
    connect(items_, &OrderItemsCard::edited, this, &OrderEditorScreen::markOrderDirty);
    connect(items_, &OrderItemsCard::amountsChanged, this, &OrderEditorScreen::recomputeOrderTotals);
    connect(items_, &OrderItemsCard::profilesDelivered, this, &OrderEditorScreen::checkProfileConsistency);
    column->addWidget(items_);
    column->addWidget(buildPostageCard(form_));
    payment_ = new OrderPaymentCard(paymentStatus_, paymentMethod_, form_);
    connect(payment_, &OrderPaymentCard::paymentStatusChosen, this, &OrderEditorScreen::choosePaymentStatus);
    connect(payment_, &OrderPaymentCard::paymentMethodChosen, this, [this](const QString& method) {
        paymentMethod_ = method;
        markOrderDirty();
    });
    column->addWidget(payment_);
    auto* logistics = new OrderLogisticsCard(deliveryMethod_, urgency_, form_);
    deliveryAddress_ = logistics->deliveryAddress();
    connect(logistics, &OrderLogisticsCard::deliveryMethodChosen, this, [this](const QString& method) {
        deliveryMethod_ = method;
        markOrderDirty();
    });
    connect(logistics, &OrderLogisticsCard::urgencyChosen, this, [this](const QString& urgency) {
        urgency_ = urgency;
        markOrderDirty();
    });
    column->addWidget(logistics);
    column->addWidget(buildImagesCard());
    notes_ = new MultiLineField(form_);
    notes_->setObjectName(QStringLiteral("orderNotes"));
    // Room for three lines of text plus 16 for the frame and margins: a line spacing of 20 gives a
    // height of 76.
    notes_->setFixedHeight(notes_->fontMetrics().lineSpacing() * 3 + 16);
    column->addLayout(
        labelled(pickText(this, QStringLiteral("General notes"), QStringLiteral("Nota umum")), notes_));
    column->addSpacing(80);
    column->addStretch();
}

// Only a new order gets pendingImages_, because its images have to wait for the save. saveRequest
// and saveOrder test that pointer to tell whether there are images to hand over.
QWidget* OrderEditorScreen::buildImagesCard() {
    if (args_.order) {
        return new StoredOrderImagesCard(scope_, *args_.order, form_);
    }
    pendingImages_ = new NewOrderImagesCard(form_);
    connect(pendingImages_, &NewOrderImagesCard::edited, this, &OrderEditorScreen::markOrderDirty);
    return pendingImages_;
}

QWidget* OrderEditorScreen::buildPostageCard(QWidget* parent) {
    auto* card = new Card(parent);
    postageFee_ = new QLineEdit(card);
    postageFee_->setObjectName(QStringLiteral("orderPostageFee"));
    card->column()->addLayout(labelled(QStringLiteral("Postage fee (RM)"), postageFee_));
    return card;
}

// Needs the widgets made by buildForm. A new order starts with today as both the placed and the
// due date, no postage and one blank row; a stored order without a placed date also shows today.
void OrderEditorScreen::fillFields() {
    const QDateTime now = appClock().now();
    if (!args_.order) {
        meta_->datePlaced()->setText(formatOrderDate(now));
        meta_->dueDate()->setText(formatOrderDate(now));
        postageFee_->setText(QStringLiteral("0"));
        items_->addBlankRow();
        return;
    }
    const Order& order = *args_.order;
    meta_->datePlaced()->setText(formatOrderDate(order.datePlaced.value_or(now)));
    meta_->dueDate()->setText(formatOrderDate(order.dueDate));
    meta_->fittingDate()->setText(formatOrderDate(order.fittingDate));
    totalPrice_ = order.totalPrice ? orderNumberText(*order.totalPrice) : QString();
    postageFee_->setText(orderNumberText(order.postageFee));
    payment_->deposit()->setText(orderNumberText(order.deposit));
    deliveryAddress_->setText(order.deliveryAddress.value_or(QString()));
    notes_->setPlainText(order.notes.value_or(QString()));
    // Until the stored items arrive (and for an order stored without any) one row stands for the
    // whole order, priced so that it keeps the stored total.
    const double quantity = order.quantity > 0 ? order.quantity : 1;
    // The unit price is the stored items' price divided by the quantity, so the row multiplies
    // back to it: a price of 150 for 3 pieces gives 50 each. A quantity of zero or less counts as
    // 1, which also keeps the division valid.
    items_->addPlaceholderRow(order.garmentType, quantity, storedItemsPrice(OrderSummary::of(order)) / quantity, order.profileId);
}

// The postage fee and the deposit get two listeners each, one for the unsaved mark and one for the
// totals, since both enter the balance. The other fields only mark the order as changed.
void OrderEditorScreen::attachFieldListeners() {
    for (QLineEdit* field : {meta_->datePlaced(), meta_->dueDate(), meta_->fittingDate(), postageFee_,
                             payment_->deposit(), deliveryAddress_}) {
        connect(field, &QLineEdit::textChanged, this, &OrderEditorScreen::markOrderDirty);
    }
    connect(notes_, &QPlainTextEdit::textChanged, this, &OrderEditorScreen::markOrderDirty);
    connect(postageFee_, &QLineEdit::textChanged, this, &OrderEditorScreen::recomputeOrderTotals);
    connect(payment_->deposit(), &QLineEdit::textChanged, this, &OrderEditorScreen::recomputeOrderTotals);
    flagUnreadableNumber(postageFee_);
    flagUnreadableNumber(payment_->deposit());
}

// Replaces the placeholder by the stored items. Save is released only at the end, so if the read
// throws, itemsLoaded_ stays false and the stored items cannot be overwritten from this page.
void OrderEditorScreen::loadOrderItemsIntoEditor(std::int64_t orderId) {
    const std::vector<OrderItem> items = scope_.read(ordersRepositoryProvider).getItemsOfOrder(orderId);
    items_->replaceRows(items);
    if (!items.empty()) {
        recomputeOrderTotals();
        checkProfileConsistency();
    }
    itemsLoaded_ = true;
    save_->setEnabled(!isSaving_);
}

void OrderEditorScreen::markOrderDirty() {
    hasUnsavedChanges_ = true;
}

void OrderEditorScreen::recomputeOrderTotals() {
    // The repository's rule, so the balance shown is the one saved.
    const OrderTotals totals = computeOrderTotals({.lineTotals = items_->lineTotals(),
                                                   .postageFee = readOrderNumber(postageFee_->text()),
                                                   .deposit = readOrderNumber(payment_->deposit()->text())});
    // Kept as text because the save request carries the total as text; choosePaymentStatus reads
    // it back as a number.
    totalPrice_ = formatAmount(totals.total);
    items_->showSubtotal(items_->subtotal());
    payment_->showAmounts(totals.total, totals.balance);
}

// Drops profiles that are not among those delivered for the customer. It runs after a delivery and
// again after the stored items are loaded, so the order in which the two arrive does not matter.
// With delivered ids 4 and 7, a selected profile 9 is reset and a selected 7 stays. Before any
// delivery there is nothing to compare with, so nothing is dropped.
void OrderEditorScreen::checkProfileConsistency() {
    const std::optional<QSet<std::int64_t>>& ids = items_->deliveredProfileIds();
    if (!ids) {
        return;
    }
    const bool selectedIsForeign = selectedProfileId_ && !ids->contains(*selectedProfileId_);
    if (!selectedIsForeign && !items_->hasForeignProfiles(*ids)) {
        return;
    }
    // After the current frame, like any change made while the card is being shown.
    QTimer::singleShot(0, this, [this, selectedIsForeign, ids = *ids] {
        if (selectedIsForeign) {
            selectedProfileId_.reset();
        }
        items_->clearForeignProfiles(ids);
        // Clearing a profile changes what a save would write, so it counts as an edit although the
        // user typed nothing.
        hasUnsavedChanges_ = true;
    });
}

void OrderEditorScreen::pickOrderCustomer() {
    // The page is passed as a parameter, not captured: parameters are copied into the coroutine's
    // frame, while captures live in the lambda object, which is gone after this statement. The
    // QPointer turns null if the page is destroyed while the picker is open.
    startTask([](QPointer<OrderEditorScreen> screen) -> QCoro::Task<> {
        const std::optional<Customer> customer = co_await OrderCustomerPicker::choose(screen->scope_, screen);
        if (!customer || !screen) {
            co_return;
        }
        screen->customerId_ = customer->id;
        screen->customerName_ = customer->fullName;
        // The selected profile belonged to the previous customer, so it is reset before the item
        // rows are pointed at the new one.
        screen->selectedProfileId_.reset();
        screen->meta_->setCustomerName(customer->fullName);
        screen->markOrderDirty();
        screen->items_->followCustomer(customer->id);
    }(this));
}

void OrderEditorScreen::pickOrderDate(QLineEdit* field) {
    if (isSaving_) {
        return;
    }
    startTask([](QPointer<OrderEditorScreen> screen, QPointer<QLineEdit> target) -> QCoro::Task<> {
        const std::optional<QDateTime> current = parseOrderDate(target->text());
        // An empty or unreadable date opens the calendar at today.
        const QDate initial = current ? current->date() : appClock().now().date();
        const std::optional<QDate> picked = co_await OrderDatePicker::pick(screen, initial);
        if (picked && screen && target) {
            // Setting the text raises textChanged, which marks the order as changed. Picking the
            // date already shown leaves the text equal, so no signal comes and nothing is marked.
            target->setText(formatOrderDate(picked->startOfDay()));
        }
    }(this, field));
}

void OrderEditorScreen::choosePaymentStatus(const QString& status) {
    paymentStatus_ = status;
    markOrderDirty();
    // Compared with the stored English value, whatever language the page shows. "Paid" copies the
    // whole total into the deposit, and the deposit's listener then refreshes the balance. An
    // unreadable total leaves the deposit alone, and choosing another status later does not
    // restore the earlier deposit.
    if (status == QLatin1String("Paid")) {
        if (const std::optional<double> total = readOrderNumber(totalPrice_)) {
            payment_->deposit()->setText(formatAmount(*total));
        }
    }
}

// Returning true means the page has taken over the request: the question is still open at that
// moment, and leave() pops the page later if the user discards. False means there is nothing to
// ask.
bool OrderEditorScreen::handleBackRequest() {
    if (!hasUnsavedChanges_ || isSaving_) {
        return false;
    }
    startTask([](QPointer<OrderEditorScreen> screen) -> QCoro::Task<> {
        const bool leave = co_await screen->confirmDiscardOrderChanges();
        if (leave && screen) {
            screen->leave();
        }
    }(this));
    return true;
}

// Answers true without a dialog when there is nothing to ask about, so a caller can await it
// without checking first. Any way of closing the dialog other than "Discard" keeps the user on the
// page.
QCoro::Task<bool> OrderEditorScreen::confirmDiscardOrderChanges() {
    if (!hasUnsavedChanges_ || isSaving_) {
        co_return true;
    }
    auto* dialog = new ConfirmationDialog(
        pickText(this, QStringLiteral("Discard changes?"), QStringLiteral("Buang perubahan?")),
        pickText(this, QStringLiteral("You have unsaved changes. If you leave now, they will be lost."),
                 QStringLiteral(
                     "Ada perubahan belum disimpan. Jika keluar sekarang, perubahan akan hilang.")),
        pickText(this, QStringLiteral("Discard"), QStringLiteral("Buang")), this,
        pickText(this, QStringLiteral("Keep editing"), QStringLiteral("Teruskan edit")));
    co_return co_await openModal(dialog) == QDialog::Accepted;
}

void OrderEditorScreen::leave() {
    if (Router* router = Router::of(this)) {
        router->pop();
    }
}

// Takes a snapshot of the form and changes nothing. Dates and amounts go out as the text in the
// fields, not as parsed values, and storedOrder is the order as it was opened, empty for a new
// one.
OrderSaveRequest OrderEditorScreen::saveRequest() const {
    OrderSaveRequest request;
    request.customerId = customerId_;
    request.selectedProfileId = selectedProfileId_;
    OrderFormValues& form = request.form;
    form.datePlaced = meta_->datePlaced()->text();
    form.dueDate = meta_->dueDate()->text();
    form.fittingDate = meta_->fittingDate()->text();
    form.totalPrice = totalPrice_;
    form.postageFee = postageFee_->text();
    form.deposit = payment_->deposit()->text();
    form.status = status_;
    form.paymentStatus = paymentStatus_;
    form.paymentMethod = paymentMethod_;
    form.deliveryMethod = deliveryMethod_;
    form.urgency = urgency_;
    form.deliveryAddress = deliveryAddress_->text();
    form.notes = notes_->toPlainText();
    form.storedOrder = args_.order;
    request.rows = items_->values();
    if (pendingImages_) {
        request.pendingImages = pendingImages_->pendingImages();
    }
    return request;
}

// Sets each message on every call, with an empty text where there is no problem, so errors from an
// earlier attempt disappear once they are corrected.
void OrderEditorScreen::showProblems(const OrderFormProblems& problems) {
    meta_->setDueDateError(problems.noDueDate ? pickText(this, QStringLiteral("Enter a due date"),
                                                         QStringLiteral("Sila masukkan tarikh siap"))
                                              : QString());
    items_->setDescriptionErrors(problems.noItems ? QStringLiteral("Add at least one line item") : QString());
    items_->setAmountsError(problems.amountsUnreadable
                                ? pickText(this, QStringLiteral("The amounts are too large to add up"),
                                           QStringLiteral("Jumlahnya terlalu besar untuk dicampur"))
                                : QString());
}

void OrderEditorScreen::setSaving(bool saving) {
    isSaving_ = saving;
    save_->setSaving(saving);
    // Two conditions hold Save back, a running save and items not yet loaded, so ending a save
    // must not enable it on its own.
    save_->setEnabled(!saving && itemsLoaded_);
    // Not setEnabled: that walks and restyles every field of the form, twice per save.
    form_->setAttribute(Qt::WA_TransparentForMouseEvents, saving);
}

// Validates first, then saves, and leaves only after success. The whole save runs within this
// call.
void OrderEditorScreen::saveOrder() {
    if (isSaving_ || !itemsLoaded_) {
        return;
    }
    const OrderSaveRequest request = saveRequest();
    const OrderFormProblems problems = OrderSaving::problemsOf(request);
    // Called even without problems, because that is what clears the messages of the previous
    // attempt.
    showProblems(problems);
    if (problems.any()) {
        return;
    }
    setSaving(true);
    OrderSaveResult result;
    try {
        OrderSaving saving(scope_.read(databaseProvider), scope_.read(ordersRepositoryProvider),
                           scope_.read(measurementProfilesRepositoryProvider), scope_.read(imageRepositoryProvider));
        const SavedThing order{QStringLiteral("the order"), QStringLiteral("tempahan")};
        result = whileSaving(order, [&] { return saving.save(request); });
    } catch (...) {
        // The page stays open with its input; the error goes on to the error capture.
        setSaving(false);
        reportUnhandledError(std::current_exception(), UnhandledErrorSource::eventHandler);
        return;
    }
    setSaving(false);
    // The page stays open with its edits, pending images and unsaved mark untouched, so the user
    // can pick a customer and save again.
    if (result.outcome == OrderSaveResult::Outcome::noCustomer) {
        showSnackbar(this, pickText(this, QStringLiteral("Please select a customer first."),
                                    QStringLiteral("Sila pilih pelanggan dahulu.")));
        return;
    }
    if (result.createdProfileId) {
        selectedProfileId_ = result.createdProfileId;
    }
    // Emptied only after a successful save; after a failure the images are still there for the
    // next attempt.
    if (pendingImages_) {
        pendingImages_->clearPendingImages();
    }
    // Reset before leaving, so handleBackRequest finds nothing to ask about for an order that has
    // just been saved.
    hasUnsavedChanges_ = false;
    leave();
}
