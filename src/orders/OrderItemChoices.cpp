/*
 * Holds the models and looks that the item rows of one editor share, so that a row needs no lists
 * of its own. Each entry keeps its label as text and its stored value under Qt::UserRole, which
 * the rows read back when the user chooses. The row used for drawing is built on first request and
 * refers back to this object, so the two live and end together.
 */
#include "orders/OrderItemChoices.h"

#include "data/OrderItemInput.h"
#include "orders/OrderItemRow.h"
#include "platform/MaterialIcons.h"
#include "ui/theme/AppTheme.h"

#include <QComboBox>
#include <QStandardItemModel>

namespace {

QStandardItem* entry(const QString& text, const QVariant& stored) {
    auto* item = new QStandardItem(text);
    item->setData(stored, Qt::UserRole);
    return item;
}

}  // namespace

OrderItemChoices::OrderItemChoices(QWidget* owner)
    : QObject(owner),
      types_(new QStandardItemModel(this)),
      profiles_(new QStandardItemModel(this)),
      look_(new QComboBox(owner)),
      deleteIcon_(MaterialIcons::icon(QStringLiteral("delete"), AppTheme::current().onSurfaceVariant)) {
    // The order matters: typeEntry() returns 0 for a garment and 1 for a product.
    types_->appendRow(entry(QStringLiteral("Garment"), garmentItemType));
    types_->appendRow(entry(QStringLiteral("Product"), productItemType));
    look_->setObjectName(QStringLiteral("orderItemChoiceLook"));
    look_->hide();
    // A hidden widget is normally polished only when shown; this applies the style sheet now, so
    // its look can be painted from.
    look_->ensurePolished();
    // Puts in the "none" entry, so entry 0 exists before the customer's profiles arrive.
    setProfiles({});
}

// Defined here because the header only declares QWidget, which the unique_ptr must know in full to
// delete. The holder and its row go before the models, which are deleted later as children of this
// object.
OrderItemChoices::~OrderItemChoices() = default;

OrderItemRow* OrderItemChoices::rowLook() const {
    if (!rowLook_) {
        // Outside the card, whose layout a hidden row would upset each time it draws; in a window of its
        // own, since a row that is a window gets a window's wider margins.
        rowLookHolder_ = std::make_unique<QWidget>();
        rowLook_ = new OrderItemRow(*this, rowLookHolder_.get());
    }
    return rowLook_;
}

QAbstractItemModel* OrderItemChoices::types() const { return types_; }

QAbstractItemModel* OrderItemChoices::profiles() const { return profiles_; }

void OrderItemChoices::setProfiles(const std::vector<MeasurementProfile>& profiles) {
    // This empties the list under the drop-downs that use it. The rows keep their own profile ids,
    // and showProfileChoice() finds the matching entry again.
    profiles_->clear();
    profiles_->appendRow(entry(QStringLiteral("No measurement profile selected"), QVariant()));
    for (const MeasurementProfile& profile : profiles) {
        profiles_->appendRow(entry(profile.label, QVariant::fromValue(qint64(profile.id))));
    }
}

int OrderItemChoices::profileEntry(std::optional<std::int64_t> profileId) const {
    if (profileId) {
        // Starts at 1 because entry 0 holds an invalid value, which toLongLong() would read as id
        // 0.
        for (int row = 1; row < profiles_->rowCount(); ++row) {
            if (profiles_->item(row)->data(Qt::UserRole).toLongLong() == *profileId) {
                return row;
            }
        }
    }
    return 0;
}

int OrderItemChoices::typeEntry(const QString& itemType) {
    return itemType == productItemType ? 1 : 0;
}
