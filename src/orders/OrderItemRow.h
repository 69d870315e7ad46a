#pragma once

#include "data/OrderItemInput.h"
#include "data/tables/OrderItemsTable.h"
#include "orders/OrderSaveSteps.h"

#include <QFrame>

#include <cstdint>
#include <optional>

class LazyComboBox;
class OrderItemChoices;
class QBoxLayout;
class QLabel;
class QLineEdit;

// One editable line item of the order editor: type, description, quantity, unit price, the line total
// the program writes, and the measurement profile of a garment. Light, since an order may have many:
// its fields have no container widgets, and its two drop-downs become combo boxes only when used.
class OrderItemRow : public QFrame {
    Q_OBJECT
public:
    // A blank row.
    OrderItemRow(const OrderItemChoices& choices, QWidget* parent);
    // A row built from a stored item.
    OrderItemRow(const OrderItem& item, const OrderItemChoices& choices, QWidget* parent);
    // The placeholder of a stored order whose items have not arrived (or that has none).
    OrderItemRow(const QString& description, double quantity, double unitPrice,
                 std::optional<std::int64_t> profileId, const OrderItemChoices& choices, QWidget* parent);

    OrderItemRowValues values() const;
    // The line total field's number when at least 0, else the one quantity x unit price make.
    double lineTotal() const;
    const QString& itemType() const { return itemType_; }
    std::optional<std::int64_t> profileId() const { return profileId_; }
    void clearProfile();

    // Shows the row's profile among the choices' current profiles.
    void showProfileChoice();
    void setDescriptionError(const QString& message);

signals:
    // A change the user made (marks the form changed).
    void edited();
    // Quantity or unit price changed: the line total was rewritten.
    void amountsChanged();
    void removeRequested();

private:
    void build();
    QLineEdit* lineField(const char* objectName);
    void chooseType(int index);
    void chooseProfile(int index);
    void rewriteLineTotal();
    // What the quantity and unit price fields make, the way a saved item's line total is figured.
    double typedLineTotal() const;

    const OrderItemChoices& choices_;
    std::optional<std::int64_t> key_;
    QString itemType_ = garmentItemType;
    std::optional<std::int64_t> profileId_;
    QString notes_;
    LazyComboBox* type_ = nullptr;
    QLineEdit* description_ = nullptr;
    QLabel* descriptionError_ = nullptr;
    QLineEdit* quantity_ = nullptr;
    QLineEdit* unitPrice_ = nullptr;
    QLineEdit* lineTotal_ = nullptr;
    LazyComboBox* profile_ = nullptr;
    bool filling_ = true;
};
