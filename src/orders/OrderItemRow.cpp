/*
 * Shows and edits one order item, either as a picture of a row or as real fields. A stored item
 * starts with just its texts in drawn_, painted by the shared row of OrderItemChoices; open()
 * builds the fields on mouse entry, press, focus or an error message, and from then on the fields
 * hold the texts. Type, profile, key and notes live in members in both states, so values() and
 * lineTotal() work before and after building. While filling_ is true, text changes made by the
 * program send no signals.
 */
#include "orders/OrderItemRow.h"

#include "data/QuantityText.h"
#include "documents/DocumentFormatting.h"
#include "orders/LazyComboBox.h"
#include "orders/OrderEditorText.h"
#include "orders/OrderFields.h"
#include "orders/OrderItemChoices.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

// filling_ starts out true and is released last, so the starting texts are not reported as edits.
// build() has to come before showTexts(), which writes straight into the fields.
OrderItemRow::OrderItemRow(const OrderItemChoices& choices, QWidget* parent) : QFrame(parent), choices_(choices) {
    setUpFrame();
    build();
    showTexts({QString(), QStringLiteral("1"), formatAmount(0), formatAmount(0)});
    filling_ = false;
}

OrderItemRow::OrderItemRow(const OrderItem& item, const OrderItemChoices& choices, QWidget* parent)
    : QFrame(parent), choices_(choices) {
    key_ = item.id;
    // Mapped here because typeEntry() shows whatever is not productItemType as a garment, and
    // values() hands out the mapped type.
    itemType_ = item.itemType == QLatin1String("non_measurement") ? productItemType : item.itemType;
    profileId_ = item.profileId;
    notes_ = item.notes.value_or(QString());
    drawn_ = {item.description, formatQuantity(item.quantity), formatAmount(item.unitPrice),
              formatAmount(item.lineTotal)};
    setUpFrame();
    // Until built, the row itself takes the keyboard's focus and hands it to its first or last field.
    setFocusPolicy(Qt::StrongFocus);
    filling_ = false;
}

OrderItemRow::OrderItemRow(const QString& description, double quantity, double unitPrice,
                           std::optional<std::int64_t> profileId, const OrderItemChoices& choices, QWidget* parent)
    : QFrame(parent), choices_(choices) {
    profileId_ = profileId;
    setUpFrame();
    build();
    // The unit price keeps its decimals, so 12.345 stays "12.345", while the total is rounded to
    // 2. The total goes through showAmount() so that an overflow leaves it empty and marked.
    showTexts({description, formatQuantity(quantity), orderNumberText(unitPrice), QString()});
    showAmount(lineTotal_, lineTotalOf(quantity, unitPrice));
    filling_ = false;
}

void OrderItemRow::setUpFrame() {
    setObjectName(QStringLiteral("orderItemRow"));
    setFrameShape(QFrame::StyledPanel);
}

QLineEdit* OrderItemRow::lineField(const char* objectName) {
    auto* field = new QLineEdit(this);
    field->setObjectName(QString::fromLatin1(objectName));
    return field;
}

// Runs once per row. isOpen() answers true from the moment description_ is set, so
// showProfileChoice() may be called only after profile_ exists too. The signals are connected
// last, after the first choices are set.
void OrderItemRow::build() {
    column_ = new QVBoxLayout(this);

    auto* typeLine = new QHBoxLayout;
    type_ = new LazyComboBox(choices_.types(), choices_.look(), this);
    type_->setObjectName(QStringLiteral("itemType"));
    type_->setCurrentIndex(OrderItemChoices::typeEntry(itemType_));
    remove_ = new QToolButton(this);
    remove_->setObjectName(QStringLiteral("removeItem"));
    remove_->setAutoRaise(true);
    remove_->setIcon(choices_.deleteIcon());
    typeLine->addLayout(labelled(QStringLiteral("Type"), type_), 1);
    typeLine->addWidget(remove_);
    column_->addLayout(typeLine);

    description_ = lineField("itemDescription");
    column_->addLayout(labelled(QStringLiteral("Description"), description_));

    auto* amounts = new QHBoxLayout;
    quantity_ = lineField("itemQuantity");
    unitPrice_ = lineField("itemUnitPrice");
    lineTotal_ = lineField("itemLineTotal");
    lineTotal_->setReadOnly(true);
    amounts->addLayout(labelled(QStringLiteral("Qty"), quantity_), 1);
    amounts->addLayout(labelled(QStringLiteral("Unit Price (RM)"), unitPrice_), 1);
    amounts->addLayout(labelled(QStringLiteral("Item Total (RM)"), lineTotal_), 1);
    column_->addLayout(amounts);

    profile_ = new LazyComboBox(choices_.profiles(), choices_.look(), this);
    profile_->setObjectName(QStringLiteral("itemProfile"));
    column_->addLayout(labelled(QStringLiteral("Measurement Profile"), profile_));
    showProfileChoice();

    // A row built after the rows below it keeps its place in the keyboard's order.
    placeInTabOrderAfter(this);

    connect(type_, &LazyComboBox::activated, this, &OrderItemRow::chooseType);
    connect(profile_, &LazyComboBox::activated, this, &OrderItemRow::chooseProfile);
    // The row does not remove itself; whoever listens has to do it.
    connect(remove_, &QToolButton::clicked, this, &OrderItemRow::removeRequested);
    connect(description_, &QLineEdit::textChanged, this, [this] {
        if (!filling_) {
            emit edited();
        }
    });
    for (QLineEdit* amount : {quantity_, unitPrice_}) {
        connect(amount, &QLineEdit::textChanged, this, [this] {
            if (!filling_) {
                // The total is rewritten before the signals go out, so a listener that adds up
                // lineTotal() gets the new figure.
                rewriteLineTotal();
                emit edited();
                emit amountsChanged();
            }
        });
    }
}

// Does nothing on a row already built, so event handlers may call it freely. After this drawn_ is
// no longer read for this row's texts.
void OrderItemRow::open() {
    if (isOpen()) {
        return;
    }
    filling_ = true;
    build();
    showTexts(drawn_);
    filling_ = false;
    // The fields take the focus now; the row itself would be an extra, empty tab stop.
    setFocusPolicy(Qt::NoFocus);
    // In a shown row the fields would show only on the next turn of the event loop: the user is here now.
    for (QObject* child : children()) {
        if (auto* field = qobject_cast<QWidget*>(child)) {
            field->show();
        }
    }
    // Lays the fields out at once, since the press handling looks for the field under the mouse
    // with childAt(), which needs their final places.
    column_->activate();
}

namespace {

// A drop-down made into a combo box hands the focus to it.
QWidget* focusTaker(QWidget* field) {
    return field->focusProxy() ? field->focusProxy() : field;
}

}  // namespace

// Chains the fields one after another, each becoming the previous of the next. To order several
// rows, pass each one the lastTabStop() of the row before, and do it again if that row has since
// been built.
void OrderItemRow::placeInTabOrderAfter(QWidget* previous) {
    if (!isOpen()) {
        QWidget::setTabOrder(previous, this);
        return;
    }
    QWidget* const fields[] = {type_, remove_, description_, quantity_, unitPrice_, lineTotal_, profile_};
    for (QWidget* field : fields) {
        QWidget::setTabOrder(previous, focusTaker(field));
        previous = focusTaker(field);
    }
}

QWidget* OrderItemRow::lastTabStop() {
    return isOpen() ? focusTaker(profile_) : this;
}

void OrderItemRow::showTexts(const Texts& texts) {
    description_->setText(texts.description);
    quantity_->setText(texts.quantity);
    unitPrice_->setText(texts.unitPrice);
    lineTotal_->setText(texts.lineTotal);
}

// The single place that picks between the drawn texts and the fields, so its callers need not ask
// whether the row is built.
OrderItemRow::Texts OrderItemRow::texts() const {
    if (!isOpen()) {
        return drawn_;
    }
    return {description_->text(), quantity_->text(), unitPrice_->text(), lineTotal_->text()};
}

// Quantity and price are passed on as typed, not as numbers. The key is empty unless the row came
// from a stored item.
OrderItemRowValues OrderItemRow::values() const {
    const Texts shown = texts();
    return {key_, itemType_, profileId_, shown.description, shown.quantity, shown.unitPrice, notes_};
}

// A stored total wins over the product until an amount is edited: 2 x 10 stored with a total of 15
// counts as 15, and changing the quantity to 3 makes it 30. After an overflow the field is empty,
// so the result is the product again, which is not finite.
double OrderItemRow::lineTotal() const {
    const std::optional<double> shown = readOrderNumber(texts().lineTotal);
    if (shown && *shown >= 0) {
        return *shown;
    }
    return typedLineTotal();
}

// Sends no signal; a caller acting for the user emits edited() itself, as chooseType() does.
void OrderItemRow::clearProfile() {
    profileId_ = std::nullopt;
    showProfileChoice();
}

void OrderItemRow::showProfileChoice() {
    if (!isOpen()) {
        // A repaint is enough here, because drawAs() looks the profile up anew each time.
        update();
        return;
    }
    // A profile that is not listed shows as entry 0, but profileId_ keeps it and values() still
    // returns it.
    profile_->setCurrentIndex(choices_.profileEntry(profileId_));
    profile_->setEnabled(itemTakesProfile(itemType_));
}

// Clearing an error that was never shown returns early and leaves the row unbuilt. A real message
// builds the row, since a drawn one has no place for the error line.
void OrderItemRow::setDescriptionError(const QString& message) {
    if (!descriptionError_) {
        if (message.isEmpty()) {
            return;
        }
        open();
        descriptionError_ = makeErrorLine(QStringLiteral("itemDescriptionError"), this);
        // Under the description: the second of the row's lines.
        column_->insertWidget(2, descriptionError_);
    }
    showErrorLine(descriptionError_, message);
}

// Called on the shared built row, which takes on the other row's type, profile, texts and size
// before being rendered. It reads other.drawn_, so the other row must be one not yet built. The
// area is in the other row's coordinates.
void OrderItemRow::drawAs(const OrderItemRow& other, QPainter& painter, const QRect& area) {
    filling_ = true;
    itemType_ = other.itemType_;
    profileId_ = other.profileId_;
    type_->setCurrentIndex(OrderItemChoices::typeEntry(itemType_));
    showProfileChoice();
    showTexts(other.drawn_);
    filling_ = false;
    if (size() != other.size()) {
        resize(other.size());
    }
    // Through a picture: rendered straight into another widget's painter, it lands off its place.
    const qreal ratio = painter.device()->devicePixelRatioF();
    // Sized in device pixels: an area of 100 x 40 at ratio 2 needs 200 x 80. Setting the ratio on
    // the picture lets the drawing go on in logical units.
    QPixmap picture(area.size() * ratio);
    picture.setDevicePixelRatio(ratio);
    // A new pixmap's content is undefined; with a transparent ground, what lies behind the row
    // stays visible where nothing is drawn.
    picture.fill(Qt::transparent);
    // The top left of the area lands at the picture's origin, which is why the picture is then
    // painted at area.topLeft().
    render(&picture, QPoint(), QRegion(area), QWidget::DrawChildren);
    painter.drawPixmap(area.topLeft(), picture);
}

// An unbuilt row has no layout to measure, so it borrows the hint of the shared built row and
// takes up the room its fields will need.
QSize OrderItemRow::sizeHint() const {
    return isOpen() ? QFrame::sizeHint() : choices_.rowLook()->sizeHint();
}

QSize OrderItemRow::minimumSizeHint() const {
    return isOpen() ? QFrame::minimumSizeHint() : choices_.rowLook()->minimumSizeHint();
}

void OrderItemRow::paintEvent(QPaintEvent* event) {
    if (isOpen()) {
        QFrame::paintEvent(event);
        return;
    }
    QPainter painter(this);
    choices_.rowLook()->drawAs(*this, painter, event->rect());
}

void OrderItemRow::enterEvent(QEnterEvent* event) {
    open();
    QFrame::enterEvent(event);
}

void OrderItemRow::focusInEvent(QFocusEvent* event) {
    if (isOpen()) {
        QFrame::focusInEvent(event);
        return;
    }
    open();
    // Focus arriving backwards enters at the end of the row. A disabled profile drop-down cannot
    // take it, so the line total, the stop before it, does; other reasons start at the type.
    switch (event->reason()) {
    case Qt::MouseFocusReason:
        break;  // the press goes on to the field under it
    case Qt::BacktabFocusReason:
        (profile_->isEnabled() ? static_cast<QWidget*>(profile_) : lineTotal_)->setFocus(event->reason());
        break;
    default:
        type_->setFocus(event->reason());
    }
}

bool OrderItemRow::passOnPress(QMouseEvent* event) {
    // Only a press from the window system: one passed on and ignored by its field comes back here.
    QWidget* field = event->spontaneous() ? childAt(event->position().toPoint()) : nullptr;
    if (!field || !field->isEnabled()) {
        return false;
    }
    // Qt gives click focus only for presses from the window system, and the one sent below is made
    // by the program.
    if (field->focusPolicy() & Qt::ClickFocus) {
        field->setFocus(Qt::MouseFocusReason);
    }
    // Remembered before the press is sent, so that moves and the release can follow. If handling
    // the press deletes the field, the QPointer turns null and later events stay with the row.
    pressed_ = field;
    passOnToPressed(event);
    return true;
}

// Needs pressed_ to be set. Only the local position is translated into the field's coordinates;
// the scene and global positions mean the same for both widgets.
void OrderItemRow::passOnToPressed(QMouseEvent* event) {
    QMouseEvent passed(event->type(), pressed_->mapFrom(this, event->position()), event->scenePosition(),
                       event->globalPosition(), event->button(), event->buttons(), event->modifiers());
    QCoreApplication::sendEvent(pressed_, &passed);
}

void OrderItemRow::mousePressEvent(QMouseEvent* event) {
    // A press can reach the row before its fields do: the row was only drawn, or was built by this
    // very press's mouse entering it.
    open();
    if (!passOnPress(event)) {
        QFrame::mousePressEvent(event);
    }
}

// Having taken the press, the row also receives the moves of the drag; the field needs them, for
// example to select text.
void OrderItemRow::mouseMoveEvent(QMouseEvent* event) {
    if (pressed_) {
        passOnToPressed(event);
        return;
    }
    QFrame::mouseMoveEvent(event);
}

void OrderItemRow::mouseReleaseEvent(QMouseEvent* event) {
    if (pressed_) {
        passOnToPressed(event);
        // Cleared only after the release has been sent, since passOnToPressed() uses it.
        pressed_ = nullptr;
        return;
    }
    QFrame::mouseReleaseEvent(event);
}

void OrderItemRow::contextMenuEvent(QContextMenuEvent* event) {
    open();
    QWidget* field = event->spontaneous() ? childAt(event->pos()) : nullptr;
    if (!field || !field->isEnabled()) {
        // Left unaccepted, the request can go on to the parent widget.
        event->ignore();
        return;
    }
    QContextMenuEvent passed(event->reason(), field->mapFrom(this, event->pos()), event->globalPos(),
                             event->modifiers());
    QCoreApplication::sendEvent(field, &passed);
}

void OrderItemRow::chooseType(int index) {
    itemType_ = choices_.types()->index(index, 0).data(Qt::UserRole).toString();
    // The profile is dropped, not just hidden: switching back to a type that takes one enables the
    // drop-down again with no profile selected.
    if (!itemTakesProfile(itemType_)) {
        clearProfile();
    }
    profile_->setEnabled(itemTakesProfile(itemType_));
    emit edited();
}

void OrderItemRow::chooseProfile(int index) {
    const QVariant id = choices_.profiles()->index(index, 0).data(Qt::UserRole);
    // Entry 0 stores an invalid value, which stands for no profile.
    profileId_ = id.isValid() ? std::optional<std::int64_t>(id.toLongLong()) : std::nullopt;
    emit edited();
}

void OrderItemRow::rewriteLineTotal() {
    showAmount(lineTotal_, typedLineTotal());
}

// Blank or unusable fields fall back to 1 and 0: an empty quantity at 12.5 makes 12.5, and an
// empty price makes 0.
double OrderItemRow::typedLineTotal() const {
    const Texts shown = texts();
    return lineTotalOf(rowQuantity(shown.quantity), rowUnitPrice(shown.unitPrice));
}
