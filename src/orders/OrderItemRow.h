#pragma once

#include "data/OrderItemInput.h"
#include "data/tables/OrderItemsTable.h"
#include "orders/OrderSaveSteps.h"

#include <QFrame>
#include <QPointer>

#include <cstdint>
#include <optional>

class LazyComboBox;
class OrderItemChoices;
class QBoxLayout;
class QLabel;
class QLineEdit;
class QToolButton;

// One editable line item of the order editor: type, description, quantity, unit price, the line total
// the program writes, and the measurement profile of a garment. Light, since an order may have many:
// a stored item's row is only drawn (in the look of a built row) until the user reaches it with the
// mouse or the keyboard, and builds its fields then. Its fields have no container widgets, and its two
// drop-downs become combo boxes only when used.
class OrderItemRow : public QFrame {
    Q_OBJECT
public:
    // A blank row.
    OrderItemRow(const OrderItemChoices& choices, QWidget* parent);
    // A row drawn from a stored item, built when reached.
    OrderItemRow(const OrderItem& item, const OrderItemChoices& choices, QWidget* parent);
    // The placeholder of a stored order whose items have not arrived (or that has none).
    OrderItemRow(const QString& description, double quantity, double unitPrice,
                 std::optional<std::int64_t> profileId, const OrderItemChoices& choices, QWidget* parent);

    // Builds the fields of a row that is only drawn so far.
    void open();
    // Puts the row's fields (or the drawn row, which stands for them) next in the keyboard's order after
    // previous.
    void placeInTabOrderAfter(QWidget* previous);
    // The last of them.
    QWidget* lastTabStop();
    bool isOpen() const { return description_ != nullptr; }

    OrderItemRowValues values() const;
    // The line total field's number when at least 0, else the one quantity x unit price make.
    double lineTotal() const;
    const QString& itemType() const { return itemType_; }
    std::optional<std::int64_t> profileId() const { return profileId_; }
    void clearProfile();

    // Shows the row's profile among the choices' current profiles.
    void showProfileChoice();
    void setDescriptionError(const QString& message);

    // Draws the other row as this built row would show it.
    void drawAs(const OrderItemRow& other, QPainter& painter, const QRect& area);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A change the user made (marks the form changed).
    void edited();
    // Quantity or unit price changed: the line total was rewritten.
    void amountsChanged();
    void removeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The texts of the four text fields.
    struct Texts {
        QString description;
        QString quantity;
        QString unitPrice;
        QString lineTotal;
    };

    void setUpFrame();
    void build();
    // A press that reached the row itself, passed on to the enabled field under it; false when none.
    bool passOnPress(QMouseEvent* event);
    void passOnToPressed(QMouseEvent* event);
    QLineEdit* lineField(const char* objectName);
    void showTexts(const Texts& texts);
    Texts texts() const;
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
    Texts drawn_;  // what a row not yet built shows
    QBoxLayout* column_ = nullptr;
    LazyComboBox* type_ = nullptr;
    QToolButton* remove_ = nullptr;
    QLineEdit* description_ = nullptr;
    QLabel* descriptionError_ = nullptr;
    QLineEdit* quantity_ = nullptr;
    QLineEdit* unitPrice_ = nullptr;
    QLineEdit* lineTotal_ = nullptr;
    LazyComboBox* profile_ = nullptr;
    // The field a press on the drawn row went on to; its release follows it there.
    QPointer<QWidget> pressed_;
    bool filling_ = true;
};
