#include "orders/LazyComboBox.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

LazyComboBox::LazyComboBox(QAbstractItemModel* choices, const QComboBox* look, QWidget* parent)
    : QWidget(parent), choices_(choices), look_(look) {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(look->sizePolicy());
    setAttribute(Qt::WA_Hover);
}

void LazyComboBox::setCurrentIndex(int index) {
    current_ = index;
    if (combo_) {
        combo_->setCurrentIndex(index);
    }
    update();
}

QVariant LazyComboBox::currentData() const {
    return choices_->index(current_, 0).data(Qt::UserRole);
}

QString LazyComboBox::currentText() const {
    return choices_->index(current_, 0).data(Qt::DisplayRole).toString();
}

QComboBox* LazyComboBox::comboBox() {
    if (combo_) {
        return combo_;
    }
    combo_ = new QComboBox(this);
    combo_->setObjectName(objectName());
    combo_->setModel(choices_);
    combo_->setCurrentIndex(current_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(combo_);
    connect(combo_, &QComboBox::activated, this, [this](int index) {
        current_ = index;
        emit activated(index);
    });
    // The shared list may be refilled; this field then shows what its owner sets again.
    connect(combo_, &QComboBox::currentIndexChanged, this, [this](int index) { current_ = index; });
    // From now on the combo box is the field: it takes the focus in this field's place in the tab order.
    QWidget::setTabOrder(this, combo_);
    // In this order: a widget hands a change of its focus policy on to its focus proxy.
    setFocusPolicy(Qt::NoFocus);
    setFocusProxy(combo_);
    combo_->show();
    return combo_;
}

QSize LazyComboBox::sizeHint() const {
    return QSize(look_->minimumSizeHint().width(), look_->sizeHint().height());
}

QSize LazyComboBox::minimumSizeHint() const {
    return look_->minimumSizeHint();
}

void LazyComboBox::paintEvent(QPaintEvent*) {
    if (combo_) {
        return;
    }
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.currentText = currentText();
    option.editable = false;
    option.frame = true;
    option.subControls = QStyle::SC_All;
    option.iconSize = look_->iconSize();
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    // Drawn as the shared combo box, so it wears the combo boxes' look of the style sheet.
    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, look_);
    style()->drawControl(QStyle::CE_ComboBoxLabel, &option, &painter, look_);
}

void LazyComboBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    QComboBox* combo = comboBox();
    combo->setFocus(Qt::MouseFocusReason);
    combo->showPopup();
}

void LazyComboBox::focusInEvent(QFocusEvent* event) {
    comboBox()->setFocus(event->reason());
}
