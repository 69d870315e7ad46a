#include "orders/OrderMetaCard.h"

#include "data/OrderStatus.h"
#include "orders/OrderFields.h"
#include "platform/MaterialIcons.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/theme/AppTheme.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Read-only date fields open their picker on a click, or on Enter or Space from the keyboard.
class DateClickFilter : public QObject {
public:
    DateClickFilter(QLineEdit* field, std::function<void()> onClick)
        : QObject(field), onClick_(std::move(onClick)) {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) {
            onClick_();
        }
        if (event->type() == QEvent::KeyPress && isOpeningKey(static_cast<QKeyEvent*>(event)->key())) {
            onClick_();
            return true;
        }
        return false;
    }

private:
    static bool isOpeningKey(int key) {
        return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    }

private:
    std::function<void()> onClick_;
};

}  // namespace

OrderMetaCard::OrderMetaCard(bool pickable, const QString& status, QWidget* parent) : Card(parent) {
    const ThemeColors& colors = AppTheme::current();
    QVBoxLayout* layout = column();
    addHeading(pickText(parent, QStringLiteral("Customer & order meta"),
                        QStringLiteral("Maklumat pelanggan & tempahan")));

    auto* tile = new QPushButton(this);
    tile->setObjectName(QStringLiteral("orderCustomerTile"));
    tile->setFlat(true);
    tile->setEnabled(pickable);
    auto* tileLayout = new QHBoxLayout(tile);
    auto* texts = new QVBoxLayout;
    texts->addWidget(
        new QLabel(pickText(parent, QStringLiteral("Customer"), QStringLiteral("Pelanggan")), tile));
    customerName_ = new QLabel(tile);
    customerName_->setObjectName(QStringLiteral("orderCustomerName"));
    texts->addWidget(customerName_);
    tileLayout->addLayout(texts, 1);
    if (pickable) {
        auto* icon = new QLabel(tile);
        icon->setPixmap(
            MaterialIcons::icon(QStringLiteral("search"), colors.onSurfaceVariant).pixmap(24, 24));
        tileLayout->addWidget(icon);
        connect(tile, &QPushButton::clicked, this, &OrderMetaCard::customerPickRequested);
    }
    tile->setMinimumHeight(tileLayout->sizeHint().height());
    layout->addWidget(tile);

    datePlaced_ = dateField(QStringLiteral("orderDatePlaced"));
    dueDate_ = dateField(QStringLiteral("orderDueDate"));
    fittingDate_ = dateField(QStringLiteral("orderFittingDate"));
    auto* dates = new QHBoxLayout;
    dates->addLayout(
        labelled(pickText(parent, QStringLiteral("Date placed"), QStringLiteral("Tarikh terima tempahan")),
                 datePlaced_),
        1);
    auto* due = new QVBoxLayout;
    due->addLayout(labelled(
        pickText(parent, QStringLiteral("Due / fitting date"), QStringLiteral("Tarikh siap / fitting")),
        dueDate_));
    dueDateError_ = makeErrorLine(QStringLiteral("orderDueDateError"), this);
    due->addWidget(dueDateError_);
    dates->addLayout(due, 1);
    layout->addLayout(dates);
    layout->addLayout(labelled(pickText(parent, QStringLiteral("Separate fitting date (optional)"),
                                        QStringLiteral("Tarikh fitting berasingan (jika ada)")),
                               fittingDate_));

    std::vector<OrderChoice> statuses;
    for (const QString& canonical : canonicalOrderStatuses()) {
        statuses.push_back({canonical, orderStatusLabel(canonical, isMalay(parent))});
    }
    auto* statusBox = makeChoiceBox(QStringLiteral("orderStatus"), statuses, status, this);
    connect(statusBox, &QComboBox::activated, this,
            [this, statusBox](int index) { emit statusChosen(statusBox->itemData(index).toString()); });
    layout->addLayout(labelled(
        pickText(parent, QStringLiteral("Order status"), QStringLiteral("Status tempahan")), statusBox));
}

void OrderMetaCard::setCustomerName(const QString& name) {
    customerName_->setText(name.isEmpty() ? pickText(parentWidget(), QStringLiteral("Select customer"),
                                                     QStringLiteral("Pilih pelanggan"))
                                          : name);
}

void OrderMetaCard::setDueDateError(const QString& message) {
    showErrorLine(dueDateError_, message);
}

QLineEdit* OrderMetaCard::dateField(const QString& objectName) {
    auto* field = new QLineEdit(this);
    field->setObjectName(objectName);
    field->setReadOnly(true);
    QAction* calendar = field->addAction(
        MaterialIcons::icon(QStringLiteral("calendar_today"), AppTheme::current().onSurfaceVariant),
        QLineEdit::TrailingPosition);
    calendar->setObjectName(objectName + QStringLiteral("Calendar"));
    connect(calendar, &QAction::triggered, this, [this, field] { emit datePickRequested(field); });
    new DateClickFilter(field, [this, field] { emit datePickRequested(field); });
    return field;
}
