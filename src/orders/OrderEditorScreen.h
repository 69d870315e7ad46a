#pragma once

#include "data/tables/OrdersTable.h"
#include "orders/OrderSaving.h"
#include "platform/BackRequestHandler.h"
#include "ui/navigation/UnsavedChangesHolder.h"

#include <QCoroTask>
#include <QWidget>

#include <cstdint>
#include <optional>

class NewOrderImagesCard;
class OrderItemsCard;
class OrderMetaCard;
class OrderPaymentCard;
class ProviderScope;
class QLineEdit;
class QPlainTextEdit;
class SaveButton;

// What an opener hands the order editor; every part is optional. Without an order the editor creates
// one; without a customer it is a quick order whose customer is picked on the page.
struct OrderEditorArgs {
    std::optional<std::int64_t> customerId;
    std::optional<std::int64_t> profileId;
    std::optional<QString> customerName;
    std::optional<QString> profileLabel;
    std::optional<Order> order;
};

// The page on which an order is created or changed, pushed without a location. It closes itself after
// a successful save; leaving it with unsaved changes asks first.
class OrderEditorScreen : public QWidget, public BackRequestHandler, public UnsavedChangesHolder {
    Q_OBJECT
public:
    OrderEditorScreen(ProviderScope& scope, OrderEditorArgs args, QWidget* parent);

    bool hasUnsavedChanges() const override { return hasUnsavedChanges_; }
    bool isSaving() const { return isSaving_; }
    bool handleBackRequest() override;

    // Answers whether the page may be left, asking when it holds unsaved changes.
    QCoro::Task<bool> confirmDiscardOrderChanges();
    void saveOrder();

private:
    void buildForm();
    QWidget* buildPostageCard(QWidget* parent);
    QWidget* buildImagesCard();
    void fillFields();
    void attachFieldListeners();
    void loadOrderItemsIntoEditor(std::int64_t orderId);
    void markOrderDirty();
    void recomputeOrderTotals();
    void checkProfileConsistency();
    void pickOrderCustomer();
    void pickOrderDate(QLineEdit* field);
    void choosePaymentStatus(const QString& status);
    OrderSaveRequest saveRequest() const;
    void showProblems(const OrderFormProblems& problems);
    void setSaving(bool saving);
    void leave();

    ProviderScope& scope_;
    OrderEditorArgs args_;
    std::optional<std::int64_t> customerId_;
    QString customerName_;
    std::optional<std::int64_t> selectedProfileId_;
    bool hasUnsavedChanges_ = false;
    bool isSaving_ = false;
    bool itemsLoaded_ = true;
    QString status_;
    QString paymentStatus_;
    QString paymentMethod_;
    QString deliveryMethod_;
    QString urgency_;
    QString totalPrice_;

    QWidget* form_ = nullptr;
    OrderMetaCard* meta_ = nullptr;
    OrderItemsCard* items_ = nullptr;
    OrderPaymentCard* payment_ = nullptr;
    NewOrderImagesCard* pendingImages_ = nullptr;  // a new order's
    QLineEdit* postageFee_ = nullptr;
    QLineEdit* deliveryAddress_ = nullptr;
    QPlainTextEdit* notes_ = nullptr;
    SaveButton* save_ = nullptr;
};
